/*
 * Builds the option rows and the info card for one shipwreck record, both chosen from its status
 * and, while it waits for a chicken, its chickenStage. The rows' clicks call the action methods,
 * which move the stage from NEEDS_WHEAT through NEEDS_EGG to GROWING, and later shift eggs and
 * wheat between the record and the ship's hold. Status and chickenGrowth are only read here. Apart
 * from wheat delivery, the actions do their work through StoryPanel::AfterClosing, so the panel is
 * closed before the scene reacts.
 */
#include "buildings/processors/ShipWreckProcessor.h"

#include <algorithm>

#include "buildings/BuildingOptionPanel.h"
#include "buildings/BuildingProcessorFactory.h"
#include "buildings/info/ChickenInfoDisplay.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/StoryPanel.h"
#include "buildings/processors/StorySceneActions.h"
#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "world/ActiveSession.h"
#include "world/quests/Quest.h"
#include "world/quests/QuestGenerator.h"
#include "world/records/ShipWreckChickenTileStruct.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{IslandTileStruct::SHIPWRECK_IDENTIFICATOR},
                                                          BuildingProcessorFactory::Make<ShipWreckProcessor>};

using Icon = StoryPanel::Icon;
using Wreck = ShipWreckChickenTileStruct;
constexpr const char* WHEAT = "res_wheat";

std::string Formatted(const char* key, int32_t value) {
    return QuestGenerator::FormatText(TranslationHandler::Translate(key), {std::to_string(value)});
}

StorySceneActions* Scene() { return StorySceneActions::Active(); }

}  // namespace

InfoCardTemplate ShipWreckProcessor::cardTemplate{InfoCardLayouts::SHIPWRECK};
InfoCardTemplate ShipWreckProcessor::chickenTemplate{InfoCardLayouts::CHICKEN};

// Feeds the cost hint only. DeliverWheat checks and removes the wheat itself, with the same two
// constants, so the price shown and the price taken agree as long as both use them.
const std::vector<ResourceCostHint::ResourceCostRecord> ShipWreckProcessor::costs = {
    ResourceCostHint::ResourceCostRecord(WHEAT_FOR_EGG, ResourceCostHint::ResourceCostRecord::resType::item, WHEAT)};

// The cast leaves shipwreckTile null when the record is of another type; the methods that use it
// test for that.
ShipWreckProcessor::ShipWreckProcessor(IslandTileStruct* record)
    : BuildingProcessor(record), shipwreckTile(dynamic_cast<Wreck*>(record)) {
    cardTemplate.Load();
    chickenTemplate.Load();
}

bool ShipWreckProcessor::isShipwreckQuestAvailable(const GameSession& session, const Wreck& wreck) {
    const ShipData* ship = session.getPlayerShip();
    // The wreck stays wrecked until the survivors are home: a rescue under way is not offered
    // again, or its reward would be paid twice.
    const bool rescueUnderWay = std::any_of(session.questList.begin(), session.questList.end(), [](const auto& quest) {
        return quest->GetQuestType() == SessionQuest::QUEST_TYPE_MULTILAYER &&
               quest->GetSpecialIndex() == QuestGenerator::KEY_SHIPWRECK;
    });
    // The ship is tested before maxCrew is read, since there may be none. The crew bound is
    // exclusive: maxCrew 20 gets no offer, 21 does.
    return session.isCampaign() && session.CanAddQuest() && wreck.status == Wreck::SHIPWRECKED && ship &&
           ship->maxCrew > RESCUE_CREW_ABOVE && !rescueUnderWay;
}

// Rows are built from the record as it is now, so a change of state shows only after the list is
// built again. Their callbacks capture this, so the processor has to outlive the rows. Without a
// session or a wreck record the list has a title and no rows.
BuildingProcessor::BuildingOptionList ShipWreckProcessor::getBuildingOptions() {
    BuildingOptionList list(FormatTitle(*tile), tile);
    GameSession* session = StoryPanel::Session();
    Wreck* wreck = shipwreckTile;
    if (!session || !wreck) return list;
    auto& rows = list.options;
    auto text = [](const char* key) { return TranslationHandler::Translate(key); };

    if (isShipwreckQuestAvailable(*session, *wreck))
        rows.push_back(StoryPanel::Button(Icon::QUEST, text("quest_15_name"), [this] { OfferRescue(); },
                                          [] { StoryPanel::Character("nea", "quest_15_intro_menu"); }));
    if (wreck->status == Wreck::NORMAL) rows.push_back(StoryPanel::Label(Icon::CANCEL, text("island_empty")));

    // The flag gates only the raising of the chicken; the rows for a grown one further down do not
    // ask for it.
    if (session->hasFlag("SE") && wreck->status == Wreck::WAITING_FOR_CHICKEN) {
        switch (wreck->chickenStage) {
            case Wreck::NEEDS_WHEAT:
                rows.push_back(StoryPanel::Button(Icon::TRADE, text("deliver_wheat"), [this] { DeliverWheat(); }, [] {
                    StoryPanel::CostHint(TranslationHandler::Translate("deliver_wheat"),
                                         Formatted("deliver_x_wheat_for_egg_prep", WHEAT_FOR_EGG), costs);
                }));
                break;
            case Wreck::NEEDS_EGG:
                rows.push_back(StoryPanel::Button(Icon::QUEST, text("put_an_egg"), [this] { PutAnEgg(); }, [this] {
                    ExplainAction(TranslationHandler::Translate("deliver_egg"),
                                  TranslationHandler::Translate("deliver_egg_explanation"));
                }));
                break;
            case Wreck::GROWING:
                // The bound is exclusive: petting is missing at growth 3 and appears at 4. The
                // waiting row below it is shown throughout the stage, with the days left as
                // MAX_CHICKEN_GROWTH minus the growth so far.
                if (wreck->chickenGrowth > PET_GROWTH_ABOVE)
                    rows.push_back(StoryPanel::Button(Icon::TALK, text("pet_chicken"), [this] { PetChicken(); }));
                rows.push_back(
                    StoryPanel::Label(Icon::TRADE, Formatted("wait_x_days", Wreck::MAX_CHICKEN_GROWTH - wreck->chickenGrowth)));
                break;
            default:
                break;
        }
    }

    if (wreck->status == Wreck::CHICKEN) {
        if (wreck->eggsStored <= 0)
            rows.push_back(StoryPanel::Label(Icon::TRADE, text("wait_until_lays")));
        else
            rows.push_back(StoryPanel::Button(Icon::TALK, Formatted("take_eggs", wreck->eggsStored), [this] { TakeEggs(); }));
        rows.push_back(StoryPanel::Button(Icon::TALK, text("pet_chicken"), [this] { PetChicken(); }));
        // A full store gets no wheat row at all. Otherwise the button names what can really move,
        // the smaller of the hold's wheat and the free room: 30 in the hold with room for 12 reads
        // 12. An empty hold, or no ship, gives the text row instead.
        if (wreck->wheatStored <= Wreck::MAX_WHEAT - 1) {
            const ShipData* ship = session->getPlayerShip();
            const int32_t inHold = ship ? ship->mainShipContainer.CountAmount(WHEAT) : 0;
            if (inHold <= 0)
                rows.push_back(StoryPanel::Label(Icon::STORE, text("bring_wheat_to_the_chicken")));
            else
                rows.push_back(StoryPanel::Button(
                    Icon::STORE, Formatted("provide_wheat", std::min(inHold, Wreck::MAX_WHEAT - wreck->wheatStored)),
                    [this] { ProvideWheat(); }, [this] {
                        ExplainAction(TranslationHandler::Translate("provide_wheat_tip"),
                                      TranslationHandler::Translate("provide_wheat_explanation"));
                    }));
        }
    }
    return list;
}

// Copies the two ids so that the delayed callback does not need the processor. If the generator
// returns no quest, nothing is offered.
void ShipWreckProcessor::OfferRescue() {
    const int32_t island = tile->islandId;
    const int32_t tileId = tile->tileId;
    StoryPanel::AfterClosing([island, tileId] {
        StorySceneActions* scene = Scene();
        if (!scene) return;
        if (auto quest = QuestGenerator::GenerateShipWreckQuest(island, tileId)) scene->OfferQuest(std::move(quest));
    });
}

// Works with the panel still open, unlike the other actions, so that the egg row can take the
// place of the wheat row at once. The stage test makes a repeated click harmless: the second one
// finds NEEDS_EGG and takes no wheat.
void ShipWreckProcessor::DeliverWheat() {
    ShipData* ship = StoryPanel::Ship();
    Wreck* wreck = shipwreckTile;
    if (!ship || !wreck || wreck->chickenStage != Wreck::NEEDS_WHEAT) return;
    if (!ship->mainShipContainer.hasAmount(WHEAT, WHEAT_FOR_EGG)) {
        StoryPanel::Notice("not_enough_wheat_in_the_storage");
        return;
    }
    ship->mainShipContainer.RemoveItem(WHEAT, WHEAT_FOR_EGG, true);
    // The stage has to change before getBuildingOptions runs below, or the refreshed panel would
    // offer the wheat delivery again.
    wreck->chickenStage = Wreck::NEEDS_EGG;
    StorySceneActions* scene = Scene();
    if (scene) scene->HideHint();
    if (BuildingOptionPanel* panel = BuildingOptionPanel::Active()) panel->Refresh(getBuildingOptions(), true);
    if (scene) scene->RefreshChicken();
}

void ShipWreckProcessor::PutAnEgg() {
    Wreck* wreck = shipwreckTile;
    StoryPanel::AfterClosing([wreck] {
        // Tested inside the callback because it runs after the panel closes; if the egg is already
        // in place, neither the notice nor the redraw is repeated.
        if (!wreck || wreck->chickenStage != Wreck::NEEDS_EGG) return;
        wreck->chickenStage = Wreck::GROWING;
        StoryPanel::Notice("egg_delivered");
        if (StorySceneActions* scene = Scene()) scene->RefreshChicken();
    });
}

// Takes all the eggs or none. When the hold cannot take the full count, a notice is shown and
// eggsStored keeps its value, so the player can return after making room.
void ShipWreckProcessor::TakeEggs() {
    Wreck* wreck = shipwreckTile;
    StoryPanel::AfterClosing([wreck] {
        ShipData* ship = StoryPanel::Ship();
        if (!wreck || !ship || wreck->eggsStored <= 0) return;
        ResourceContainer& hold = ship->mainShipContainer;
        // Copied first, because the same count is used for the room check, the transfer and the
        // notice, and the record is cleared at the end.
        const int32_t eggs = wreck->eggsStored;
        const int32_t stack = ResourceLoader::GetMaxStackSize(GOLDEN_EGG);
        if (!hold.CanAddItem(GOLDEN_EGG, eggs, stack)) {
            StoryPanel::Notice("dont_have_enough_storage_space");
            return;
        }
        hold.Add(GOLDEN_EGG, eggs, stack);
        if (StorySceneActions* scene = Scene())
            scene->ShowNotice(Formatted("golden_eggs_gathered", eggs));
        wreck->eggsStored = 0;
    });
}

void ShipWreckProcessor::PetChicken() {
    StoryPanel::AfterClosing([] {
        if (StorySceneActions* scene = Scene()) scene->ShowChickenHeart();
    });
}

void ShipWreckProcessor::ProvideWheat() {
    Wreck* wreck = shipwreckTile;
    StoryPanel::AfterClosing([wreck] {
        ShipData* ship = StoryPanel::Ship();
        if (!wreck || !ship) return;
        // The record does the transfer itself, given the ship's hold; the amount in the row's text
        // is not passed on.
        wreck->ProvideWheat(ship->mainShipContainer);
        // The panel is gone by now; the chicken's display shows the new store.
        if (StorySceneActions* scene = Scene()) scene->RefreshChicken();
    });
}

engine::GameObject* ShipWreckProcessor::getDescriptor() {
    if (!shipwreckTile) return nullptr;
    const int16_t status = shipwreckTile->status;
    GameSession* session = ActiveSession::Get();
    // No session counts as no rescue running.
    const bool rescueRunning = session && session->GetQuest("swq");
    // The chicken card waits until the rescue quest is gone. Until then these two statuses fall
    // through to the shipwreck card below, so the order of the tests matters.
    if ((status == Wreck::WAITING_FOR_CHICKEN || status == Wreck::CHICKEN) && !rescueRunning)
        return chickenTemplate.Fill<ChickenInfoDisplay>([&](ChickenInfoDisplay& card) { card.Init(*shipwreckTile); });
    if (status == Wreck::SHIPWRECKED || status == Wreck::WAITING_FOR_CHICKEN || status == Wreck::CHICKEN)
        return cardTemplate.TakeLabelled("shipwreck");
    if (status == Wreck::NORMAL) return cardTemplate.TakeLabelled("empty_island");
    return nullptr;
}

}  // namespace velmora
