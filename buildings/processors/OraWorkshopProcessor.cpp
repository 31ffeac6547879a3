/*
 * Offers one of two things at the workshop, told apart by isBuilt in its record: fitting modules
 * once it stands, or building it while Yvo's quest is there. Build checks the goods first and then
 * updates the record, the scene, the quest and the panel in that order. The cost hint and that
 * check both read BuildCosts, so the player is shown the price that is tested.
 */
#include "buildings/processors/OraWorkshopProcessor.h"

#include "buildings/BuildingOptionPanel.h"
#include "buildings/BuildingProcessorFactory.h"
#include "buildings/IslandSceneActions.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/ProcessorRows.h"
#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "world/ActiveSession.h"
#include "world/quests/MultiLayerQuest.h"
#include "world/quests/QuestGenerator.h"
#include "world/records/OrasWorkshopTileStruct.h"

namespace velmora {

namespace {
const BuildingProcessorFactory::Registration registration{{IslandTileStruct::ORA_WORKSHOP_IDENTIFICATOR},
                                                          BuildingProcessorFactory::Make<OraWorkshopProcessor>};
using Icon = ProcessorRows::Icon;
using Addon = ShipData::SHIP_ADDON;
using MLQ = QuestGenerator::MultiLayerQuest;

// Yvo's quest once it has reached the workshop (past its first step).
MLQ* YvoQuestAtWorkshop(GameSession& session) {
    // The cast also turns a quest of another class into nullptr. A currentStep of 0 is too early;
    // 1 or more counts as arrived.
    auto* quest = dynamic_cast<MLQ*>(session.GetQuest(QuestGenerator::KEY_YVO_ORA));
    return quest && quest->currentStep > 0 ? quest : nullptr;
}

// Refers to the quest step's own list instead of a copy, so a change to the step's costs shows up
// here as well.
const std::vector<ResourceCostHint::ResourceCostRecord>& BuildCosts() {
    return MLQ::INTERMEDIATE_STEP_ORA_WORKSHOP::COMPLETION_COSTS;
}
}  // namespace

InfoCardTemplate OraWorkshopProcessor::cardTemplate{InfoCardLayouts::SHIP_WORKSHOP};

OraWorkshopProcessor::OraWorkshopProcessor(IslandTileStruct* record) : BuildingProcessor(record) {
    cardTemplate.Load();
}

// Filled on the first call and kept for the run, so the reference stays valid for callers.
const std::vector<ShipData::SHIP_ADDON>& OraWorkshopProcessor::MODULES() {
    static const std::vector<Addon> modules = {Addon::NONE,    Addon::AXES,  Addon::BASKETS,
                                               Addon::IRON_PICKAXES, Addon::STEEL_PICKAXES, Addon::SAILS,
                                               Addon::SHOVELS, Addon::CRANE, Addon::SCYTHES};
    return modules;
}

BuildingProcessor::BuildingOptionList OraWorkshopProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate(IslandTileStruct::ORA_WORKSHOP_IDENTIFICATOR), tile);
    auto* workshop = dynamic_cast<OrasWorkshopTileStruct*>(tile);
    GameSession* session = ActiveSession::Get();
    if (!workshop || !session) return list;
    // The story may have finished the workshop elsewhere.
    if (session->hasFlag("SA")) workshop->isBuilt = true;

    // Returns before the quest is looked at, so a finished workshop fits modules whatever has
    // become of Yvo's quest.
    if (workshop->isBuilt) {
        list.options.push_back(ProcessorRows::ShipUpgradeRow(Icon::ADD_MODULE, *tile, MODULES()));
        return list;
    }
    // Not built and not yet reached by the quest: the menu has its header and no rows.
    if (!YvoQuestAtWorkshop(*session)) return list;

    const std::string name = TranslationHandler::Translate(IslandTileStruct::ORA_WORKSHOP_IDENTIFICATOR);
    const std::string caption = QuestGenerator::FormatText(TranslationHandler::Translate("build_building"), {name});
    // The same phrase as the caption, but with "1" as a second value for the hint.
    const std::string hintText = QuestGenerator::FormatText(TranslationHandler::Translate("build_building"), {name, "1"});
    // The lambdas hold the record pointer and copies of the texts, not this. Build is static and
    // takes the record, so a click does not need the processor that made the row.
    list.options.emplace_back(
        Icon::BUILD, caption, [record = tile] { Build(record); },
        [name, hintText] {
            if (BuildingOptionPanel* panel = BuildingOptionPanel::Active())
                panel->ShowCostHint(name, name, hintText, BuildCosts());
        },
        false, false);
    return list;
}

// Looks up the session, ship, quest and record again at the click. If one is missing, or the quest
// is no longer at the workshop, nothing is changed.
void OraWorkshopProcessor::Build(IslandTileStruct* record) {
    GameSession* session = ActiveSession::Get();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    MLQ* quest = session ? YvoQuestAtWorkshop(*session) : nullptr;
    auto* workshop = dynamic_cast<OrasWorkshopTileStruct*>(record);
    if (!quest || !ship || !workshop) return;
    // Only a test: no goods are taken here, and a failure leaves the record and the quest as they
    // were.
    if (!ResourceCostHint::CanAfford(BuildCosts(), session->resources, ship->mainShipContainer)) {
        ProcessorRows::Toast("cant_afford_building");
        return;
    }
    // From here on nothing returns early. A missing scene or panel is skipped, and the workshop is
    // still built and the quest step completed.
    workshop->isBuilt = true;
    if (IslandSceneActions* scene = IslandSceneActions::Active()) scene->MarkOraWorkshopBuilt(record->tileId);
    // The step takes the wood and stone as it completes.
    quest->CompleteStep(*session);
    // The panel hears of the quest after CompleteStep has run, and is closed only after that.
    BuildingOptionPanel* panel = BuildingOptionPanel::Active();
    if (panel) {
        panel->CompleteQuest(quest);
        panel->CloseMenuNoCallback();
    }
}

engine::GameObject* OraWorkshopProcessor::getDescriptor() {
    return cardTemplate.TakeLabelled(tile->buildingType);
}

}  // namespace velmora
