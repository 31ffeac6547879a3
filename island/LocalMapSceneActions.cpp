// The scene side of the building actions: the exchanges, the ship windows, the bazaar stall,
// gathering, the tunes and the carrot's song, feeding and the batteries. An action that runs over
// time keeps the player on the island (canLeave) until its end callback, on every way it ends.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "buildings/BuildingInteractionIcon.h"
#include "buildings/info/TradePostMapSceneInfoDisplay.h"
#include "core/AchievementWrapper.h"
#include "core/FactionRelationship.h"
#include "core/GameSession.h"
#include "core/GameSkills.h"
#include "core/Mail.h"
#include "core/ObserverEngine.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/WaitForSeconds.h"
#include "engine/tween/TweenManager.h"
#include "engine/time/NextFrame.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "island/CrewRenderer.h"
#include "island/DockedShip.h"
#include "island/Docking.h"
#include "island/IslandChainRenderer.h"
#include "island/LocalMapScene.h"
#include "island/MultipathConnector.h"
#include "island/ResourceGatheringSceneControls.h"
#include "island/WaypointPathHolder.h"
#include "island/displays/BotanicalDisplay.h"
#include "island/displays/FishGod.h"
#include "island/music/SingingCarrot.h"
#include "island/music/SpellPlaying.h"
#include "island/work/Market.h"
#include "island/work/ResourceGatheringPoint.h"
#include "trade/ContainerControls.h"
#include "trade/ShipFleetMenu.h"
#include "trade/ShipInfoMenu.h"
#include "trade/ShipPurchaseMenu.h"
#include "trade/ShipPurchasedMenu.h"
#include "trade/TradePost.h"
#include "ui/MenuManager.h"
#include "ui/ToastPanel.h"
#include "ui/UiText.h"
#include "ui/effects/EffectSounds.h"
#include "ui/effects/FeedingApple.h"
#include "ui/hud/UILookup.h"
#include "ui/journal/ItemGainedMenu.h"
#include "ui/journal/NoteSequences.h"
#include "ui/journal/SoundSheet.h"
#include "ui/layout/SoundSheetLayout.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/IslandTileStruct.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/goals/RestoreBotanicalCondition.h"
#include "world/goals/Wincondition.h"
#include "world/records/BotanicalGardenTileStruct.h"
#include "world/records/MarketTileStruct.h"
#include "world/records/ShipVendorTileStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

namespace {

std::string T(const std::string& key) { return TranslationHandler::Translate(key); }

// Without an active toast panel the text is dropped silently, so callers need no check of their
// own. The positive flag is passed on unchanged; the broken-tool message below sends false.
void Toast(const std::string& text, bool positive) {
    if (ToastPanel* toast = ToastPanel::activeToastPanel()) toast->Show(text, positive, false);
}

// Turns a member function without arguments into a callback that holds a handle to the object
// instead of a raw pointer. A window, walk or song may call back after the scene has gone; the
// handle then yields null and the call does nothing. Use it for end callbacks that outlive the
// function that hands them out.
template <typename Self>
std::function<void()> Later(Self* self, void (Self::*member)()) {
    return [handle = engine::Handle<Self>(self), member] {
        if (Self* scene = handle.Get()) (scene->*member)();
    };
}

}  // namespace

// Maps a ship index from a building action to the session's ship. Negative indexes and those at or
// past the end give nullptr: with two ships, 1 gives the second and 2 gives nullptr. The session
// keeps ownership, so the pointer must not be deleted or kept beyond the ship's life.
ShipData* LocalMapScene::ShipAt(int32_t shipIndex) const {
    GameSession* session = Session();
    if (!session || shipIndex < 0 || static_cast<size_t>(shipIndex) >= session->ships.size()) return nullptr;
    return session->ships[static_cast<size_t>(shipIndex)].get();
}

// Looks up the drawn object, not the island record, so a tile that has a record can still give
// nullptr here. Methods that need both fetch the record separately through activeIslandStruct.
engine::GameObject* LocalMapScene::Building(int32_t islandTileIndex) const {
    return islandRenderer ? islandRenderer->DrawnBuilding(islandTileIndex) : nullptr;
}

// The path can be built once the docked ship has an exit path and the island renderer has its
// connector. Otherwise the result is nullopt, which the callers pass on to the market or site as
// it is instead of giving up the action.
std::optional<WaypointList> LocalMapScene::CrewPathTo(engine::GameObject* building, const std::string& pathName) const {
    auto* docked = dockingShip ? dockingShip->GetComponent<DockedShip>() : nullptr;
    if (!building || !docked || !docked->exitPath || !islandRenderer || !islandRenderer->waypointConnector)
        return std::nullopt;
    return islandRenderer->waypointConnector->GetPathTo(docked->exitPath->GetGameObject(), building, true, pathName);
}

// Sets a flag, not a counter: a single AllowLeaving lifts the block however many actions have set
// it. Whatever calls this must make sure that each way its action ends leads to AllowLeaving or
// AllowToLeave, or the player stays stuck on the island.
void LocalMapScene::BlockLeaving() {
    canLeave = false;
    if (sceneControls) sceneControls->RefreshControlsMenu();
}

void LocalMapScene::AllowLeaving() {
    canLeave = true;
    if (sceneControls) sceneControls->RefreshControlsMenu();
}

// The ending for actions that called EnableFFButton when they began, such as gathering and the
// stall's trade. Tunes, the carrot's song and feeding never enable that button, so they end with
// AllowLeaving directly.
void LocalMapScene::AllowToLeave() {
    if (sceneControls) sceneControls->DisableFFButton();
    AllowLeaving();
}

// Does nothing when the index has no drawn building or the building has no icon, so it can be
// called with an index that is no longer in use.
void LocalMapScene::ShowBuildingIcon(int32_t islandTileIndex, bool show) {
    engine::GameObject* building = Building(islandTileIndex);
    auto* icon = building ? building->GetComponentInChildren<BuildingInteractionIcon>(true) : nullptr;
    if (icon) icon->GetGameObject()->SetActive(show);
}

// ---- the exchanges ----

void LocalMapScene::SetShipPanelButtons(bool on) {
    // Both switches of the ship panel get the same value. The openers turn them off just before an
    // exchange opens, and the end callbacks turn them on again, so a new exchange needs both
    // halves.
    if (sceneControls && sceneControls->shipInfoMenu) sceneControls->shipInfoMenu->SetMode(on, on);
}

void LocalMapScene::ExchangeDone() { SetShipPanelButtons(true); }

// Ends both the trade post's exchange and the purchase exchange. Only OpenExchange shows the info
// display, so after a purchase hiding it changes nothing.
void LocalMapScene::PendingExchangeDone() {
    SetShipPanelButtons(true);
    if (tradePostInfoDisplay) tradePostInfoDisplay->SetActive(false);
}

// Looks up the drawn post, its record, the ship and the exchange before it changes anything. If
// one is missing it logs a warning and returns, with the ship panel and the info display left as
// they were.
void LocalMapScene::OpenExchange(int32_t islandTileIndex, int32_t shipIndex) {
    GameSession* session = Session();
    ShipData* ship = ShipAt(shipIndex);
    engine::GameObject* building = Building(islandTileIndex);
    TradePost* post = building ? building->GetComponent<TradePost>() : nullptr;
    // The cast gives null when the tile at this index is of another type, which the check below
    // treats like a missing post.
    auto* record = activeIslandStruct
                       ? dynamic_cast<TradePostTileStruct*>(activeIslandStruct->GetTile(islandTileIndex))
                       : nullptr;
    ContainerControls* exchange = sceneControls ? sceneControls->containerControls : nullptr;
    if (!session || !ship || !post || !record || !exchange) {
        engine::Log::Warning("LocalMapScene.OpenExchange - No trade post drawn at " + std::to_string(islandTileIndex));
        return;
    }
    // The drawn post is tied to its record before the exchange opens, since the exchange receives
    // the drawn post and not the record.
    post->tile = record;
    if (tradePostInfoDisplay) {
        tradePostInfoDisplay->SetActive(true);
        if (auto* panel = tradePostInfoDisplay->GetComponent<TradePostMapSceneInfoDisplay>())
            panel->Init(*record, session->priceDiscovery, session);
    }
    // This comes after the early return above. Turned off any sooner, the buttons would stay off
    // when no exchange opens to turn them on again.
    SetShipPanelButtons(false);
    // One callback fills both end slots of the exchange, so the buttons come back and the info
    // display goes whichever of the two is called. Its arguments are ignored because the cleanup
    // does not depend on the post or the ship.
    const auto done = [handle = engine::Handle<LocalMapScene>(this)](TradePost*, ShipData*) {
        if (LocalMapScene* scene = handle.Get()) scene->PendingExchangeDone();
    };
    exchange->OpenTradeExchange(ship, SHIP_STORAGE_ANCHORED_POS, post, PARTNER_ANCHORED_POS, TRADE_ANCHORED_POS, done,
                                done);
}

// The second argument is used as an index into the session's ships, whatever name the declaration
// gives it. Unlike OpenExchange this needs no trade post on the building, because the prices and
// the stock come from the caller.
void LocalMapScene::OpenPurchase(int32_t tileId, int32_t shipIndex,
                                 const std::map<std::string, std::vector<ResourceCostHint::ResourceCostRecord>>& prices,
                                 ResourceContainer& stock) {
    ShipData* ship = ShipAt(shipIndex);
    engine::GameObject* seller = Building(tileId);
    ContainerControls* exchange = sceneControls ? sceneControls->containerControls : nullptr;
    if (!ship || !seller || !exchange) {
        engine::Log::Warning("LocalMapScene.OpenPurchase - No seller drawn at " + std::to_string(tileId));
        return;
    }
    SetShipPanelButtons(false);
    const auto done = [handle = engine::Handle<LocalMapScene>(this)](engine::GameObject*, ShipData*) {
        if (LocalMapScene* scene = handle.Get()) scene->PendingExchangeDone();
    };
    // The exchange receives the address of the caller's stock, not a copy, so that container must
    // stay alive and in place while the exchange is open.
    exchange->OpenPurchaseExchange(ship, SHIP_STORAGE_ANCHORED_POS, &stock, prices, seller, PARTNER_ANCHORED_POS,
                                   TRADE_ANCHORED_POS, done, done);
}

// Trades between the hold of the player's own ship and the given storage. The mode is ignored.
// Storage has a single end callback, ExchangeDone, and no info display to put away.
void LocalMapScene::OpenStorage(ResourceContainer& storage, int32_t) {
    GameSession* session = Session();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    if (!ship || !sceneControls || !sceneControls->containerControls) return;
    SetShipPanelButtons(false);
    sceneControls->containerControls->OpenStorageExchange(&ship->mainShipContainer, SHIP_STORAGE_ANCHORED_POS,
                                                          MID_STORAGE_ANCHORED_POS, &storage,
                                                          Later(this, &LocalMapScene::ExchangeDone));
}

// The container arrives by value and is moved into donation_, because the exchange works on a
// plain pointer after this function has returned. A local container would be gone by then. The
// next donation replaces the one held here.
void LocalMapScene::OpenDonation(ResourceContainer container, int32_t) {
    GameSession* session = Session();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    if (!ship || !sceneControls || !sceneControls->containerControls) return;
    // What is moved in here is given away: it lives only as long as the exchange.
    donation_ = std::make_unique<ResourceContainer>(std::move(container));
    // Placed after the checks for the same reason as in the other openers: an early return must
    // not leave the buttons off.
    SetShipPanelButtons(false);
    sceneControls->containerControls->OpenDonationExchange(&ship->mainShipContainer, SHIP_STORAGE_ANCHORED_POS,
                                                           MID_STORAGE_ANCHORED_POS, donation_.get(),
                                                           Later(this, &LocalMapScene::ExchangeDone));
}

// ---- the ship windows ----

void LocalMapScene::OpenShipStore(int32_t shopTileId) {
    GameSession* session = Session();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    auto* shop = activeIslandStruct ? dynamic_cast<ShipVendorTileStruct*>(activeIslandStruct->GetTile(shopTileId))
                                    : nullptr;
    // The cast above gives null for a tile that is no ship shop, so a wrong index ends here with a
    // warning instead of opening an empty shop.
    if (!ship || !shop || !shipPurchaseMenu) {
        engine::Log::Warning("LocalMapScene.OpenShipStore - No ship shop at " + std::to_string(shopTileId));
        return;
    }
    // The list comes straight from the shop's island record, so the offers are those stored for
    // this shop and are not made up when the window opens.
    shipPurchaseMenu->Show(ship, shop->availableShipList);
}

void LocalMapScene::OpenCaravanList(ShippingOfficeTileStruct& office) {
    if (!fleetMenu) {
        engine::Log::Warning("LocalMapScene.OpenCaravanList - The scene has no fleet list");
        return;
    }
    fleetMenu->Show(&office);
}

// Offers the choice between the old and the new ship. The old ship argument is not used: the
// window gets the session's current player ship instead. The new ship is owned by this call until
// it is moved into the window, so on an early return it is destroyed and payOnChoice is never
// called.
void LocalMapScene::ShowShipPurchased(const ShipData&, std::unique_ptr<ShipData> newShip, int32_t resaleValue,
                                      IslandTileStruct& office, std::function<bool()> payOnChoice) {
    GameSession* session = Session();
    ShipPurchasedMenu* choice = shipPurchaseMenu ? shipPurchaseMenu->purchasedShipMenu : nullptr;
    // The new ship needs a shipping office, so an office record of any other type gives null here
    // and the purchase stops before payment.
    auto* berth = dynamic_cast<ShippingOfficeTileStruct*>(&office);
    if (!session || !session->getPlayerShip() || !choice || !berth || !newShip) {
        // Nothing was paid yet: the player keeps the old ship and the price.
        engine::Log::Warning("LocalMapScene.ShowShipPurchased - No choice window or no office for the new ship");
        return;
    }
    // The price is paid with the choice; the island comes back with whichever ship the player keeps.
    engine::RectTransform* fadeOver = shipPurchaseMenu->canvas;
    // The reload callback captures the canvas and not the scene, so it does not depend on this
    // object when it runs. newShip and payOnChoice are moved and must not be used after this call.
    choice->Show(session->getPlayerShip(), std::move(newShip), resaleValue, berth,
                 [fadeOver] { ShipPurchaseMenu::ReloadOnNewShipPurchase(fadeOver); }, 0, std::move(payOnChoice));
}

// ---- the bazaar stall ----

void LocalMapScene::OpenTrade(int32_t islandTileIndex, int32_t shipIndex) {
    // Opens the stall's exchange. It has two different endings: a confirmed trade goes on to
    // TradeConfirmed and starts the work at the stall, the other ending goes to BazaarExchangeDone
    // and just tidies up.
    ShipData* ship = ShipAt(shipIndex);
    engine::GameObject* building = Building(islandTileIndex);
    Market* market = building ? building->GetComponent<Market>() : nullptr;
    ContainerControls* exchange = sceneControls ? sceneControls->containerControls : nullptr;
    if (!ship || !market || !exchange) {
        engine::Log::Warning("LocalMapScene.OpenTrade - No stall drawn at " + std::to_string(islandTileIndex));
        return;
    }
    // The exchange's callbacks carry the stall and the ship but no tile index. It is kept here so
    // that TradeConfirmed can hide the right icon and AllowToLeaveMarket can show it again.
    tradingTile_ = islandTileIndex;
    SetShipPanelButtons(false);
    const engine::Handle<LocalMapScene> self(this);
    exchange->OpenTrade(
        ship, SHIP_STORAGE_ANCHORED_POS, market, STALL_ANCHORED_POS,
        [self](MarketStall* stall, ShipData* trader) {
            // The exchange knows the stall by its base type. If the cast to Market fails,
            // TradeConfirmed receives null, restores the ship panel and stops.
            if (LocalMapScene* scene = self.Get()) scene->TradeConfirmed(dynamic_cast<Market*>(stall), trader);
        },
        [self](MarketStall*, ShipData*) {
            if (LocalMapScene* scene = self.Get()) scene->BazaarExchangeDone();
        });
}

// The ending without a trade: no leaving block was set and no icon was hidden, so the buttons and
// the remembered tile are all there is to reset.
void LocalMapScene::BazaarExchangeDone() {
    SetShipPanelButtons(true);
    tradingTile_ = -1;
}

// Starts the stall's work once the exchange is confirmed, and leaves the scene blocked until the
// market reports back through AllowToLeaveMarket.
void LocalMapScene::TradeConfirmed(Market* market, ShipData* ship) {
    // Runs ahead of the null check, because the exchange is over even if the trade cannot go on.
    SetShipPanelButtons(true);
    GameSession* session = Session();
    if (!market || !ship || !session) return;
    const std::optional<WaypointList> path = CrewPathTo(market->GetGameObject(), "");
    session->dailyActionTaken = true;
    // The stall's own icon goes while it trades (not whichever building happens to stand first).
    ShowBuildingIcon(tradingTile_, false);
    if (sceneControls) {
        sceneControls->sceneFlags[TRADING_FLAG] = 1;
        sceneControls->EnableFFButton();
    }
    // Finds the market's record by type and not by tradingTile_. It is null when there is no
    // active island or no such tile, and is passed to the market as it is.
    auto* record = activeIslandStruct ? dynamic_cast<MarketTileStruct*>(activeIslandStruct->GetFirstTileWithType(
                                            IslandTileStruct::MARKET_IDENTIFICATOR, false))
                                      : nullptr;
    const engine::Handle<LocalMapScene> self(this);
    // The block is set before the work starts. If the market were to finish within the call, its
    // callback would still come after the block and lift it.
    BlockLeaving();
    market->StartTradePrep(record, ship, nullptr,
                           [self](Market* done) {
                               if (LocalMapScene* scene = self.Get()) scene->AllowToLeaveMarket(done);
                           },
                           crewRenderer, path);
}

// Ends what TradeConfirmed began and undoes its steps: the leftover goods go to the ship, the icon
// comes back, the trading flag is erased and leaving is allowed. The parts after the goods run
// even if the market or the ship is null.
void LocalMapScene::AllowToLeaveMarket(Market* market) {
    if (sceneControls) sceneControls->DisableFFButton();
    GameSession* session = Session();
    // The goods go to the session's player ship, fetched again now that the work is over, not to a
    // ship pointer kept since the trade began.
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    if (market && ship) {
        // What the hold had no room for when the trade began comes back now, as far as it fits.
        ResourceContainer& left = market->confirmedTradeContainer;
        // Walks all slots by capacity, because the stacks need not lie side by side; empty slots
        // and stacks without an amount are skipped.
        for (int32_t i = 0; i < left.storageCapacity; ++i) {
            const ResourceContainer::StoredItem* stack = left.GetItemAt(i);
            if (!stack || stack->amount <= 0) continue;
            ship->mainShipContainer.Add(stack->key, stack->amount, ResourceLoader::GetMaxStackSize(stack->key));
        }
        // Goods that found no room are given up here. Without the clearing, the same stacks would
        // still lie in the container and could be handed out a second time.
        left.Clear();
    }
    // Must come before the reset on the next line, which forgets which building's icon was hidden.
    ShowBuildingIcon(tradingTile_, true);
    tradingTile_ = -1;
    if (sceneControls) sceneControls->sceneFlags.erase(TRADING_FLAG);
    AllowToLeave();
}

// Acts only when an exchange is open, has both containers, and its island side is the stall's own
// container. The comparison by address keeps the goods of storage, donation or purchase exchanges
// where they are.
void LocalMapScene::ReturnUnconfirmedStallGoods() {
    ContainerControls* exchange = sceneControls ? sceneControls->containerControls : nullptr;
    if (!exchange || !exchange->IsOpen() || !exchange->activeTradePost || !exchange->tradeContainerShip ||
        exchange->tradeContainerIsland != &exchange->activeTradePost->StallContainer())
        return;
    // Moves from the island side to the ship side; the containers are those of the open exchange,
    // so the goods go back to the ship that set them out.
    exchange->tradeContainerIsland->MoveItems(*exchange->tradeContainerShip);
}

// ---- gathering ----

void LocalMapScene::GatherResources(int32_t islandTileIndex, int32_t shipIndex, const std::string& resource,
                                    int32_t trips, int32_t minPerTrip, int32_t maxPerTrip,
                                    ShipData::ModuleUseResponse toolUse) {
    GameSession* session = Session();
    ShipData* ship = ShipAt(shipIndex);
    engine::GameObject* building = Building(islandTileIndex);
    ResourceGatheringPoint* site = building ? building->GetComponent<ResourceGatheringPoint>() : nullptr;
    if (!session || !ship || !site) {
        engine::Log::Warning("LocalMapScene.GatherResources - No gathering site drawn at " +
                             std::to_string(islandTileIndex));
        return;
    }
    if (ObserverEngine* bus = ObserverEngine::instance())
        bus->SendGameMessage("fuel", ObserverEngine::ObserverMessage("module_used"));
    session->dailyActionTaken = true;
    // NONE means that the tool held. Otherwise the player gets a toast, and the gathering still
    // goes ahead.
    if (toolUse.brokenModule != ShipData::SHIP_ADDON::NONE) {
        // Requirements may be missing for a module; the toast then has an empty name in place of
        // the tool.
        const ShipData::ModulePurchaseRequirements* tool = ShipData::GetModuleRequirements(toolUse.brokenModule);
        Toast(UiText::Format(T("module_broke"), {tool ? T(tool->name) : std::string()}), false);
        // The letter is sent just once per session's mailbox: a second broken tool shows the toast
        // again but finds the letter already there.
        if (!session->HasMail(BROKEN_TOOL_LETTER)) session->ReceiveMail(Mail(BROKEN_TOOL_LETTER), true, false);
    }
    if (sceneControls) sceneControls->EnableFFButton();
    const int32_t skill = session->captain.gameSkills.GetSkillLevel(GameSkills::GATHERER_SKILL_ID);
    BlockLeaving();
    // The captain's gathering skill adds whole trips and leaves the amounts per trip alone: 3
    // trips at skill level 2 become 5. The leaving block above is lifted by AllowToLeave, which
    // also turns off the button enabled above.
    site->StartGathering(&ship->mainShipContainer, ship->crew, crewRenderer, CrewPathTo(building, VISIT_PATH),
                         resource, trips + skill, minPerTrip, maxPerTrip, Later(this, &LocalMapScene::AllowToLeave));
}

// Gathers a fixed set of resources chosen by the caller, so there are no trips to count, no skill
// bonus and no tool that could break. It also needs the island record, to note that this site has
// been used.
void LocalMapScene::GatherResourcesExploreIsland(int32_t islandTileIndex, int32_t shipIndex,
                                                 ResourceContainer preDefinedResources) {
    GameSession* session = Session();
    ShipData* ship = ShipAt(shipIndex);
    engine::GameObject* building = Building(islandTileIndex);
    ResourceGatheringPoint* site = building ? building->GetComponent<ResourceGatheringPoint>() : nullptr;
    IslandTileStruct* record = activeIslandStruct ? activeIslandStruct->GetTile(islandTileIndex) : nullptr;
    if (!session || !ship || !site || !record) {
        engine::Log::Warning("LocalMapScene.GatherResourcesExploreIsland - No site drawn at " +
                             std::to_string(islandTileIndex));
        return;
    }
    session->dailyActionTaken = true;
    // The flag is added when the gathering starts, not when it ends, and the check keeps it from
    // being listed twice in the record.
    if (!record->HasFlag(IslandTileStruct::GATHERING_HAPPENED_FLAG))
        record->buildingFlags.push_back(IslandTileStruct::GATHERING_HAPPENED_FLAG);
    if (sceneControls) sceneControls->EnableFFButton();
    BlockLeaving();
    site->StartGathering(&ship->mainShipContainer, preDefinedResources, ship->crew, crewRenderer,
                         CrewPathTo(building, VISIT_PATH), Later(this, &LocalMapScene::AllowToLeave));
}

// ---- tunes and the carrot ----

const std::vector<int32_t>* LocalMapScene::GetNoteSequence(NOTE_SEQUENCE_TYPE type) {
    // The switch has no default branch: a value outside these cases drops to the nullptr below,
    // which PlayTune and ShowNoteSheet both treat as having no tune. The pointers lead to shared
    // tune tables, so callers must not free them.
    switch (type) {
        case HANDS: return &NoteSequences::NOTE_SEQUENCE_HANDS;
        case STATUE_ONE:
        case STATUE_TWO:
        case STATUE_THREE: return &NoteSequences::NOTE_SEQUENCE_STATUES;
        case STATUE_LAST: return &NoteSequences::NOTE_SEQUENCE_GRIETTE_FINAL;
        case BOTANICAL: return &NoteSequences::BOTANICAL_NOTE_SEQUENCE;
    }
    return nullptr;
}

LocalMapScene::TuneLayout LocalMapScene::TuneLayoutOf(NOTE_SEQUENCE_TYPE type) {
    // Starts from the struct's defaults, so each case sets just what differs. HANDS, for example,
    // keeps eight notes per line and the sheet's own start position.
    TuneLayout layout;
    // The three statues share one tune, each playing its own third of it.
    const auto statue = [&layout](SheetPicture picture, int32_t first, int32_t last, float gap) {
        layout.picture = picture;
        layout.hasPicture = true;
        // Note numbers count from zero and the last one is included: 0 to 5, 6 to 11 and 12 to 17
        // give six notes each without gap or overlap. At six notes a line, STATUE_TWO plays
        // exactly the second line of the sheet.
        layout.firstNote = first;
        layout.lastNote = last;
        layout.notesPerLine = 6;
        layout.firstNotePosition = engine::Vector2{140.0f, -212.0f};
        layout.extraLineGap = gap;
    };
    switch (type) {
        case HANDS:
            layout.picture = SheetPicture::GIANTS;
            layout.hasPicture = true;
            layout.headerKey = "scroll_a_header";
            break;
        case STATUE_ONE: statue(SheetPicture::THREE_STATUES, 0, 5, 12.0f); break;
        case STATUE_TWO: statue(SheetPicture::THREE_STATUES, 6, 11, 12.0f); break;
        case STATUE_THREE: statue(SheetPicture::THREE_STATUES, 12, 17, 12.0f); break;
        // The two -1 values mean that the fourth statue plays its tune from the first note to the
        // last, with the same start position as the others but no extra gap between lines.
        case STATUE_LAST: statue(SheetPicture::FOURTH_STATUE, -1, -1, 0.0f); break;
        case BOTANICAL:
            layout.picture = SheetPicture::BOTANICAL;
            layout.hasPicture = true;
            layout.headerKey = "scroll_c_header";
            layout.firstNotePosition = engine::Vector2{110.0f, -160.0f};
            break;
    }
    return layout;
}

namespace {

// Gives null when the lookup is not loaded or the picture matches no case. The tune then simply
// runs without a picture, since the callers pass the result straight on.
engine::SpritePtr SheetSprite(StorySceneActions::SheetPicture picture) {
    using P = StorySceneActions::SheetPicture;
    if (const UILookup* lookup = UILookup::instance) {
        switch (picture) {
            case P::GIANTS: return lookup->sheetSpriteGiants;
            case P::THREE_STATUES: return lookup->sheetSpriteStatues3;
            case P::FOURTH_STATUE: return lookup->sheetSpriteFourthStatue;
            case P::BOTANICAL: return lookup->sheetBotanical;
        }
    }
    return nullptr;
}

}  // namespace

// The garden's tune needs the extra handling for trees and cancelling, so the botanical switch is
// derived from the tune and a caller cannot forget it.
void LocalMapScene::StartSpellPlay(NOTE_SEQUENCE_TYPE tune, Util::VoidCallback onPlayed) {
    PlayTune(tune, std::move(onPlayed), tune == BOTANICAL);
}

// Prepares the endings of a tune and hands them to the tune game. A completed tune runs onDone and
// then the common cleanup; a cancelled one runs the cleanup alone, plus the garden's own steps
// when botanical is set.
void LocalMapScene::PlayTune(NOTE_SEQUENCE_TYPE type, Util::VoidCallback onDone, bool botanical) {
    const std::vector<int32_t>* tune = GetNoteSequence(type);
    // On this return neither ending is called and leaving is not blocked, so onDone must not be
    // relied on to run after each call.
    if (!spellPlayMenu || !tune) {
        engine::Log::Warning("LocalMapScene.StartSpellPlay - No tune game or no tune " +
                             std::to_string(static_cast<int32_t>(type)));
        return;
    }
    const TuneLayout layout = TuneLayoutOf(type);
    const engine::Handle<LocalMapScene> self(this);
    // Whichever way the tune ends, the sheet goes and the player may leave again.
    const auto finish = [self] {
        LocalMapScene* scene = self.Get();
        if (!scene) return;
        if (scene->noteSheet) scene->noteSheet->Hide();
        scene->AllowLeaving();
    };
    // The caller's callback runs first and the cleanup second. That callback may end the scene,
    // which is why finish asks the handle again instead of using a scene pointer taken earlier.
    Util::VoidCallback done = [onDone = std::move(onDone), finish] {
        if (onDone) onDone();
        finish();
    };
    Util::VoidCallback cancel = finish;
    // Stays empty for tunes other than the garden's, so no tree is asked to grow while the hands
    // or the statues are played.
    SpellPlaying::OnSpecialNotePlayed special;
    if (botanical) {
        // Replaces the plain cleanup for the garden. After it, the icon that PlayBotanicalNotes
        // hid is shown again, by the same choice between garden display and first building, and
        // the controls are enabled so that the player can try once more.
        cancel = [self, finish] {
            finish();
            LocalMapScene* scene = self.Get();
            if (!scene) return;
            if (BotanicalDisplay* garden = scene->Garden()) {
                garden->ShowIcon();
            } else {
                scene->ShowBuildingIcon(0, true);
            }
            if (scene->sceneControls) scene->sceneControls->disableControls = false;
        };
        special = [self](int32_t tree) {
            if (LocalMapScene* scene = self.Get()) scene->GrowGardenTree(tree);
        };
    }
    // Optional parts of the layout get their fallback here: no picture becomes null, no start
    // position becomes the sheet's default, and an empty header key stays an empty string instead
    // of being translated.
    spellPlayMenu->StartPlaying(*tune, layout.hasPicture ? SheetSprite(layout.picture) : nullptr, std::move(done),
                                std::move(cancel), layout.firstNotePosition.value_or(SoundSheet::DEFAULT_NOTE_POSITIONS),
                                layout.extraLineGap, layout.firstNote, layout.lastNote, layout.notesPerLine,
                                layout.headerKey.empty() ? std::string() : T(layout.headerKey), std::move(special));
    BlockLeaving();
}

void LocalMapScene::GrowGardenTree(int32_t tree) {
    BotanicalDisplay* garden = Garden();
    if (!garden || !spellPlayMenu) return;
    // Shared with the tree, which may finish growing after the routine has gone with the scene.
    auto grown = std::make_shared<bool>(false);
    // The tune is held only if GrowTree returns true. On false no routine starts, so the tune
    // cannot be left waiting for a tree that never reports back.
    if (garden->GrowTree(tree, [grown] { *grown = true; })) StartRoutine(HoldTuneForTree(grown));
}

// Takes its share of grown by value, so the coroutine keeps the flag alive between frames. It goes
// through a short delay, the hold, the sheet's slide down, the wait for the tree, the slide back
// and the resumed tune.
engine::Routine LocalMapScene::HoldTuneForTree(std::shared_ptr<bool> grown) {
    co_await engine::WaitForSeconds{TREE_HOLD_DELAY};
    if (spellPlayMenu) spellPlayMenu->HoldupPlay();
    // The sheet steps aside while the tree grows, and comes back for the rest of the tune.
    auto* sheet = noteSheet ? dynamic_cast<engine::RectTransform*>(noteSheet->GetTransform()) : nullptr;
    // The resting height is read before the slide starts, because it is the target of the way
    // back. With y at -212 the sheet goes to -1412 and later returns to -212.
    const float y = sheet ? sheet->AnchoredPosition().y : 0.0f;
    if (sheet) engine::UiTween::AnchorPosY(*sheet, y - SHEET_ASIDE, SHEET_ASIDE_TIME).SetEase(engine::Ease::InSine);
    // Polled a frame at a time: a waiting condition that owns a share of `grown` is destroyed
    // twice by this compiler's coroutines.
    while (!*grown) co_await engine::NextFrame{};
    if (sheet) {
        // The tree may be grown before the slide down has ended. Completing that movement first
        // keeps two tweens from pulling at the same position.
        engine::TweenManager::Complete(sheet, false);
        // Sets the sheet to the exact place aside, so the way back covers the full distance even
        // if the first slide was cut short.
        sheet->SetAnchoredPosition({sheet->AnchoredPosition().x, y - SHEET_ASIDE});
        engine::UiTween::AnchorPosY(*sheet, y, SHEET_ASIDE_TIME).SetEase(engine::Ease::OutSine);
    }
    // Waits until the sheet is back before the notes go on; without a sheet there is nothing to
    // wait for and the delay is zero.
    co_await engine::WaitForSeconds{sheet ? SHEET_ASIDE_TIME : 0.0f};
    if (spellPlayMenu) spellPlayMenu->ContinuePlay();
}

BotanicalDisplay* LocalMapScene::Garden() const {
    engine::GameObject* first = Building(0);
    return first ? first->GetComponentInChildren<BotanicalDisplay>(true) : nullptr;
}

// Shows a tune for reading only: nothing is played and leaving is not blocked, so no end callback
// is needed.
void LocalMapScene::ShowNoteSheet(const NoteSheet& sheet) {
    const std::vector<int32_t>* tune = GetNoteSequence(sheet.tune);
    if (!noteSheet || !tune) {
        engine::Log::Warning("LocalMapScene.ShowNoteSheet - No note sheet to show");
        return;
    }
    noteSheet->Init(SoundSheetLayout::NoteColors(), *tune, true, SheetSprite(sheet.picture),
                    sheet.startPosition.value_or(SoundSheet::DEFAULT_NOTE_POSITIONS), sheet.extraRowGap,
                    sheet.notesPerLine, sheet.headerKey.empty() ? std::string() : T(sheet.headerKey));
    // The sheet is registered with the menu manager through a menu of its own, if it has one;
    // without it the sheet is still revealed.
    if (GamepadMultiRowMenu* menu = noteSheet->fakeMenu.Get()) MenuManager::AttemptOpen(menu, true);
    noteSheet->Reveal();
}

// Clears the stage for the garden's song, then plays it with the botanical handling on. What is
// hidden and disabled here is what the cancel callback in PlayTune restores, so the two must be
// changed together.
void LocalMapScene::PlayBotanicalNotes() {
    if (sceneControls && sceneControls->shipInfoMenu && sceneControls->shipInfoMenu->isOpen())
        sceneControls->shipInfoMenu->Close();
    if (BotanicalDisplay* garden = Garden()) {
        garden->HideIcon();
    } else {
        ShowBuildingIcon(0, false);
    }
    if (sceneControls) sceneControls->disableControls = true;
    const engine::Handle<LocalMapScene> self(this);
    PlayTune(BOTANICAL, [self] {
        // The achievement does not depend on the scene, so it is completed before the handle is
        // asked and counts even if the scene has gone.
        AchievementWrapper::Complete(AchievementWrapper::AType::BOTANICAL);
        LocalMapScene* scene = self.Get();
        BotanicalDisplay* garden = scene ? scene->Garden() : nullptr;
        // Griette speaks first; the garden's last step and the ending follow.
        if (garden) {
            // The last step waits for the end of this appearance, and the scene is looked up once
            // more then. Without a garden display FinishGarden runs at once, so the ending is not
            // lost.
            garden->Appear([self] {
                if (LocalMapScene* now = self.Get()) now->FinishGarden();
            });
        } else if (scene) {
            scene->FinishGarden();
        }
    }, true);
}

void LocalMapScene::FinishGarden() {
    // The record is found through the whole map and not through the active island. Without a map
    // or a garden the progress is left alone, but the message and the ending below still follow.
    if (GameMap* map = ActiveSession::Map()) {
        const std::vector<IslandMapStruct*> gardens =
            map->getIslandsWithBuilding(IslandTileStruct::BOTANICAL_GARDEN_IDENTIFICATOR, -1);
        // Taking the front of an empty list would be undefined, so the list is checked first. If
        // there are several gardens, the first island's record is the one that counts.
        if (!gardens.empty()) {
            if (auto* garden = dynamic_cast<BotanicalGardenTileStruct*>(
                    gardens.front()->GetFirstTileWithType(IslandTileStruct::BOTANICAL_GARDEN_IDENTIFICATOR, true)))
                ++garden->upgradeProgress;
        }
    }
    // Sent after the record has been raised, so a listener that looks at the garden finds its new
    // progress.
    if (ObserverEngine* bus = ObserverEngine::instance())
        bus->SendGameMessage(RestoreBotanicalCondition::BOTANICAL_CHANNEL,
                             ObserverEngine::ObserverMessage(RestoreBotanicalCondition::BOTANICAL_RESTORED_KEY));
    // An empty function would throw when called, and the scene may run without this window, hence
    // the test.
    if (campaignVictoryMenu) campaignVictoryMenu();
}

void LocalMapScene::StartCarrotSong(int32_t tileId) {
    engine::GameObject* building = Building(tileId);
    SingingCarrot* carrot = building ? building->GetComponentInChildren<SingingCarrot>(true) : nullptr;
    GameMap* map = ActiveSession::Map();
    if (!carrot) {
        engine::Log::Warning("LocalMapScene.StartCarrotSong - No carrot drawn at " + std::to_string(tileId));
        return;
    }
    // Without a map or without the faction the relationship counts as level 0, so the carrot can
    // still sing.
    const FactionRelationship::Faction* carrots = map ? map->factions.GetFaction(CARROT_FACTION) : nullptr;
    // The song grows with the friendship: level 0 gives a length of 2, level 3 gives 5.
    const int32_t length = (carrots ? carrots->relationshipLevel : 0) + 2;
    // Its rewards fly to the ship the player came in.
    if (dockingShip) carrot->dockedShip = dockingShip->GetGameObject();
    BlockLeaving();
    // Both callbacks lift the leaving block, so it ends whichever of them the carrot calls.
    // AllowLeaving is enough here because no button was enabled at the start.
    carrot->SingMe(Later(this, &LocalMapScene::AllowLeaving), length, CARROT_SONG_STEPS,
                   Later(this, &LocalMapScene::AllowLeaving));
}

// Does nothing, and logs nothing, when no carrot is drawn at this index.
void LocalMapScene::WakeUpCarrot(int32_t islandTileIndex) {
    engine::GameObject* building = Building(islandTileIndex);
    if (SingingCarrot* carrot = building ? building->GetComponentInChildren<SingingCarrot>(true) : nullptr)
        carrot->WakeUp();
}

// ---- feeding and batteries ----

void LocalMapScene::StartFeeding(int32_t tileId, int32_t amount) {
    GameSession* session = Session();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    engine::GameObject* building = Building(tileId);
    // An amount of zero or less is refused before the water is taken: the amount is negated below,
    // so -5 would add 5 water to the ship.
    if (!ship || !building || amount <= 0) {
        engine::Log::Warning("LocalMapScene.StartFeeding - Nothing to feed at " + std::to_string(tileId));
        return;
    }
    // The water leaves the ship now; the flight only shows it.
    ship->AddWater(-amount);
    BlockLeaving();
    // The goal must hear of each feeding once. A drawn fish reports the amount itself; without
    // one, FlyWater sends the same report. Adding a message to this function would count the water
    // twice.
    if (auto* fish = building->GetComponentInChildren<FishGod>(true)) {
        // The fish tells the monster's goal of the amount itself, once it has swallowed it.
        const engine::Vector3 from = dockingShip ? dockingShip->GetTransform()->Position() : building->GetTransform()->Position();
        fish->Feed(from, amount, Later(this, &LocalMapScene::FeedingDone));
        return;
    }
    StartRoutine(FlyWater(amount));
}

engine::Routine LocalMapScene::FlyWater(int32_t amount) {
    // Stands in for the flight time when no fish is there to swallow the water, and keeps the
    // player on the island meanwhile, as the block is lifted later in FeedingDone.
    co_await engine::WaitForSeconds{BATTERY_FLIGHT};
    // The fish has swallowed it: the monster's goal counts the whole amount given.
    if (ObserverEngine* bus = ObserverEngine::instance()) {
        ObserverEngine::ObserverMessage fed(FeedTheMonsterCondition::FEED_MESSAGE_KEY);
        fed.Set(FeedTheMonsterCondition::APPLE_AMOUNT, amount);
        bus->SendGameMessage(FeedTheMonsterCondition::FEED_CHANNEL, fed);
    }
    // Comes after the message, because FeedingDone reads the goal's remaining progress and would
    // otherwise miss this feeding.
    FeedingDone();
}

// The common end of both ways of feeding. It either lifts the leaving block at once or, when the
// goal has just been met in the campaign, after the thanks and the gift.
void LocalMapScene::FeedingDone() {
    GameSession* session = Session();
    Wincondition* goal = session ? session->GetMajorGoal(Wincondition::FEED_THE_MONSTER) : nullptr;
    if (session && goal && goal->getRemainingProgress() <= 0 && session->isCampaign() && !session->hasFlag("S6")) {
        // The flag is set before the dialogue opens, so the thanks and the gift come once, and
        // later feedings go straight to AllowLeaving.
        session->AddFlag("S6");
        const engine::Handle<LocalMapScene> self(this);
        // Leaving stays blocked through the dialogue and the item window. The block is lifted when
        // the item window closes, or right after the dialogue if the scene has no such window.
        ShowDialogue("sam", "sam_name", "fish_fed", "button_happy_to_help", [self] {
            LocalMapScene* scene = self.Get();
            if (!scene) return;
            if (scene->itemMenu) {
                scene->itemMenu->Show(scene->itemMenu->seed6Sprite, Later(scene, &LocalMapScene::AllowLeaving));
            } else {
                scene->AllowLeaving();
            }
        });
        return;
    }
    AllowLeaving();
}

void LocalMapScene::LoadBatteries() {
    engine::GameObject* hands = islandRenderer ? islandRenderer->getTileWithType(IslandTileStruct::GIANT_HAND_IDENTIFICATOR)
                                               : nullptr;
    GameSession* session = Session();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    if (!hands || !ship) return;
    // The batteries are in the hold before the first icon flies. The flight is just a picture of
    // it, so leaving is not blocked and nothing is lost if the routine stops halfway.
    ship->mainShipContainer.Add(BATTERY_KEY, BATTERY_LOAD, ResourceLoader::GetMaxStackSize(BATTERY_KEY));
    EffectSounds::Play("lightningThunder", 0.95f, 1.05f, 0.25f);
    StartRoutine(FlyBatteries(engine::Handle<engine::GameObject>(hands)));
}
// Sends one icon per battery from the hands to the ship. With 10 icons 0.25 seconds apart, the
// last starts after 2.25 seconds and needs another 0.9 to arrive.
engine::Routine LocalMapScene::FlyBatteries(engine::Handle<engine::GameObject> hands) {
    const ResourceLoader* catalogue = ResourceLoader::activeLoader;
    const ResourceLoader::Resource* battery = catalogue ? catalogue->GetResource(BATTERY_KEY) : nullptr;
    for (int32_t i = 0; i < BATTERY_LOAD; ++i) {
        if (i > 0) co_await engine::WaitForSeconds{BATTERY_INTERVAL};
        // Asked again after each wait, because the building may have been removed meanwhile; the
        // remaining icons are then dropped.
        engine::GameObject* from = hands.Get();
        if (!from || !dockingShip || !rewardTemplate.IsValid()) co_return;
        engine::GameObject* icon = VelmoraPoolManager::Create(rewardTemplate, from->GetTransform()->Position(), 0.0f);
        // A single icon that could not be created is skipped, and the others still fly.
        if (!icon) continue;
        // If the catalogue has no battery entry the icon keeps the template's own picture.
        if (auto* picture = icon->GetComponent<engine::SpriteRenderer>(); picture && battery) picture->SetSprite(engine::SpriteRegistry::Get(battery->icon));
        // The target is the ship's position at the moment of launch, read anew for each icon.
        if (auto* flight = icon->GetComponent<FeedingApple>()) flight->Init(dockingShip->GetTransform()->Position(), BATTERY_FLIGHT);
    }
}
}  // namespace velmora
