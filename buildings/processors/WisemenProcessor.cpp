/*
 * Runs the wise men's panel: campaign talks chosen by session flags, the sale of a turtle ship for
 * golden eggs, and an item shop. A talk closes the panel, then ShowPages leads from page to page,
 * and a flag set before or after the pages keeps its topic from being offered again. The ship sale
 * goes from PurchaseShip, which only asks, to ConfirmShipPurchase, which checks again. That method
 * either passes the new ship to a choice screen, with PayEggs as the payment, or takes the eggs
 * and swaps the ships itself.
 */
#include "buildings/processors/WisemenProcessor.h"

#include <algorithm>
#include <cmath>

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/BotanicalGardenProcessor.h"
#include "buildings/processors/StoryPanel.h"
#include "buildings/processors/StorySceneActions.h"
#include "core/AchievementWrapper.h"
#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/ShipGenerator.h"
#include "world/goals/Wincondition.h"
#include "world/quests/QuestGenerator.h"
#include "world/records/ShippingOfficeTileStruct.h"
#include "world/records/WisemenTileStruct.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{IslandTileStruct::WISEMEN_IDENTIFICATOR},
                                                          BuildingProcessorFactory::Make<WisemenProcessor>};

using Icon = StoryPanel::Icon;
using Page = WisemenProcessor::Page;
using Pages = std::vector<Page>;

constexpr const char* PORTRAIT = "wiseman";
constexpr const char* HEADER = "wiseman_name";

GameSession* Session() { return StoryPanel::Session(); }

void AddFlag(const char* flag) {
    if (GameSession* session = Session()) session->AddFlag(flag);
}

// A talk: closes the panel, runs before the first page, shows the pages and runs after the last.
void Talk(Pages pages, Util::VoidCallback before, Util::VoidCallback after) {
    // The page callbacks run after this function has returned, so they share ownership of one list
    // instead of pointing into a local.
    auto shared = std::make_shared<const Pages>(std::move(pages));
    StoryPanel::AfterClosing([shared, before = std::move(before), after = std::move(after)] {
        // What runs here stands even if the talk breaks off midway, whereas after runs only once
        // the last page is answered. Each talk picks its side accordingly.
        if (before) before();
        WisemenProcessor::ShowPages(shared, 0, after);
    });
}

// Flag 3 comes with the end of the talk and unlocks the topics that getBuildingOptions keeps
// behind it.
void Duduk() {
    Talk({{"wisemen_duduk_1", "button_response_i_see"}, {"wisemen_duduk_2", "button_wiseman_thanks"}}, nullptr,
         [] { AddFlag("3"); });
}

// Flag 10 is set before the first page, so the topic counts as used even if the five pages are not
// read to the end.
void Scrolls() {
    Talk({{"wisemen_scroll_1", "button_response_i_see"},
          {"wisemen_scroll_2", "button_response_i_see"},
          {"wisemen_scroll_3", "button_response_i_see"},
          {"wisemen_scroll_4", "button_response_i_see"},
          {"wisemen_scroll_5", "button_wiseman_i_will"}},
         [] { AddFlag("10"); }, nullptr);
}

// The flag for the seed is set before the page appears, so the reward does not hang on the button;
// only the notice of the item waits for it.
void HandsReward() {
    Talk({{"hand_restoration_reward_details", "button_thank_you_generic"}}, [] { AddFlag("S2"); }, [] {
        if (StorySceneActions* scene = StorySceneActions::Active()) scene->ShowItemGained("seed_2", nullptr);
    });
}

void Seeds() {
    Talk({{"wisemen_seeds_1", "button_response_i_see"},
          {"wisemen_seeds_2", "button_wiseman_thanks"},
          {"wisemen_seeds_3", "button_response_i_see"},
          {"wisemen_seeds_4", "button_wiseman_thanks"}},
         nullptr, [] { AddFlag("11"); });
}

void Giants() {
    Talk({{"wisemen_giants_1", "button_response_i_see"}, {"wisemen_giants_2", "button_wiseman_thanks"}},
         [] { AddFlag("2"); }, nullptr);
}

void FinalTask() {
    Talk({{"quest_21_intro_1", "button_wiseman_thanks"},
          {"quest_21_intro_2", "button_understood"},
          {"quest_21_intro_3", "button_wiseman_i_will"}},
         nullptr, [] {
             // Revealing the goal and setting flag 17 both wait for the last page. Without a map,
             // or without a plant goal in its settings, the flag is still set and the topic
             // disappears.
             if (GameMap* map = ActiveSession::Map())
                 if (Wincondition* goal = map->gamemodeSettings.GetCondition(Wincondition::PLANT_PLANTS))
                     goal->revealed = true;
             AddFlag("17");
         });
}

bool AnySeed(const GameSession& session) {
    for (const char* seed : {"S1", "S2", "S3", "S4", "S5", "S6"})
        if (session.hasFlag(seed)) return true;
    return false;
}

bool GiantsIslandVisited() {
    GameMap* map = ActiveSession::Map();
    if (!map) return false;
    const auto islands = map->getIslandsWithBuilding(IslandTileStruct::GIANT_IDENTIFICATOR, -1);
    // Looks at the first island of the list alone; the empty test must come first, as front() on
    // an empty list is undefined.
    return !islands.empty() && islands.front()->visited;
}

// The first caravan-office record of an island, when it has room for one more ship.
ShippingOfficeTileStruct* OfficeWithRoom(IslandMapStruct& island) {
    auto* office = dynamic_cast<ShippingOfficeTileStruct*>(
        island.GetFirstTileWithType(IslandTileStruct::CARAVAN_OFFICE_IDENTIFICATOR, true));
    return office && office->GetFreeShipSlots() > 0 ? office : nullptr;
}

}  // namespace

InfoCardTemplate WisemenProcessor::cardTemplate{InfoCardLayouts::WISEMEN};

WisemenProcessor::WisemenProcessor(IslandTileStruct* record)
    : BuildingProcessor(record), wisemen_(dynamic_cast<WisemenTileStruct*>(record)) {
    cardTemplate.Load();
}

// Steps through the list by callback: each button press calls it again with the next index. Two
// pages are shown at index 0 and 1, and index 2 calls onDone. A null or empty list calls onDone at
// once. If no scene is active, the chain ends there without onDone, so flags that wait for the end
// are not set.
void WisemenProcessor::ShowPages(std::shared_ptr<const std::vector<Page>> pages, size_t index,
                                 Util::VoidCallback onDone) {
    if (!pages || index >= pages->size()) {
        if (onDone) onDone();
        return;
    }
    StorySceneActions* scene = StorySceneActions::Active();
    if (!scene) return;
    const Page& page = (*pages)[index];
    scene->ShowDialogue(PORTRAIT, HEADER, page.text, page.button,
                        [pages, index, onDone] { ShowPages(pages, index + 1, onDone); });
}

int32_t WisemenProcessor::ResaleValue(const ShipData& ship) {
    // By default nearbyint rounds halves to the even neighbour, so a product of 2.5 gives 2 and
    // 3.5 gives 4.
    return static_cast<int32_t>(std::nearbyint(RESALE_SHARE * ship.shipPrice));
}

BuildingProcessor::BuildingOptionList WisemenProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate(IslandTileStruct::WISEMEN_IDENTIFICATOR), tile);
    GameSession* session = Session();
    if (!session) return list;
    auto& rows = list.options;
    // Builds one row whose hover shows the wise man speaking. The hover text is captured as a bare
    // pointer, so pass string literals or text that outlives the panel.
    auto topic = [&rows](Icon icon, const char* caption, const char* hover, StoryPanel::Option::Callback click) {
        rows.push_back(StoryPanel::Button(icon, TranslationHandler::Translate(caption), std::move(click),
                                          [hover] { StoryPanel::Character(PORTRAIT, hover); }));
    };
    if (session->isCampaign()) {
        // Until flag 3 is set, the duduk question stands in place of the four topics below; the
        // giants question further down does not depend on it.
        if (session->hasFlag("3")) {
            if (BotanicalGardenProcessor::botanicalLetterAvailable(session) && !session->hasFlag("17"))
                topic(Icon::QUEST, "the_final_task", "botanical_quest_intro", FinalTask);
            if (!session->hasFlag("10") && session->hasFlag("SA") && !session->hasFlag("AD"))
                topic(Icon::TALK, "ask_about_scrolls", "wiseman_scroll_intro", Scrolls);
            if (session->hasFlag("HR") && !session->hasFlag("S2"))
                topic(Icon::QUEST, "hand_restoration_reward", "hand_restoration_reward_intro", HandsReward);
            if (!session->hasFlag("11") && AnySeed(*session))
                topic(Icon::TALK, "ask_about_seeds", "wiseman_question_intro", Seeds);
        } else {
            topic(Icon::TALK, "ask_about_duduk", "wiseman_question_intro", Duduk);
        }
        if (!session->hasFlag("2") && GiantsIslandVisited())
            topic(Icon::TALK, "ask_about_giants", "wiseman_question_intro", Giants);
    }
    // Outside the campaign test, so flag SE alone decides whether the ship is offered.
    if (session->hasFlag("SE"))
        topic(Icon::TRADE, "purchase_turtle_ship", "wiseman_turtleship_explain", [this] { PurchaseShip(); });
    // Record and id are copied out because the shop opens only after the panel has closed, when
    // the callback should not need the processor.
    WisemenTileStruct* wisemen = wisemen_;
    const int32_t tileId = tile->tileId;
    topic(Icon::TRADE, "start_item_purchase_wisemen", "wiseman_trade_intro", [wisemen, tileId] {
        StoryPanel::AfterClosing([wisemen, tileId] {
            StorySceneActions* scene = StorySceneActions::Active();
            if (scene && wisemen) scene->OpenPurchase(tileId, 0, WisemenTileStruct::COSTS, wisemen->ownedItems);
        });
    });
    return list;
}

void WisemenProcessor::PurchaseShip() {
    const ShipData* ship = StoryPanel::Ship();
    GameMap* map = ActiveSession::Map();
    // Checks the price before asking; no eggs are taken in this method.
    if (!ship || ship->mainShipContainer.CountAmount(GOLDEN_EGG) < SHIP_EGG_COST) {
        StoryPanel::Notice("cant_afford_ship");
        return;
    }
    bool anyOffice = false;
    bool anyRoom = false;
    if (map)
        for (IslandMapStruct* island : map->getIslandsWithBuilding(IslandTileStruct::CARAVAN_OFFICE_IDENTIFICATOR, -1)) {
            anyOffice = true;
            anyRoom = anyRoom || OfficeWithRoom(*island);
        }
    // The warning appears only when offices exist and none has room. No office at all, or two
    // offices of which one has a free slot, gives the plain message.
    const char* key = !anyOffice || anyRoom ? "purchase_turtle_ship_message"
                                            : "purchase_turtle_ship_message_warning_no_garage";
    const std::string text = QuestGenerator::FormatText(TranslationHandler::Translate(key), {std::to_string(SHIP_EGG_COST)});
    if (StorySceneActions* scene = StorySceneActions::Active())
        scene->AskYesNo(text, "confirm_purchase", "cancel_purchase", ConfirmShipPurchase);
}

// Handed to the choice screen as the payment step. It looks up the ship and counts the eggs again,
// and when they fall short it returns false with nothing removed.
bool WisemenProcessor::PayEggs() {
    ShipData* ship = StoryPanel::Ship();
    if (!ship || ship->mainShipContainer.CountAmount(GOLDEN_EGG) < SHIP_EGG_COST) return false;
    ship->mainShipContainer.RemoveItem(GOLDEN_EGG, SHIP_EGG_COST, true);
    return true;
}

void WisemenProcessor::ConfirmShipPurchase() {
    GameSession* session = Session();
    ShipData* oldShip = StoryPanel::Ship();
    // The eggs may have left the hold while the question was open.
    if (!session || !oldShip || oldShip->mainShipContainer.CountAmount(GOLDEN_EGG) < SHIP_EGG_COST) {
        StoryPanel::Notice("cant_afford_ship");
        return;
    }
    StorySceneActions* scene = StorySceneActions::Active();
    if (scene) scene->PlaySound("purchase_done");

    // Stays null when no office has room, which selects the direct swap below. The loop does not
    // stop at a hit, so with several candidates the last one is used.
    ShippingOfficeTileStruct* office = nullptr;
    if (GameMap* map = ActiveSession::Map())
        for (IslandMapStruct* island : map->getIslandsWithBuilding(IslandTileStruct::CARAVAN_OFFICE_IDENTIFICATOR, -1))
            if (ShippingOfficeTileStruct* withRoom = OfficeWithRoom(*island)) office = withRoom;

    const ShipData turtle = ShipGenerator::GenerateShip(ShipData::SHIP_TYPE::TURTLE);
    const ResourceLoader::Resource* egg =
        ResourceLoader::activeLoader ? ResourceLoader::activeLoader->GetResource(GOLDEN_EGG) : nullptr;
    // The new ship's price is the base value of the eggs paid, not the generated ship's own price.
    // Without a loader or an egg resource it is 0.
    const int32_t price = SHIP_EGG_COST * (egg ? egg->basePriceBronzeCoins : 0);
    // The generated ship serves as a pattern for the figures. The crew carries over up to the new
    // limit, so 12 aboard with room for 8 become 8, and the tank starts half full.
    auto newShip = std::make_unique<ShipData>(turtle.shipType, turtle.mainShipContainer.storageCapacity,
                                              std::min(oldShip->crew, turtle.maxCrew), turtle.optimalCrew,
                                              turtle.maxCrew, turtle.maintenanceCost, turtle.maxFuel * 0.5f,
                                              turtle.maxFuel, turtle.consumptionPerSecond, turtle.addonSlotAmount,
                                              price, turtle.shipSpeed);
    // Worked out while the old ship is still the player's, because the direct swap below replaces
    // it before the money is credited.
    const int32_t resale = ResaleValue(*oldShip);

    if (office) {
        // A unique_ptr captured directly would make the lambda impossible to copy. The shared
        // holder keeps it copyable and lets it move the ship out when it runs; the test of *offer
        // then keeps an emptied holder from being used again.
        auto offer = std::make_shared<std::unique_ptr<ShipData>>(std::move(newShip));
        // The eggs are paid with the choice: until then the player keeps them and the old ship.
        StoryPanel::AfterClosing([offer, resale, office] {
            StorySceneActions* current = StorySceneActions::Active();
            ShipData* player = StoryPanel::Ship();
            if (current && player && *offer) current->ShowShipPurchased(*player, std::move(*offer), resale, *office, PayEggs);
        });
    } else {
        // No office can keep the old ship: it is sold and its modules move over as far as they fit.
        oldShip->mainShipContainer.RemoveItem(GOLDEN_EGG, SHIP_EGG_COST, true);
        // Copied by value before SetPlayerShip, since oldShip must not be relied on after the
        // session has taken the new ship.
        const std::vector<ShipData::ShipAddonSlot> modules = oldShip->addonSlots;
        // The move in the next call empties newShip and gives the session ownership, so this plain
        // pointer is kept for filling the slots.
        ShipData* fresh = newShip.get();
        session->SetPlayerShip(std::move(newShip), true);
        // Three modules and two slots move two and drop the third; two modules and three slots
        // leave the last slot as it was.
        const size_t fit = std::min(modules.size(), fresh->addonSlots.size());
        for (size_t i = 0; i < fit; ++i) fresh->addonSlots[i] = modules[i];
        session->resources.ChangeMoneyBy(resale);
        // Reloads the island after ship, modules and money have all changed, so the scene is
        // rebuilt from the final state.
        if (scene) scene->ReloadIsland();
    }
    AchievementWrapper::Complete(AchievementWrapper::AType::BOUGHT_A_SHIP);
}

engine::GameObject* WisemenProcessor::getDescriptor() {
    return cardTemplate.TakeLabelled(IslandTileStruct::WISEMEN_IDENTIFICATOR);
}

}  // namespace velmora
