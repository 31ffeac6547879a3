/*
 * Builds the mansion's menu according to who owns its island, and carries out the rows. On an
 * island that is not the player's, the purchase row stands alone; on an owned one come building,
 * expansion and exchange, and refuelling when the ship needs it. Building, expansion and exchange
 * do their work through StoryPanel::AfterClosing and reach the scene through StorySceneActions,
 * which may be absent.
 */
#include "buildings/processors/MansionProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/info/StorageInfoDisplay.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/StoryPanel.h"
#include "buildings/processors/StorySceneActions.h"
#include "core/GameSession.h"
#include "core/ObserverEngine.h"
#include "core/TranslationHandler.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/quests/QuestGenerator.h"
#include "world/records/MansionTileStruct.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{IslandTileStruct::MANSION_IDENTIFICATOR},
                                                          BuildingProcessorFactory::Make<MansionProcessor>};

using Icon = BuildingProcessor::BuildingOption::ICON_TYPE;

}  // namespace

InfoCardTemplate MansionProcessor::cardTemplate{InfoCardLayouts::MANSION};

// The cast leaves mansionTile null for a record of another class; the methods that use it test for
// that first.
MansionProcessor::MansionProcessor(IslandTileStruct* record)
    : BuildingProcessor(record), mansionTile(dynamic_cast<MansionTileStruct*>(record)) {
    cardTemplate.Load();
}

// The price grows with the parts already bought: 1 part gives 5000 gold, 3 parts give 15000, and 0
// parts give a record of 0 gold.
MansionProcessor::CostList MansionProcessor::getStepCosts(int32_t step) {
    return {ResourceCostHint::ResourceCostRecord(step * GOLD_PER_PART, ResourceCostHint::ResourceCostRecord::resType::resource,
                                                 ResourceCostHint::RESOURCE_GOLD_ID)};
}

// A missing map or an island that is not found counts as not owned, so the menu then falls back to
// the purchase row.
bool MansionProcessor::OwnedByPlayer() const {
    const GameMap* map = ActiveSession::Map();
    const IslandMapStruct* island = map ? map->GetIslandWithId(tile->islandId) : nullptr;
    return island && island->ownership == IslandMapStruct::Ownership::ByPlayer;
}

BuildingProcessor::BuildingOptionList MansionProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate(IslandTileStruct::MANSION_IDENTIFICATOR), tile);
    auto& rows = list.options;
    if (!OwnedByPlayer()) {
        rows.emplace_back(Icon::TRADE, TranslationHandler::Translate("purchase_island"), [] {
            if (StorySceneActions* scene = StorySceneActions::Active()) scene->OpenIslandManagement();
        }, nullptr, false, false);
        return list;
    }
    // These rows depend on ownership alone and show even when mansionTile is null; UpgradeMansion
    // and StartExchange then change nothing.
    rows.emplace_back(Icon::BUILD, TranslationHandler::Translate("build_mansion"), [this] { BuildMansion(); },
                      [this] { ShowBuildMansionTooltip(); }, false, false);
    rows.emplace_back(Icon::TRADE, TranslationHandler::Translate("expand_mansion"), [this] { UpgradeMansion(); },
                      [this] { ShowMansionUpgradeCostTooltip(); }, false, false);
    rows.emplace_back(Icon::TRADE, TranslationHandler::Translate("start_item_exchange"), [this] { StartExchange(); },
                      nullptr, false, false);
    const GameSession* session = ActiveSession::Get();
    const ShipData* ship = session ? session->getPlayerShip() : nullptr;
    // Refuel takes no payment, which is why the row's text is filled with "0". Without a ship, or
    // with one that needs no fuel, the row is left out.
    if (ship && ship->needsFuel())
        rows.emplace_back(Icon::POWER,
                          QuestGenerator::FormatText(TranslationHandler::Translate("action_refuel"), {"0"}),
                          [this] { Refuel(); }, nullptr, false, false);
    return list;
}

void MansionProcessor::BuildMansion() {
    StoryPanel::AfterClosing([] {
        if (StorySceneActions* scene = StorySceneActions::Active()) scene->StartMansionPlanning();
    });
}

void MansionProcessor::ShowBuildMansionTooltip() {
    ExplainAction(TranslationHandler::Translate("build_mansion"), TranslationHandler::Translate("build_mansion_desc"));
}

void MansionProcessor::UpgradeMansion() {
    // Copied to a local so that the lambda holds the record instead of this, and does not need the
    // processor when it runs.
    MansionTileStruct* mansion = mansionTile;
    StoryPanel::AfterClosing([mansion] {
        if (!mansion) return;
        // Priced before the part is added.
        if (!StoryPanel::TryPay(getStepCosts(mansion->partsBought))) {
            StoryPanel::Notice("cant_afford_mansion_expansion");
            return;
        }
        // Reached only once paid. The record changes first, then the scene's border widens by 32,
        // then the message goes out, so a listener finds the mansion already expanded. With no
        // active scene, the expansion and the message still go through.
        mansion->LevelUp();
        if (StorySceneActions* scene = StorySceneActions::Active()) scene->WidenRightScrollBorder(BORDER_PER_PART);
        ObserverEngine::instance()->SendGameMessage(UPDATES_CHANNEL, ObserverEngine::ObserverMessage(EXPANDED_KEY));
    });
}

void MansionProcessor::ShowMansionUpgradeCostTooltip() {
    if (!mansionTile) return;
    // Uses the same function and the same partsBought as the purchase, so the hint and the amount
    // charged agree.
    StoryPanel::CostHint(TranslationHandler::Translate(IslandTileStruct::MANSION_IDENTIFICATOR),
                         TranslationHandler::Translate("expand_mansion_grounds"), getStepCosts(mansionTile->partsBought));
}

void MansionProcessor::StartExchange() {
    MansionTileStruct* mansion = mansionTile;
    StoryPanel::AfterClosing([mansion] {
        // Fetched inside the callback, because the active scene at that moment is the one that has
        // to open the storage.
        StorySceneActions* scene = StorySceneActions::Active();
        if (scene && mansion) scene->OpenStorage(mansion->inventory, 0);
    });
}

// Unlike UpgradeMansion, this acts at once and closes the panel last. A missing ship skips the
// refill and a missing scene skips the effect, but the panel closes either way.
void MansionProcessor::Refuel() {
    if (ShipData* ship = StoryPanel::Ship()) ship->TotalRefill();
    if (StorySceneActions* scene = StorySceneActions::Active())
        scene->PlayRefuelEffect(IslandTileStruct::MANSION_IDENTIFICATOR, FUEL_ICONS);
    StoryPanel::CloseNoCallback();
}

void MansionProcessor::Upgrade() { StoryPanel::CloseNoCallback(); }

engine::GameObject* MansionProcessor::getDescriptor() {
    // A record of another class has no inventory to list, so there is no card for it.
    if (!mansionTile) return nullptr;
    return cardTemplate.Fill<StorageInfoDisplay>([&](StorageInfoDisplay& card) {
        card.Init(mansionTile->inventory, TranslationHandler::Translate(IslandTileStruct::MANSION_IDENTIFICATOR));
    });
}

}  // namespace velmora
