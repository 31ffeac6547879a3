/*
 * Runs one visit to an island, from the ship's approach to the scene's teardown. Awake finds the
 * island and the player's ship, has the island drawn and sends a docking ship in; ShipDocked then
 * turns on the controls and walks the captain ashore, while arrival checks wait until Start has
 * run. Those checks record prices, refuel the ship, move the tutorial on and show a purchase tip.
 * The later methods carry out what building and story code asks of the scene, such as walkers,
 * dialogs, sounds and effects. They share the island renderer, the docking ship and the scene
 * controls, any of which may be absent, so a request that lacks its target is dropped, logged or
 * answered by running its callback at once.
 */
#include "island/LocalMapScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "buildings/BuildingInteractionIcon.h"
#include "buildings/BuildingInteractionMenu.h"
#include "buildings/BuildingOptionPanel.h"
#include "core/AchievementWrapper.h"
#include "core/GameSession.h"
#include "core/ISaveService.h"
#include "core/Mail.h"
#include "core/ObserverEngine.h"
#include "core/Profile.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/time/WaitForSeconds.h"
#include "engine/platform/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "island/CaptainFigure.h"
#include "island/CrewRenderer.h"
#include "island/DockedShip.h"
#include "island/Docking.h"
#include "island/Human.h"
#include "island/IslandChainRenderer.h"
#include "island/IslandTutorial.h"
#include "island/MansionDisplay.h"
#include "island/MansionTileSelector.h"
#include "island/MultipathConnector.h"
#include "island/ResourceGatheringSceneControls.h"
#include "island/AutochargerRefuel.h"
#include "island/WaypointFollower.h"
#include "island/WaypointPathHolder.h"
#include "island/displays/BotanicalDisplay.h"
#include "island/displays/GiantArms.h"
#include "island/displays/GrietteStatue.h"
#include "island/displays/OraWorkshop.h"
#include "island/displays/ShipwreckChicken.h"
#include "island/layout/IslandBackdropLayout.h"
#include "island/story/QuestAnimator.h"
#include "trade/ContainerControls.h"
#include "trade/ShipPurchaseMenu.h"
#include "trade/ShipPurchasedMenu.h"
#include "ui/SingletonPanelManager.h"
#include "world/records/ShippingOfficeTileStruct.h"
#include "trade/ShipInfoMenu.h"
#include "trade/ShipModuleUpgradeMenu.h"
#include "ui/AmbientPlayer.h"
#include "ui/DictionaryHolder.h"
#include "ui/GameTip.h"
#include "ui/IntroDialogMenu.h"
#include "ui/LoadingIndicator.h"
#include "ui/MenuManager.h"
#include "ui/ModalMenu.h"
#include "ui/MusicHandler.h"
#include "ui/MusicHolder.h"
#include "ui/ToastPanel.h"
#include "ui/UINavHelper.h"
#include "ui/UiText.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/animation/ParallaxBackground.h"
#include "ui/effects/EffectDirector.h"
#include "ui/effects/EffectSounds.h"
#include "ui/effects/FeedingApple.h"
#include "ui/hud/BottomActionMenu.h"
#include "ui/journal/ItemGainedMenu.h"
#include "ui/journal/LetterDisplay.h"
#include "ui/journal/QuestOfferWindow.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/IslandTileStruct.h"
#include "world/goals/Wincondition.h"
#include "world/records/FuelDepotTileStruct.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

namespace {

using Type = IslandMapStruct::IslandType;
using Owner = IslandMapStruct::Ownership;

std::string T(const std::string& key) { return TranslationHandler::Translate(key); }

engine::Color Bytes(int r, int g, int b, int a = 255) { return engine::Color::FromBytes(r, g, b, a); }

// With no toast panel active the message is dropped, so nothing that matters to the game may hang
// on it being seen.
void Toast(const std::string& text, bool positive) {
    if (ToastPanel* toast = ToastPanel::activeToastPanel()) toast->Show(text, positive, false);
}

// Player ship sizes from the smallest up, for a ship without a docking ship of its own.
int32_t SizeRank(ShipData::SHIP_TYPE type) {
    using S = ShipData::SHIP_TYPE;
    // The ranks matter only by their distance from each other. The three zone ships share rank 5,
    // so they are equally near to any other size, and a type not listed here counts as medium.
    switch (type) {
        case S::TINY: return 0;
        case S::VERY_SMOL: return 1;
        case S::STARTER: return 2;
        case S::SMOL: return 3;
        case S::MEDIUM: return 4;
        case S::YELLOWZONE:
        case S::REDZONE:
        case S::LIGHTBLUEZONE: return 5;
        case S::LARGE: return 6;
        case S::TURTLE: return 7;
        case S::YUGE: return 8;
        default: return 4;
    }
}

}  // namespace

// The tables are passed whole to GiantClouds for their zone. Alpha defaults to 255, so in each
// table only the second colour, with 176, is translucent.
const std::array<engine::Color, 6> LocalMapScene::redZoneColors = {
    Bytes(223, 160, 147), Bytes(196, 122, 128, 176), Bytes(196, 122, 128),
    Bytes(152, 85, 111),  Bytes(152, 85, 111),       Bytes(152, 85, 111)};
const std::array<engine::Color, 6> LocalMapScene::yellowZoneColors = {
    Bytes(255, 255, 255), Bytes(251, 239, 193, 176), Bytes(251, 239, 193),
    Bytes(251, 239, 193), Bytes(255, 229, 145),      Bytes(255, 229, 145)};
const std::array<engine::Color, 6> LocalMapScene::lightblueZoneColors = {
    Bytes(251, 239, 193), Bytes(229, 227, 191, 176), Bytes(229, 227, 191),
    Bytes(207, 216, 190), Bytes(207, 216, 190),      Bytes(207, 216, 190)};

// The answer is handed to Docking::Init when the ship is sent in. A new island type falls under
// the default and counts as one that must dock, so a type that differs has to be added to the list
// here.
bool LocalMapScene::MustDock(const IslandMapStruct& island) {
    switch (island.islandType) {
        case Type::Lake:
        case Type::HugeFish:
        case Type::Carrot:
        case Type::GiantHands:
        case Type::Wisemen:
        case Type::Botanical: return false;
        default: return true;
    }
}

// Looks for a valid entry of the very type first and falls back to the nearest size. The result
// points into the given vector, so it holds only as long as that vector is left unchanged, and it
// is null when no entry has a valid docking ship.
const LocalMapScene::DockingShipSelector* LocalMapScene::ChooseDockingShip(
    const std::vector<DockingShipSelector>& ships, ShipData::SHIP_TYPE type) {
    // The loop does not stop at a match, so with several valid entries of the same type the last
    // one wins.
    const DockingShipSelector* exact = nullptr;
    for (const DockingShipSelector& entry : ships)
        if (entry.dockingShipType == type && entry.dockingShip.IsValid()) exact = &entry;
    if (exact) return exact;
    // The scene data lacks this ship: the nearest size stands in, the smaller one on a tie.
    const DockingShipSelector* nearest = nullptr;
    // This value is not read until a first candidate is set, because the test for a missing
    // nearest entry comes before the comparison of distances.
    int32_t best = 0;
    for (const DockingShipSelector& entry : ships) {
        if (!entry.dockingShip.IsValid()) continue;
        const int32_t distance = std::abs(SizeRank(entry.dockingShipType) - SizeRank(type));
        // For a LARGE ship, rank 6, a YELLOWZONE entry (5) and a TURTLE entry (7) are both at
        // distance 1. The tie goes to the lower rank, so YELLOWZONE is chosen whichever of the two
        // comes first in the list. Between two entries of equal rank the earlier one stays.
        if (!nearest || distance < best ||
            (distance == best && SizeRank(entry.dockingShipType) < SizeRank(nearest->dockingShipType))) {
            nearest = &entry;
            best = distance;
        }
    }
    if (nearest) {
        engine::Log::Warning("LocalMapScene.ChooseDockingShip - No docking ship for ship type " +
                             std::to_string(static_cast<int32_t>(type)) + ", using the nearest size");
    }
    return nearest;
}

GameSession* LocalMapScene::Session() const { return ActiveSession::Get(); }

// Reads the flag on the session's ship data, not the state of the docking ship object, so it can
// be true before any docking ship has been made. Without a session or a ship the answer is false.
bool LocalMapScene::ShipIsDocked() const {
    GameSession* session = Session();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    return ship && ship->docked;
}

// ---- creation ----

void LocalMapScene::Awake() {
    // The scene registers itself before it knows whether there is an island to show. After the
    // early return below it is still the active scene, which is why the other methods test
    // activeIslandStruct and the scene objects themselves.
    instance = this;
    IslandSceneActions::SetActive(this);
    StorySceneActions::SetActive(this);
    // A quest taken here sends its visitors off and opens its story.
    QuestOfferWindow::questStarted = [](const QuestGenerator::Quest& quest) {
        QuestAnimator::AnimateQuestStart(quest);
        if (quest.qType == QuestGenerator::QUEST_TYPE::MULTILAYER)
            QuestAnimator::OnQuestStartProcessor(quest.GetSpecialIndex());
    };
    // Hidden ahead of the checks, so the indicator does not stay up when the scene stops at the
    // error below.
    LoadingIndicator::Hide();

    GameSession* session = Session();
    GameMap* map = ActiveSession::Map();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    // An island found here implies that both map and session exist, which is why the code after
    // the check uses map without testing it again.
    activeIslandStruct = map && session ? map->GetIslandWithId(session->islandId) : nullptr;
    if (!session || !activeIslandStruct || !ship) {
        engine::Log::Error("LocalMapScene.Awake - No island to show: no game, no map, no ship or no island " +
                           std::to_string(session ? session->islandId : -1));
        return;
    }
    session->currentScreen = GameSession::ISLAND;
    if (islandName) islandName->SetText(activeIslandStruct->Name());

    // The renderer has to be set up first: the docking, the backgrounds and the walking paths
    // below read its drawn buildings, camera position and right border.
    if (islandRenderer) islandRenderer->Init(activeIslandStruct);

    if (const DockingShipSelector* entry = ChooseDockingShip(possibleDockingShips, ship->shipType)) {
        engine::GameObject* made = VelmoraPoolManager::Create(entry->dockingShip, {DOCKING_SHIP_START_X, entry->dockingY, DOCKING_SHIP_Z}, 0.0f);
        if (made) {
            // Each ship flies at its own height above the water line.
            made->GetTransform()->SetPosition({DOCKING_SHIP_START_X, entry->dockingY, DOCKING_SHIP_Z});
            dockingShip = made->GetComponent<Docking>();
        }
    }
    if (!dockingShip) engine::Log::Error("LocalMapScene.Awake - The scene has no docking ship at all");
    // The container controls need the docking ship made just above, so this link cannot be set in
    // advance.
    if (dockingShip && sceneControls && sceneControls->containerControls)
        sceneControls->containerControls->dockedShip = dockingShip->GetGameObject();

    engine::GameObject* firstBuilding = islandRenderer ? islandRenderer->DrawnBuilding(0) : nullptr;
    // ShipDocked is handed over as a callback and may run before Start or after it. The flag named
    // started tells the two cases apart, so the arrival checks do not run while the scene is still
    // being built.
    if (dockingShip) {
        dockingShip->Init(*ship, firstBuilding, islandRenderer ? islandRenderer->firstCalculatedCameraPos : 0.0f,
                          [this] { ShipDocked(); }, MustDock(*activeIslandStruct));
    } else {
        // Without a ship to fly in, the arrival still happens.
        ShipDocked();
    }
    if (sceneControls) {
        // Read after the docking was started, because ShipDocked may already have set the flag.
        // Only a ship still on its way has a flight to fast-forward.
        if (ship->docked) {
            sceneControls->DisableFFButton();
        } else {
            sceneControls->EnableFFButton();
        }
    }

    // Has to follow the renderer's Init, since the width of the layers is worked out from its
    // right border.
    SetUpBackgrounds();

    // Visiting an island that has a lighthouse or an inn reveals the matching goal, if the current
    // game mode has one. Goals are only ever revealed here, not hidden again.
    if (activeIslandStruct->HasTile(IslandTileStruct::LIGHTHOUSE_IDENTIFICATOR)) {
        if (Wincondition* goal = map->gamemodeSettings.GetCondition(Wincondition::BUILD_A_LIGHTHOUSE)) goal->revealed = true;
    }
    if (activeIslandStruct->HasTile(IslandTileStruct::INN_IDENTIFICATOR)) {
        if (Wincondition* goal = map->gamemodeSettings.GetCondition(Wincondition::SUPPLY_INNS)) goal->revealed = true;
    }
    // Both hooks are optional. The call to reviewPromptDue() stands last, so it is made only when
    // the island is not up for sale and the tutorial is completely over.
    if (reviewPromptDue && askForReview && activeIslandStruct->ownership != Owner::Purchasable &&
        session->tutorialStep == GameSession::TUTORIAL_OVER_COMPLETELY && reviewPromptDue()) {
        askForReview();
    }
    Mail::CheckReceiveMail(*session);
}

// Without an island this leaves at once and started stays false, so a scene that failed in Awake
// gets no music, checks or ambience.
void LocalMapScene::Start() {
    if (!activeIslandStruct) return;
    if (MusicHandler* handler = MusicHandler::currentHandler()) {
        // The handler is connected to the profile's settings before the first clip is requested.
        if (Profile* profile = Profile::getInstance()) handler->Connect(profile->settings);
    }
    PlayIslandMusic();
    // A ship that docked before Start had its checks held back by ShipDocked, so they run here.
    // Setting started afterwards lets a later docking run them itself.
    if (ShipIsDocked()) RunArrivalChecks();
    started = true;
    StartAmbience();
}

void LocalMapScene::Update() {
    // Space ends a fast-forward; a paused game (time scale 0) stays paused.
    if (engine::Input::GetKeyDown(SDL_SCANCODE_SPACE) &&
        engine::Time::TimeScale() > 1.0f) {
        engine::Time::SetTimeScale(1.0f);
    }
    // The backdrop takes over the camera's x and y on each update, so it stays put on the screen
    // while the island scrolls. Its z is held at 0 whatever the camera's depth.
    if (staticBackground && staticBackground->GetSprite()) {
        if (engine::Camera* camera = engine::Camera::Main()) {
            const engine::Vector3 c = camera->GetTransform()->Position();
            staticBackground->GetTransform()->SetPosition({c.x, c.y, 0.0f});
        }
    }
}

void LocalMapScene::OnDestroy() {
    // Comes before the save, so that whatever it changes in the session is part of what gets
    // written.
    ReturnUnconfirmedStallGoods();
    if (ISaveService* saves = ISaveService::Active()) saves->Save(false);
    // Ends all tweens, not just those started here, so none goes on working on objects that leave
    // with the scene.
    engine::TweenManager::KillAll();
    // A fast-forward must not carry over into the next scene. A time scale of 0 or 1 is left as it
    // is.
    if (engine::Time::TimeScale() > 1.0f) engine::Time::SetTimeScale(1.0f);
    IslandSceneActions::ClearActive(this);
    StorySceneActions::ClearActive(this);
    // If another scene has already made itself the instance, its pointer and its quest handler
    // must survive this teardown. Both were set together in Awake, so both are cleared under the
    // same test.
    if (instance == this) {
        instance = nullptr;
        QuestOfferWindow::questStarted = nullptr;
    }
}

// ---- arrival ----

void LocalMapScene::ShipDocked() {
    // Can be reached from the docking callback or straight from Awake when there is no docking
    // ship. The steps below therefore check for the ship object and the renderer, and only the
    // session and its ship data are required.
    GameSession* session = Session();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    if (!session || !ship) return;
    if (sceneControls) sceneControls->EnableInput();
    auto* docked = dockingShip ? dockingShip->GetComponent<DockedShip>() : nullptr;
    // The ship's exit path joins the island's network only now. The walks between ship and
    // buildings use it as their start or end, so this must happen before WalkCaptainAshore asks
    // for a route.
    if (docked && docked->exitPath && islandRenderer && islandRenderer->waypointConnector) {
        auto& paths = islandRenderer->waypointConnector->connectedPaths;
        paths.insert(paths.begin(), engine::Handle<WaypointPathHolder>(docked->exitPath));
    }
    // Set ahead of the checks and the menu refresh, so that ShipIsDocked() already answers true
    // for whatever they call.
    ship->docked = true;
    // Before Start has run the checks are left to Start, which finds the docked flag set.
    if (started) RunArrivalChecks();
    if (sceneControls) {
        sceneControls->DisableFFButton();
        sceneControls->RefreshControlsMenu();
        if (islandRenderer) sceneControls->rightBorder = islandRenderer->rightBorder;
    }
    if (ObserverEngine* bus = ObserverEngine::instance())
        bus->SendGameMessage(BuildingInteractionIcon::SHIP_INFO_CHANNEL,
                             ObserverEngine::ObserverMessage(BuildingInteractionIcon::SHIP_DOCKED_KEY));
    session->CheckPlotQuests("");
    if (!dockingShip || !dockingShip->detachTrap) return;
    WalkCaptainAshore();
}

// The caller has made sure that there is a docking ship. The route runs from the ship's exit path
// to the first drawn building; if either end, the crew renderer or the connector is missing, the
// visit goes on without a captain on foot. A missing island renderer is caught too, because
// firstBuilding is then null and the test ends before the connector is read.
void LocalMapScene::WalkCaptainAshore() {
    auto* docked = dockingShip->GetComponent<DockedShip>();
    engine::GameObject* firstBuilding = islandRenderer ? islandRenderer->DrawnBuilding(0) : nullptr;
    if (!docked || !docked->exitPath || !firstBuilding || !crewRenderer || !islandRenderer->waypointConnector) return;
    std::optional<WaypointList> path =
        islandRenderer->waypointConnector->GetPathTo(docked->exitPath->GetGameObject(), firstBuilding, false, "");
    // The waypoints are handles, so a path that is not empty can still begin with one whose object
    // is gone. The start position is taken from that first waypoint and needs it alive.
    if (!path || path->empty() || !path->front()) return;
    const engine::Vector3 first = path->front()->Position();
    const float z = dockingShip->GetTransform()->Position().z;
    // Copied to a local so that the arrival callback holds the renderer itself and does not need
    // this scene object.
    IslandChainRenderer* renderer = islandRenderer;
    engine::GameObject* captain =
        crewRenderer->CreateCaptain({first.x, first.y, z}, path, [renderer](engine::GameObject* walker) {
            auto* follower = walker->GetComponent<WaypointFollower>();
            // The ground height for the stroll is the y of the path's last waypoint. The captain's
            // own y is the fallback when the follower has no path or its last waypoint is gone.
            float groundY = walker->GetTransform()->Position().y;
            if (follower) {
                if (follower->currentPathWaypoints && !follower->currentPathWaypoints->empty()) {
                    if (Waypoint* last = follower->currentPathWaypoints->back().Get()) groundY = last->Position().y;
                }
                // The follower is stopped and disabled before CaptainFigure is enabled, so that
                // the two are not both active on the same figure.
                follower->Stop();
                follower->SetEnabled(false);
            }
            if (auto* stroll = walker->GetComponent<CaptainFigure>()) {
                stroll->SetEnabled(true);
                stroll->Init(renderer, groundY);
            }
        });
    if (!captain) return;
    // Kept as a handle because mansion planning changes the captain's draw order later, when the
    // figure may no longer exist.
    sceneCaptain = engine::Handle<engine::GameObject>(captain);
    if (auto* human = captain->GetComponent<Human>()) {
        // On a mansion island the captain moves to another sorting layer with an order of its own.
        // Elsewhere the layer stays, and the order already on the picture is set again through
        // Human so that the hat is ordered with it.
        if (activeIslandStruct->islandType == Type::Mansion && human->Picture()) {
            human->Picture()->SetSortingLayerName(CAPTAIN_MANSION_LAYER);
            human->SetDrawOrder(CAPTAIN_MANSION_ORDER);
        } else if (human->Picture()) {
            // The hat one above, on the captain's own layer.
            human->SetDrawOrder(human->Picture()->SortingOrder());
        }
    }
}

// The order counts. The trade post check compares the tutorial step with TASK_SELL_DONE, and the
// tutorial check may advance that step, so swapping the two could bring up the toast one visit
// early.
void LocalMapScene::RunArrivalChecks() {
    CheckShowNewTradepost();
    CheckShowTutorial();
    ShowPurchaseTip();
}

void LocalMapScene::ShowPurchaseTip() {
    Profile* profile = Profile::getInstance();
    if (!profile || profile->islandPurchaseTipShown || !activeIslandStruct) return;
    if (activeIslandStruct->ownership != Owner::Purchasable) return;
    // The mark is kept on the profile and not on the session, so a new game under the same profile
    // does not show the tip again.
    profile->islandPurchaseTipShown = true;
    if (gameTip) gameTip->Show();
}

// Records the prices seen here and then tries to refuel, with at most one toast for the two. When
// the discovery has been announced, the refuelling still happens but without its message.
void LocalMapScene::CheckShowNewTradepost() {
    GameSession* session = Session();
    if (!session || !activeIslandStruct) return;
    bool notify = true;
    auto* post = dynamic_cast<TradePostTileStruct*>(
        activeIslandStruct->GetFirstTileWithType(IslandTileStruct::TRADEPOST_IDENTIFICATOR, false));
    if (post) {
        std::vector<PriceDiscovery::TradedPrice> prices;
        for (const auto& good : post->tradeableItems) prices.push_back({good.key, good.priceIndex});
        const bool isNew = session->priceDiscovery.Discover(activeIslandStruct->islandId, prices);
        // The prices are recorded during the tutorial as well; only the announcement waits until
        // the step is past TASK_SELL_DONE.
        if (isNew && session->tutorialStep > GameSession::TASK_SELL_DONE) {
            Toast(T("new_trade_post_discovered"), true);
            notify = false;
        }
    }
    RefuelWithAutocharger(notify);
}

// Returns true only when fuel was really added. The fuel depot is tried first, then a mansion the
// player owns; any other island gives nothing. Every condition is checked before fuel or gold
// changes, so a false result leaves both as they were.
bool LocalMapScene::RefuelWithAutocharger(bool notify) {
    GameSession* session = Session();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    if (!ship || !activeIslandStruct || !islandRenderer) return false;
    if (!ship->hasAddon(ShipData::SHIP_ADDON::AUTOCHARGER, false)) return false;

    float price = 0.0f;
    std::string sourceKey;
    if (auto* depot = dynamic_cast<FuelDepotTileStruct*>(
            activeIslandStruct->GetFirstTileWithType(IslandTileStruct::FUEL_DEPOT_IDENTIFICATOR, false))) {
        price = AutochargerRefuel::DepotPrice(depot->costPerFuel);
        sourceKey = IslandTileStruct::FUEL_DEPOT_IDENTIFICATOR;
    } else if (activeIslandStruct->islandType == Type::Mansion && activeIslandStruct->ownership == Owner::ByPlayer) {
        // The price stays at 0 for the player's own mansion, whereas a depot's price comes from
        // its cost per fuel.
        sourceKey = IslandTileStruct::MANSION_IDENTIFICATOR;
    } else {
        return false;
    }
    // The effect needs a drawn building to start from, so a source that exists only in the
    // island's data does not refuel the ship.
    if (!islandRenderer->getTileWithType(sourceKey)) return false;
    const int32_t gold = session->resources.GetValue(ResourceHolder::GOLD);
    // The calculation is given the price, the fuel the ship lacks and the gold in hand. It can
    // come back empty, and then nothing is charged.
    const std::optional<AutochargerRefuel::Charge> charge = AutochargerRefuel::For(price, ship->getFuelNeeded(), gold);
    if (!charge) return false;
    ship->AddFuel(static_cast<float>(charge->units), false);
    PlayRefuelEffect(sourceKey, AUTOCHARGER_ICONS);
    // The cost is a positive amount, so it is negated here: a charge of 30 changes the gold by
    // -30, while the toast names 30.
    session->resources.ChangeMoneyBy(-charge->cost);
    if (notify) Toast(UiText::Format(T("refueled_your_ship"), {std::to_string(charge->cost)}), true);
    return true;
}

// Prefers the place of the building's interaction icon and falls back to the building itself when
// it has none. Empty when no such building is drawn.
std::optional<engine::Vector3> LocalMapScene::IconPosition(const std::string& buildingKey) const {
    engine::GameObject* building = islandRenderer ? islandRenderer->getTileWithType(buildingKey) : nullptr;
    if (!building) return std::nullopt;
    auto* icon = building->GetComponentInChildren<BuildingInteractionIcon>(true);
    return (icon ? icon->GetTransform() : building->GetTransform())->Position();
}

// If the building is not drawn the marker is left as it was; it is neither moved nor hidden.
void LocalMapScene::PointMarkerAt(const std::string& markerKey) {
    if (!uiNavHelper) return;
    if (const std::optional<engine::Vector3> at = IconPosition(markerKey)) uiNavHelper->Init(at->x, at->y, false);
}

// Asks IslandTutorial what is due on this island and carries it out in a fixed order: marker,
// flag, new step, dialog. The new step must be set before the dialog opens, because closing the
// dialog can call this method again, and it would then find the old step and repeat itself.
void LocalMapScene::CheckShowTutorial() {
    GameSession* session = Session();
    if (!session || !activeIslandStruct) return;
    // Taken before anything below can advance the step, so the marker is judged by the step the
    // player arrived with.
    const GameSession::TUTORIAL_STEP before = session->tutorialStep;
    const IslandTutorial::Step step = IslandTutorial::For(*session, activeIslandStruct->islandId);

    switch (step.marker) {
        case IslandTutorial::Marker::BUILDING: PointMarkerAt(step.markerBuilding); break;
        case IslandTutorial::Marker::ACTION_BAR:
            if (uiNavHelper && sceneControls && sceneControls->bottomActionMenu) {
                // The marker is set off from the bar by 32 units on both axes: with the bar at
                // (100, 20) it goes to (68, 52). The last argument is true here, whereas markers
                // at buildings pass false.
                const engine::Vector3 bar = sceneControls->bottomActionMenu->GetTransform()->Position();
                uiNavHelper->Init(bar.x - 32.0f, bar.y + 32.0f, true);
            }
            break;
        case IslandTutorial::Marker::NONE:
            // Once the tutorial is over nothing is pointed at any more.
            if (uiNavHelper && before == GameSession::TUTORIAL_OVER_COMPLETELY)
                uiNavHelper->GetGameObject()->SetActive(false);
            break;
    }
    if (step.addsDoneFlag) session->AddFlag("SD");
    if (step.nextStep) session->SetStep(*step.nextStep, true);
    // Stands after the flag and the step, so a step without a dialog, or a scene without the
    // dialog box, still moves the tutorial on.
    if (!step.dialog || !sceneControls || !sceneControls->tutorialIntroMenu) return;

    const IslandTutorial::Dialog& dialog = *step.dialog;
    std::string body = T(dialog.bodyKey);
    // The body text then has a place for an island's name, which is filled with the target of the
    // first quest.
    if (dialog.namesQuestTarget) {
        std::string target;
        if (GameMap* map = ActiveSession::Map()) {
            if (IslandMapStruct* island = map->GetIslandWithId(IslandTutorial::FirstQuestTarget(*session)))
                target = island->Name();
        }
        body = UiText::Format(body, {target});
    }
    IntroDialogMenu* box = sceneControls->tutorialIntroMenu;
    // The callbacks below capture nothing and look up the scene and its controls when they run. A
    // box may be closed after this scene has gone, and a captured pointer would then be stale.
    std::function<void()> onClose;
    switch (step.afterClose) {
        case IslandTutorial::AfterClose::NOTHING: break;
        // onClose stays empty, so closing the box has no further effect.
        case IslandTutorial::AfterClose::CHECK_AGAIN:
            onClose = [] {
                if (LocalMapScene* scene = LocalMapScene::instance) scene->CheckShowTutorial();
            };
            break;
        case IslandTutorial::AfterClose::REFRESH_BAR:
            onClose = [] {
                if (auto* controls = ResourceGatheringSceneControls::instance) controls->RefreshControlsMenu();
            };
            break;
        // Closing the first box opens a second one. The bar is refreshed as soon as that second
        // box is up, and closing it does nothing more.
        case IslandTutorial::AfterClose::ASH_THEN_UNCLE:
            onClose = [] {
                LocalMapScene* scene = LocalMapScene::instance;
                auto* controls = ResourceGatheringSceneControls::instance;
                if (!scene || !controls || !controls->tutorialIntroMenu) return;
                const IslandTutorial::Dialog next = IslandTutorial::AshFollowUp();
                controls->tutorialIntroMenu->Show(next.portrait, T(next.headerKey), T(next.bodyKey), T(next.buttonKey),
                                                  nullptr);
                controls->RefreshControlsMenu();
            };
            break;
        // Three stages hang together: the first box closes and opens the final follow-up, and
        // closing that refreshes the bar and shows the duduk in the item menu. Here the refresh
        // waits for the second box to close, unlike in the case above.
        case IslandTutorial::AfterClose::FINAL_THEN_DUDUK:
            onClose = [] {
                auto* controls = ResourceGatheringSceneControls::instance;
                if (!controls || !controls->tutorialIntroMenu) return;
                const IslandTutorial::Dialog next = IslandTutorial::FinalFollowUp();
                controls->tutorialIntroMenu->Show(next.portrait, T(next.headerKey), T(next.bodyKey), T(next.buttonKey),
                                                  [] {
                                                      if (auto* now = ResourceGatheringSceneControls::instance)
                                                          now->RefreshControlsMenu();
                                                      LocalMapScene* scene = LocalMapScene::instance;
                                                      if (scene && scene->itemMenu)
                                                          scene->itemMenu->Show(scene->itemMenu->dudukSprite, nullptr);
                                                  });
            };
            break;
    }
    // The body is passed as it is, because it was translated and filled in above; the other three
    // texts are still keys.
    box->Show(dialog.portrait, T(dialog.headerKey), body, T(dialog.buttonKey), onClose);
}

void LocalMapScene::StopDockingAnimation() {
    // A ship that is docked already has no approach to cut short. Otherwise the sequence is
    // completed, not killed, so that the approach comes to its end instead of being abandoned
    // midway.
    if (ShipIsDocked() || !dockingShip) return;
    dockingShip->dockingSequence.Complete(true);
}

void LocalMapScene::ShowMail(Mail& mail) {
    if (letterDisplay) letterDisplay->Show(&mail);
}

// ---- dressing ----

void LocalMapScene::SetUpBackgrounds() {
    // Chooses the look in two stages: the giants' islands go by island type, all others by the map
    // zone the island lies in. Without a camera nothing is changed, since the bands are laid out
    // from its view.
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || !activeIslandStruct) return;
    const float w = static_cast<float>(camera->ViewportSize().width);
    const float r = islandRenderer ? islandRenderer->rightBorder : 0.0f;
    // The layers reach one view width plus the border threshold beyond the island's right border,
    // which leaves room for a camera standing at that border. With a border of 900 and a view 640
    // wide, the right end is 1540 plus BORDER_TRESHOLD.
    const IslandBackdropLayout::Bands bands(
        *camera, r + static_cast<float>(ResourceGatheringSceneControls::BORDER_TRESHOLD) + w);
    const engine::Color white = engine::Color::White();
    const auto plainBackgrounds = [&] {
        for (ParallaxBackground* layer : backgrounds) bands.Background(layer, false, white, 0.0f);
    };
    // A missing sprite leaves the previous backdrop in place, but the camera's clear colour
    // changes either way.
    const auto sky = [&](const engine::SpritePtr& sprite, engine::Color colour) {
        if (staticBackground && sprite) staticBackground->SetSprite(sprite);
        camera->SetBackgroundColor(colour);
    };

    const Type type = activeIslandStruct->islandType;
    // Decided before the zone and left with a return, so a giants' island inside a coloured zone
    // keeps the giants' look. The clouds get no colour table here.
    if (type == Type::Giants || type == Type::GiantHands) {
        sky(giantBackground, Bytes(47, 55, 82));
        if (overlayStorm) overlayStorm->SetActive(true);
        bands.GiantClouds(giantCloudLayers, nullptr);
        return;
    }
    GameMap* map = ActiveSession::Map();
    const int32_t zone = map ? map->GetTileIdByMapCoords(activeIslandStruct->mapPos) : 0;
    if (GameMap::TileIsRedZone(zone)) {
        sky(redZoneBackground, Bytes(72, 153, 172));
        // The cloud layers are shared with the giants' islands; the address of a table gives them
        // the zone's colours.
        bands.GiantClouds(giantCloudLayers, &redZoneColors);
        // The ordinary layers keep their plain look.
        plainBackgrounds();
    } else if (GameMap::TileIsYellowZone(zone)) {
        sky(yellowZoneBackground, Bytes(223, 160, 147));
        // In this zone and the light blue one the ordinary layers are tinted instead of drawn
        // plain, so plainBackgrounds is not called as well.
        bands.TintedBackgrounds(backgrounds, Bytes(205, 134, 136), Bytes(216, 149, 142), 60.0f);
        bands.GiantClouds(giantCloudLayers, &yellowZoneColors);
    } else if (GameMap::TileIsLightblueZone(zone)) {
        sky(lightblueZoneBackground, Bytes(128, 158, 162));
        bands.TintedBackgrounds(backgrounds, Bytes(106, 136, 148), Bytes(118, 148, 155), 100.0f);
        bands.GiantClouds(giantCloudLayers, &lightblueZoneColors);
    } else {
        plainBackgrounds();
        // The ordinary clouds lie level, 5 units above the bottom of the bands, and begin one view
        // width left of 0. With a view 640 wide and a bottom at -180 they run from (-640, -175) to
        // the right end at the same height.
        const float b = bands.Bottom();
        for (ParallaxBackground* layer : cloudLayers)
            bands.Band(layer, {-w, b + 5.0f}, {bands.Right(), b + 5.0f}, false, white, 0.0f);
    }
}

void LocalMapScene::PlayIslandMusic() {
    MusicHolder* holder = MusicHolder::instance();
    MusicHandler* handler = MusicHandler::currentHandler();
    if (!holder || !handler || !activeIslandStruct) return;
    // An unset clip is skipped, so the music that is already playing is not cut off by a missing
    // one.
    const auto play = [handler](const MusicHolder::Clip& clip) {
        if (clip) handler->PlayMusic(clip, 1.0f, true, 0.5f);
    };
    const Owner owner = activeIslandStruct->ownership;
    const Type type = activeIslandStruct->islandType;
    // Ownership is tested before the island type, so an island the player owns or could buy uses
    // the purchasable soundtracks even if it is of a type with music of its own.
    if (owner == Owner::Purchasable || owner == Owner::ByPlayer) {
        const auto& clips = holder->purchasableIslandSoundtracks;
        // An empty list has no valid index to draw, hence the test first. The size itself is
        // passed as the upper bound and relies on Range leaving it out: with 3 clips the index is
        // 0, 1 or 2.
        if (!clips.empty()) play(clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(clips.size())))]);
    } else if (type == Type::Market) {
        play(holder->marketSoundtrack);
    } else if (type == Type::Giants || type == Type::GiantHands) {
        play(holder->giantSoundtrack);
    } else {
        holder->PlayRandomSoundtrack(4.0f);
    }
}

void LocalMapScene::StartAmbience() {
    AmbientPlayer* ambience = AmbientPlayer::instance();
    if (!ambience || !activeIslandStruct) return;
    const Type type = activeIslandStruct->islandType;
    // The looping sound for the island type is optional and separate from the generic ambience
    // below, so an island can have either, both or neither.
    if (auto* loops = ambience->GetComponent<DictionaryHolder>(); loops && loops->HasLoop(type))
        ambience->SetLooping(loops->GetRandomClip(type));
    // These types leave before the generic loops are started and have at most their own loop. A
    // type not listed here gets the generic ones as well.
    switch (type) {
        case Type::Botanical:
        case Type::Carrot:
        case Type::GiantHands:
        case Type::Giants:
        case Type::HiddenTreasure:
        case Type::HugeFish:
        case Type::Wisemen: return;
        default: break;
    }
    if (MusicHolder* holder = MusicHolder::instance()) ambience->InitAmbient(holder->GENERIC_LOOPS);
}

}  // namespace velmora

// ---- what the building processors hand over ----

namespace velmora {

// Takes the index of a tile on this island, whereas IconPosition looks a building up by its key.
// Empty when nothing is drawn for that index.
std::optional<engine::Vector3> LocalMapScene::BuildingPosition(int32_t islandTileIndex) const {
    engine::GameObject* building = islandRenderer ? islandRenderer->DrawnBuilding(islandTileIndex) : nullptr;
    if (!building) return std::nullopt;
    return EffectDirector::EffectPoint(building, 0.0f);
}

std::optional<engine::Vector3> LocalMapScene::DockedShipPosition() const {
    if (!dockingShip) return std::nullopt;
    return EffectDirector::EffectPoint(dockingShip->GetGameObject(), 0.0f);
}

// A flag stored with the value 0 counts as not set. The lookup uses find, so asking for an unknown
// flag does not add it to the map.
bool LocalMapScene::HasSceneFlag(const std::string& flag) const {
    if (!sceneControls) return false;
    const auto it = sceneControls->sceneFlags.find(flag);
    return it != sceneControls->sceneFlags.end() && it->second != 0;
}

// Sends sailors from the ship to a building. The route starts at the docking ship's exit path,
// which ShipDocked adds to the network. If there is no route, nobody is sent and the caller is not
// told.
void LocalMapScene::SendWorkers(const std::string& buildingKey, int32_t count) {
    engine::GameObject* building = islandRenderer ? islandRenderer->getTileWithType(buildingKey) : nullptr;
    auto* docked = dockingShip ? dockingShip->GetComponent<DockedShip>() : nullptr;
    if (!building || !docked || !docked->exitPath || !crewRenderer || !islandRenderer->waypointConnector) return;
    std::optional<WaypointList> path =
        islandRenderer->waypointConnector->GetPathTo(docked->exitPath->GetGameObject(), building, false, "");
    if (!path || path->empty() || !path->front()) return;
    StartRoutine(SendWorkersOneByOne(*path, count));
}

// The path is taken by value on purpose: the routine outlives SendWorkers across its waits, and a
// reference to that method's local path would dangle.
engine::Routine LocalMapScene::SendWorkersOneByOne(WaypointList path, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        // The first sailor sets off at once and each further one an interval later, so a count of
        // 3 starts them after 0, 1 and 2 intervals. A count of 0 or less sends nobody.
        if (i > 0) co_await engine::WaitForSeconds{WORKER_INTERVAL};
        // Tested again for each sailor, because the waypoints or the crew renderer may have gone
        // during the wait.
        if (path.empty() || !path.front() || !crewRenderer) co_return;
        // Nothing to do at the end: each sailor goes back to the pool when they arrive.
        crewRenderer->CreateHuman(path, path.front()->Position(), std::nullopt, nullptr);
    }
}

// The reverse of SendWorkers: the route runs from the building, given by tile index, to the ship's
// exit path, and the walkers are made as customers, not crew.
void LocalMapScene::SendWalkersToShip(int32_t islandTileIndex, int32_t count) {
    engine::GameObject* building = islandRenderer ? islandRenderer->DrawnBuilding(islandTileIndex) : nullptr;
    auto* docked = dockingShip ? dockingShip->GetComponent<DockedShip>() : nullptr;
    if (!building || !docked || !docked->exitPath || !crewRenderer || !islandRenderer->waypointConnector) return;
    std::optional<WaypointList> path =
        islandRenderer->waypointConnector->GetPathTo(building, docked->exitPath->GetGameObject(), false, "");
    if (!path || path->empty() || !path->front()) return;
    StartRoutine(SendWalkersOneByOne(*path, count));
}

engine::Routine LocalMapScene::SendWalkersOneByOne(WaypointList path, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        // Spaced like the sailors but with an interval of its own, and the path is checked again
        // after each wait for the same reason.
        if (i > 0) co_await engine::WaitForSeconds{WALKER_INTERVAL};
        if (path.empty() || !path.front() || !crewRenderer) co_return;
        // The new hands board and go back to the pool at the ship.
        crewRenderer->CreateCustomer(path, path.front()->Position(), nullptr);
    }
}

void LocalMapScene::AnimateQuestStage(const QuestGenerator::Quest& quest) { QuestAnimator::AnimateQuestStage(quest); }

void LocalMapScene::OnQuestStepProcessor(const std::string& specialIndex, int32_t step) {
    QuestAnimator::OnQuestStepProcessor(specialIndex, step);
}

void LocalMapScene::OnQuestOverProcessor(const std::string& specialIndex) {
    QuestAnimator::OnQuestOverProcessor(specialIndex);
}

void LocalMapScene::OpenShipUpgrade(int32_t, const std::vector<ShipData::SHIP_ADDON>& modules) {
    GameSession* session = Session();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    if (!ship || !sceneControls || !sceneControls->shipUpgradeMenu) return;
    sceneControls->shipUpgradeMenu->Show(ship, modules);
}

// This form leaves the quest with the caller and gives the window a function to run for
// acceptance. The overload below passes ownership to the window; if there is no window, the quest
// is destroyed along with the parameter.
void LocalMapScene::OfferQuest(const QuestGenerator::Quest& quest, std::function<bool()> accept) {
    if (questWindow) questWindow->Show(quest, std::move(accept));
}

void LocalMapScene::OfferQuest(std::unique_ptr<QuestGenerator::Quest> quest) {
    if (questWindow && quest) questWindow->Show(std::move(quest));
}

void LocalMapScene::ReceiveMail(const Mail& mail) {
    GameSession* session = Session();
    if (!session) return;
    // The letter shown is the session's own, so reading it marks the one kept.
    Mail* own = nullptr;
    // The letter is matched by address and not by content, so the caller must pass the very object
    // held in the session's mail or notes. A copy with the same text is not found and ends in the
    // warning below.
    for (auto* list : {&session->playerMail, &session->playerNotes})
        for (auto& entry : *list)
            if (entry.get() == &mail) own = entry.get();
    if (!own) {
        engine::Log::Warning("LocalMapScene.ReceiveMail - The letter is not the session's; not shown");
        return;
    }
    // The session handles the reading first, so the letter already counts as read when it appears,
    // even if the scene has no letter display.
    session->ReadMail(own);
    ShowMail(*own);
}

// Expects finished texts, not translation keys. Without a dialog box the callback runs at once, so
// a story waiting for the close does not get stuck.
void LocalMapScene::ShowTutorialDialog(const std::string& characterKey, const std::string& header,
                                       const std::string& text, const std::string& button, Util::VoidCallback onClose) {
    if (!sceneControls || !sceneControls->tutorialIntroMenu) {
        if (onClose) onClose();
        return;
    }
    sceneControls->tutorialIntroMenu->Show(characterKey, header, text, button, std::move(onClose));
}

// Takes translation keys for everything but the portrait and translates them here, because
// ShowTutorialDialog shows its texts unchanged.
void LocalMapScene::ShowDialogue(const std::string& portrait, const std::string& headerKey, const std::string& textKey,
                                 const std::string& buttonKey, Util::VoidCallback onClosed) {
    ShowTutorialDialog(portrait, T(headerKey), T(textKey), T(buttonKey), std::move(onClosed));
}

// The duduk and the egg come from the item menu's own sprites. Any other key is looked up in the
// registry under the items folder, so "apple" becomes "items/apple"; without an item menu the two
// special keys take that way too.
engine::SpritePtr LocalMapScene::ItemPicture(const std::string& pictureKey) const {
    if (itemMenu) {
        if (pictureKey == "duduk") return itemMenu->dudukSprite;
        if (pictureKey == "egg") return itemMenu->eggSprite;
    }
    return engine::SpriteRegistry::Find("items/" + pictureKey);
}

void LocalMapScene::ShowItemGained(const std::string& pictureKey) { ShowItemGained(pictureKey, nullptr); }

void LocalMapScene::ShowItemGained(const std::string& picture, Util::VoidCallback onClosed) {
    // As with the dialogs, a missing menu must not hold up the story, so the callback runs
    // straight away.
    if (!itemMenu) {
        if (onClosed) onClosed();
        return;
    }
    itemMenu->Show(ItemPicture(picture), std::move(onClosed));
}

// Returns false when the building is not drawn or has no OraWorkshop in it, so the caller can tell
// that the look did not change.
bool LocalMapScene::MarkOraWorkshopBuilt(int32_t workshopTileId) {
    engine::GameObject* building = islandRenderer ? islandRenderer->DrawnBuilding(workshopTileId) : nullptr;
    auto* workshop = building ? building->GetComponentInChildren<OraWorkshop>(true) : nullptr;
    if (!workshop) {
        engine::Log::Warning("LocalMapScene.MarkOraWorkshopBuilt - The workshop at " + std::to_string(workshopTileId) +
                             " has no built look to switch to");
        return false;
    }
    workshop->MarkAsBuilt();
    return true;
}

void LocalMapScene::ShowNotice(const std::string& text) { Toast(text, true); }

void LocalMapScene::ShowCostHint(const std::string& header, const std::string& text,
                                 std::span<const ResourceCostHint::ResourceCostRecord> costs) {
    // The story buildings' prices show where the everyday ones do: beside the option panel.
    if (BuildingOptionPanel* panel = BuildingOptionPanel::Active()) panel->ShowCostHint(header, "", text, costs);
}

void LocalMapScene::HideHint() {
    if (EffectDirector* director = EffectDirector::activeDirector) director->HideHint();
}

void LocalMapScene::OpenIslandManagement() {
    if (sceneControls) sceneControls->OpenIslandManagement();
}

// Adds to the present border, so repeated calls add up. ShipDocked sets the border afresh from the
// renderer, so the widening has to come after the docking to last.
void LocalMapScene::WidenRightScrollBorder(float units) {
    if (sceneControls) sceneControls->rightBorder += units;
}

// Only the sound and the flying icons; the fuel itself is added by the caller. The sound comes
// first and plays even when there is no building or fuel panel for the icons to fly between.
void LocalMapScene::PlayRefuelEffect(const std::string& buildingKey, int32_t iconCount) {
    EffectSounds::Play("chargeUpSound", 0.95f, 1.05f, 0.25f);
    EffectDirector* director = EffectDirector::activeDirector;
    engine::GameObject* source = islandRenderer ? islandRenderer->getTileWithType(buildingKey) : nullptr;
    if (!director || !source || !director->uiFuelPanel) return;
    director->FlyUpObject(director->flyingFuel, "chargeUpParticleCollisionSound", 1.0f, source,
                          director->uiFuelPanel->GetGameObject(), iconCount, 1.0f);
}

// Translates the story's sound names into the keys EffectSounds uses. A new name needs a branch
// here, otherwise it only logs a warning.
void LocalMapScene::PlaySound(const std::string& sound) {
    if (sound == "hand_restored") {
        EffectSounds::Play("handRestoredSound", 1.0f, 1.0f, 1.0f);
    } else if (sound == "statue_restored") {
        EffectSounds::Play("grietteRestoredSound", 1.0f, 1.0f, 1.0f);
    } else if (sound == "thunder") {
        EffectSounds::Play("lightningThunder", 0.95f, 1.05f, 0.25f);
    } else {
        engine::Log::Warning("LocalMapScene.PlaySound - No sound named " + sound);
    }
}

// A count of 0 or less starts no routine at all.
void LocalMapScene::FlyCoins(int32_t count, float delaySeconds) {
    if (count <= 0) return;
    StartRoutine(FlyCoinsLater(count, delaySeconds));
}

engine::Routine LocalMapScene::FlyCoinsLater(int32_t count, float delaySeconds) {
    // The director, the building and the gold panel are looked up after the wait, not before, as
    // they may have gone by then. With no delay the coins fly without waiting.
    if (delaySeconds > 0.0f) co_await engine::WaitForSeconds{delaySeconds};
    EffectDirector* director = EffectDirector::activeDirector;
    engine::GameObject* from = islandRenderer ? islandRenderer->DrawnBuilding(0) : nullptr;
    if (director && from && director->uiGoldPanel) director->FlyUpCoins(from, director->uiGoldPanel->GetGameObject(), count, 1.0f);
}

void LocalMapScene::AskYesNo(const std::string& text, const std::string& yesKey, const std::string& noKey,
                             Util::VoidCallback onYes) {
    // Without a modal menu the question is not asked and onYes does not run: silence never counts
    // as a yes. Answering no has no callback of its own.
    ModalMenu* dialog = ModalMenu::currentMenu();
    if (!dialog) return;
    dialog->Show(text, T(yesKey), T(noKey), std::move(onYes), nullptr, true);
}

void LocalMapScene::ReloadIsland() { engine::SceneManager::LoadScene("MapScene"); }

// Finds a display component inside the building with the given key, or null when the building is
// not drawn or lacks that component. As the template is defined in a source file, its uses have to
// stay in this file.
template <class Display>
Display* LocalMapScene::DisplayOf(const std::string& buildingKey) const {
    engine::GameObject* building = islandRenderer ? islandRenderer->getTileWithType(buildingKey) : nullptr;
    return building ? building->GetComponentInChildren<Display>(true) : nullptr;
}

void LocalMapScene::RebuildGiantArms() {
    if (auto* arms = DisplayOf<GiantArms>(IslandTileStruct::GIANT_HAND_IDENTIFICATOR)) arms->Rebuild();
}

void LocalMapScene::RebuildStatue(const IslandTileStruct& record, Util::VoidCallback onDone) {
    // Tile ids are counted per island, so the island must match first. Otherwise a record for tile
    // 3 of another island would pick whatever stands on tile 3 here.
    const bool here = activeIslandStruct && record.islandId == activeIslandStruct->islandId;
    engine::GameObject* building = here && islandRenderer ? islandRenderer->DrawnBuilding(record.tileId) : nullptr;
    if (auto* statue = building ? building->GetComponentInChildren<GrietteStatue>(true) : nullptr) {
        // The callback is moved into the statue, which makes the return below necessary: falling
        // through would reach the call at the end with a callback that has been given away.
        statue->Rebuild(std::move(onDone));
        return;
    }
    // Without a restoration to watch, the story goes on at once.
    if (onDone) onDone();
}

void LocalMapScene::RefreshChicken() {
    if (auto* wreck = DisplayOf<ShipwreckChicken>(IslandTileStruct::SHIPWRECK_IDENTIFICATOR)) wreck->Refresh();
}

void LocalMapScene::ShowChickenHeart() {
    if (auto* wreck = DisplayOf<ShipwreckChicken>(IslandTileStruct::SHIPWRECK_IDENTIFICATOR)) wreck->ShowHeart();
}

void LocalMapScene::RestoreGarden(int32_t stage) {
    // The garden stands first on its island.
    engine::GameObject* first = islandRenderer ? islandRenderer->DrawnBuilding(0) : nullptr;
    if (auto* garden = first ? first->GetComponentInChildren<BotanicalDisplay>(true) : nullptr) garden->Bump(stage);
}

void LocalMapScene::OpenSkillWindow(bool) {
    if (sceneControls) sceneControls->ShowCharacterInfoMenu();
}

void LocalMapScene::StartMansionPlanning() {
    engine::GameObject* first = islandRenderer ? islandRenderer->DrawnBuilding(0) : nullptr;
    MansionDisplay* display = first ? first->GetComponentInChildren<MansionDisplay>(true) : nullptr;
    // The display is recalculated before the planner is shown it.
    if (display) display->Recalc();
    // The handle is empty if no captain came ashore or the figure is gone; planning then starts
    // without touching any draw order.
    if (engine::GameObject* captain = sceneCaptain.Get()) {
        if (auto* human = captain->GetComponent<Human>()) human->SetDrawOrder(CAPTAIN_PLANNING_ORDER);
    }
    MansionTileSelector* planner = sceneControls ? sceneControls->mansionTileSelector : nullptr;
    if (!display || !planner) {
        engine::Log::Warning("LocalMapScene.StartMansionPlanning - The island has no mansion to design");
        return;
    }
    planner->Show(display, true);
}

void LocalMapScene::StopMansionPlanning() {
    // The counterpart of StartMansionPlanning for the captain: the draw order used during planning
    // is replaced by CAPTAIN_ORDER. The planner itself is not closed here.
    if (engine::GameObject* captain = sceneCaptain.Get()) {
        if (auto* human = captain->GetComponent<Human>()) human->SetDrawOrder(CAPTAIN_ORDER);
    }
}

}  // namespace velmora
