/*
 * Builds the workshop's menu from an optional story quest row followed by the ship upgrade row.
 * Whether the quest row appears is decided each time the menu is built, from the campaign state,
 * flag "9" and the session's quests. A click on it closes the panel, generates the quest and hands
 * it to the shared offer helpers.
 */
#include "buildings/processors/ShipWorkshopProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/ProcessorRows.h"
#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "world/ActiveSession.h"
#include "world/quests/QuestGenerator.h"

namespace velmora {

namespace {
const BuildingProcessorFactory::Registration registration{{IslandTileStruct::SHIP_WORKSHOP_IDENTIFICATOR},
                                                          BuildingProcessorFactory::Make<ShipWorkshopProcessor>};
using Icon = ProcessorRows::Icon;
using Addon = ShipData::SHIP_ADDON;
}  // namespace

InfoCardTemplate ShipWorkshopProcessor::cardTemplate{InfoCardLayouts::SHIP_WORKSHOP};

ShipWorkshopProcessor::ShipWorkshopProcessor(IslandTileStruct* record) : BuildingProcessor(record) {
    cardTemplate.Load();
}

// The list is built on the first call and shared afterwards. ShipUpgradeRow takes its vector by
// value, so each row works on its own copy.
const std::vector<ShipData::SHIP_ADDON>& ShipWorkshopProcessor::MODULES() {
    static const std::vector<Addon> modules = {Addon::NONE,           Addon::AXES,  Addon::BASKETS,
                                               Addon::IRON_PICKAXES,  Addon::STEEL_PICKAXES, Addon::SAILS,
                                               Addon::SHOVELS,        Addon::CRANE, Addon::SCYTHES,
                                               Addon::WATER_BARREL};
    return modules;
}

bool ShipWorkshopProcessor::YvaOraQuestAvailable(GameSession& session) {
    // Flag "9" is set when Yvo's quest ends.
    return session.isCampaign() && !session.hasFlag("9") && !session.GetQuest(QuestGenerator::KEY_YVO_ORA) &&
           session.CanAddQuest();
}

BuildingProcessor::BuildingOptionList ShipWorkshopProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate(IslandTileStruct::SHIP_WORKSHOP_IDENTIFICATOR), tile);
    GameSession* session = ActiveSession::Get();
    // A missing session leaves out just the quest row; the upgrade row below is added regardless.
    if (session && YvaOraQuestAvailable(*session)) {
        const int32_t islandId = tile->islandId;
        const int32_t tileId = tile->tileId;
        // These are the same steps as in ProcessorRows::StoryQuestRow. Availability is tested when
        // the menu is built and not again on the click, but the accept callback in OfferShared
        // still refuses the quest if the free slot has been filled meanwhile.
        list.options.push_back(ProcessorRows::Button(
            Icon::QUEST, "quest_8_name_menu",
            [islandId, tileId] {
                ProcessorRows::CloseThen([islandId, tileId] {
                    // The session is fetched anew because the one used to build the menu may no
                    // longer be active once the panel has closed.
                    if (GameSession* active = ActiveSession::Get())
                        ProcessorRows::OfferNew(QuestGenerator::GenerateYvoOraQuest(islandId, tileId, *active));
                });
            },
            ProcessorRows::Portrait("yvo", "quest_8_intro_menu")));
    }
    list.options.push_back(ProcessorRows::ShipUpgradeRow(Icon::ADD_MODULE, *tile, MODULES()));
    return list;
}

engine::GameObject* ShipWorkshopProcessor::getDescriptor() {
    return cardTemplate.TakeLabelled(tile->buildingType);
}

}  // namespace velmora
