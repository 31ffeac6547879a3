/*
 * Takes the garden from ruin through rebuilding to replanting, with upgradeProgress in the record
 * as the only stored state. StageCosts maps that stage to a price, which both the info card and
 * RestoreStage use. Story flags decide whether the stage rows and costs are shown at all. A
 * restoration is checked at the press, then paid and recorded after the panel closes, and last
 * shown by the active story scene.
 */
#include "buildings/processors/BotanicalGardenProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/info/LighthouseInfoDisplay.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/StoryPanel.h"
#include "buildings/processors/StorySceneActions.h"
#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "world/records/BotanicalGardenTileStruct.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{IslandTileStruct::BOTANICAL_GARDEN_IDENTIFICATOR},
                                                          BuildingProcessorFactory::Make<BotanicalGardenProcessor>};

using Icon = StoryPanel::Icon;
using Cost = ResourceCostHint::ResourceCostRecord;

// These values are stored in upgradeProgress, and RestoreStage moves on by adding 1, so they must
// stay consecutive and in this order.
constexpr int32_t STAGE_RUINED = 0;
constexpr int32_t STAGE_REBUILT = 1;
constexpr int32_t STAGE_REPLANTED = 2;

}  // namespace

InfoCardTemplate BotanicalGardenProcessor::cardTemplate{InfoCardLayouts::BOTANICAL};

BotanicalGardenProcessor::BotanicalGardenProcessor(IslandTileStruct* record)
    : BuildingProcessor(record),
      botanicalTile(dynamic_cast<BotanicalGardenTileStruct*>(record)),
      ARCHITECTURE_REQUIREMENTS{Cost(15000, Cost::resType::resource, ResourceCostHint::RESOURCE_GOLD_ID),
                                Cost(200, Cost::resType::item, "res_lumber")},
      REPLANT_REQUIREMENTS{Cost(40, Cost::resType::item, "res_spices"), Cost(40, Cost::resType::item, "res_tea"),
                           Cost(40, Cost::resType::item, "res_wheat")} {
    cardTemplate.Load();
}

// All seven flags are required; a single missing one, or no session, gives false.
bool BotanicalGardenProcessor::botanicalLetterAvailable(const GameSession* session) {
    if (!session) return false;
    for (const char* flag : {"S1", "S2", "S3", "S4", "S5", "S6", "SC"})
        if (!session->hasFlag(flag)) return false;
    return true;
}

// Needs flag "17" on top of the letter's flags. The null test happens in the first call, so the
// order of the two operands matters.
bool BotanicalGardenProcessor::botanicalBuildingAvailable(const GameSession* session) {
    return botanicalLetterAvailable(session) && session->hasFlag("17");
}

// Null means nothing is left to pay for: a record of another class, a replanted garden or an
// unknown stage. Otherwise the pointer leads into this processor's own members and is valid only
// as long as the processor is.
const BotanicalGardenProcessor::CostList* BotanicalGardenProcessor::StageCosts() const {
    if (!botanicalTile) return nullptr;
    if (botanicalTile->upgradeProgress == STAGE_RUINED) return &ARCHITECTURE_REQUIREMENTS;
    if (botanicalTile->upgradeProgress == STAGE_REBUILT) return &REPLANT_REQUIREMENTS;
    return nullptr;
}

// Returns a copy of the costs, or nothing while the story gate is closed or no stage is left to
// pay for.
std::optional<BotanicalGardenProcessor::CostList> BotanicalGardenProcessor::CardCosts() const {
    const CostList* costs = StageCosts();
    if (!costs || !botanicalBuildingAvailable(StoryPanel::Session())) return std::nullopt;
    return *costs;
}

BuildingProcessor::BuildingOptionList BotanicalGardenProcessor::getBuildingOptions() {
    const std::string name = TranslationHandler::Translate(IslandTileStruct::BOTANICAL_GARDEN_IDENTIFICATOR);
    BuildingOptionList list(name, tile);
    auto& rows = list.options;
    // Tested before the record, so a closed gate shows the ruins label even when the record is of
    // another class.
    if (!botanicalBuildingAvailable(StoryPanel::Session())) {
        rows.push_back(StoryPanel::Label(Icon::BUILD, TranslationHandler::Translate("garden_in_ruins")));
        return list;
    }
    if (!botanicalTile) return list;
    // The hint callback copies the name, a local of this method, but refers to the cost table in
    // place. Pass only the member tables here, since a temporary list would be gone by the time
    // the hint opens.
    auto stageRow = [&](const char* caption, const char* hintKey, const CostList& costs) {
        rows.push_back(StoryPanel::Button(Icon::BUILD, TranslationHandler::Translate(caption), [this] { RestoreStage(); },
                                          [name, hintKey, &costs] {
                                              StoryPanel::CostHint(name, TranslationHandler::Translate(hintKey), costs);
                                          }));
    };
    switch (botanicalTile->upgradeProgress) {
        case STAGE_RUINED:
            stageRow("rebuild_botanical", "restore_garden_architecture", ARCHITECTURE_REQUIREMENTS);
            break;
        case STAGE_REBUILT:
            stageRow("replant_botanical_small", "restore_garden_small_plants", REPLANT_REQUIREMENTS);
            break;
        case STAGE_REPLANTED:
            // The flag is read when the rows are built, so a panel already open keeps the row it
            // was given.
            if (StoryPanel::HasFlag("CD"))
                rows.push_back(StoryPanel::Button(Icon::QUEST, TranslationHandler::Translate("plant_seeds"), [] {
                    // The scene is looked up when the callback runs, not when the row is made;
                    // with none active nothing plays.
                    StoryPanel::AfterClosing([] {
                        if (StorySceneActions* scene = StorySceneActions::Active()) scene->PlayBotanicalNotes();
                    });
                }));
            else
                // A button that does nothing: it points the player at the scroll still to decode.
                rows.push_back(StoryPanel::Button(Icon::QUEST, TranslationHandler::Translate("quest_22_decode_scroll_tip"),
                                                  nullptr));
            break;
        default:
            break;
    }
    return list;
}

void BotanicalGardenProcessor::RestoreStage() {
    const CostList* costs = StageCosts();
    GameSession* session = StoryPanel::Session();
    ShipData* ship = StoryPanel::Ship();
    if (!costs || !session || !ship) return;
    // Refuses early, before anything is queued. TryPay decides again later, because gold and cargo
    // may have changed by then.
    if (!ResourceCostHint::CanAfford(*costs, session->resources, ship->mainShipContainer)) {
        StoryPanel::Notice("cant_afford_garden_rebuilding");
        return;
    }
    // The tables are copied: the payment runs after this processor may be gone.
    BotanicalGardenTileStruct* garden = botanicalTile;
    // Remembers the stage this press was meant for. Two presses at stage 0 queue two payments: the
    // first sets the stage to 1, the second finds 1 instead of 0 and returns without charging.
    const int32_t stage = garden->upgradeProgress;
    StoryPanel::AfterClosing([garden, stage, toPay = *costs] {
        // Paid once per stage, however often a stale panel's row is pressed.
        if (garden->upgradeProgress != stage) return;
        // Payment comes before the stage changes, so a failed one leaves the garden as it was and
        // the row can be tried again.
        if (!StoryPanel::TryPay(toPay)) {
            StoryPanel::Notice("cant_afford_garden_rebuilding");
            return;
        }
        // Recorded before the scene is asked for, so the progress is kept even when no story scene
        // is active.
        garden->upgradeProgress = stage + 1;
        if (StorySceneActions* scene = StorySceneActions::Active()) scene->RestoreGarden(stage + 1);
    });
}

engine::GameObject* BotanicalGardenProcessor::getDescriptor() {
    const std::optional<CostList> costs = CardCosts();
    return cardTemplate.Fill<LighthouseInfoDisplay>([&](LighthouseInfoDisplay& card) {
        // Without costs the card gets an empty list, which covers the closed gate as well as the
        // finished garden.
        card.Init(TranslationHandler::Translate(IslandTileStruct::BOTANICAL_GARDEN_IDENTIFICATOR), costs ? *costs : CostList{});
    });
}

}  // namespace velmora
