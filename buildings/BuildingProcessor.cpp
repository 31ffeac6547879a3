/*
 * Decides which shared rows a building may offer and carries out the scouting sweep. The validity
 * tests read the tile, the active session and the player ship's hold afresh on each call. They
 * return true without touching the row list, and on false they may append a row with the reason.
 * The panel and the scene are looked up at the moment of use, since either can be absent.
 */
#include "buildings/BuildingProcessor.h"

#include <algorithm>

#include "buildings/BuildingOptionPanel.h"
#include "buildings/BuildingRequirements.h"
#include "buildings/IslandSceneActions.h"
#include "buildings/info/InfoCardTemplate.h"
#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "world/ActiveSession.h"
#include "ui/hud/CostPanels.h"
#include "world/quests/QuestGenerator.h"

namespace velmora {

namespace {

using Icon = BuildingProcessor::BuildingOption::ICON_TYPE;

BuildingProcessor::BuildingOption TextRow(const std::string& key) {
    return {Icon::TRADE, TranslationHandler::Translate(key), nullptr, nullptr, true, false};
}

// Null when there is no session or no player ship; the pointer leads into the ship's own data, so
// it is borrowed.
const ResourceContainer* Hold(const GameSession* session) {
    const ShipData* ship = session ? session->getPlayerShip() : nullptr;
    return ship ? &ship->mainShipContainer : nullptr;
}

// Asks about a single unit, so a hold with room for one passes whatever amount is gathered later.
// Having no hold counts as having no room.
bool HoldTakesOne(const GameSession* session, const std::string& good) {
    const ResourceContainer* hold = Hold(session);
    return hold && hold->CanAddItem(good, 1, ResourceLoader::GetMaxStackSize(good));
}

}  // namespace

bool BuildingProcessor::canScout() const { return !tile->HasFlag(IslandTileStruct::GATHERING_HAPPENED_FLAG); }

bool BuildingProcessor::scoutingValidityPassed(std::vector<BuildingOption>& options,
                                               const ResourceContainer& scoutedItemContainer) {
    // The draw comes first, whatever the outcome, so the random sequence does not depend on it.
    const int32_t index = scoutedItemContainer.GetRandomItemIndex();
    const ResourceContainer::StoredItem* item = index >= 0 ? scoutedItemContainer.GetItemAt(index) : nullptr;
    // A site already gathered ends here without a reason row. The spent day is tested next, before
    // the empty site, so an empty site still shows that row on such a day.
    if (!canScout()) return false;
    const GameSession* session = ActiveSession::Get();
    if (session && session->dailyActionTaken) {
        options.emplace_back(Icon::QUEST, TranslationHandler::Translate("come_back_tomorrow"), nullptr, nullptr, false,
                             false);
        return false;
    }
    // An empty site has nothing to carry; there is nothing to explain either.
    if (!item) return false;
    if (HoldTakesOne(session, item->key)) return true;
    options.push_back(TextRow("storage_full"));
    return false;
}

bool BuildingProcessor::craftingValidityPassed(std::vector<BuildingOption>& options, const std::string& resourceName,
                                               ShipData::SHIP_ADDON addon) {
    // With one addon in the list, the tool named in a refusal is the very one asked for.
    return gatheringValiditypassed(options, resourceName, {addon});
}

bool BuildingProcessor::gatheringValiditypassed(std::vector<BuildingOption>& options, const std::string& resourceName,
                                                const std::vector<ShipData::SHIP_ADDON>& addons) {
    const GameSession* session = ActiveSession::Get();
    const ShipData* ship = session ? session->getPlayerShip() : nullptr;
    // An empty addon list is never fitted and falls through to the refusal with an empty tool
    // name. Being fitted implies a ship and so a session, which is why session is used below
    // without a null test.
    const bool fitted = ship && std::any_of(addons.begin(), addons.end(),
                                            [&](ShipData::SHIP_ADDON kind) { return ship->hasAddon(kind, false); });
    if (fitted) {
        if (session->dailyActionTaken) {
            options.push_back(TextRow("come_back_tomorrow"));
            return false;
        }
        if (HoldTakesOne(session, resourceName)) return true;
        options.push_back(TextRow("storage_full"));
        return false;
    }
    std::string toolName;
    if (!addons.empty())
        if (const auto* requirements = ShipData::GetModuleRequirements(addons.front()))
            toolName = TranslationHandler::Translate(requirements->name);
    options.emplace_back(
        Icon::TRADE, QuestGenerator::FormatText(TranslationHandler::Translate("module_missing"), {toolName}), nullptr,
        nullptr, true, false);
    return false;
}

void BuildingProcessor::StartExplorationGathering(const ResourceContainer& scoutedItemContainer) {
    BuildingOptionPanel* panel = BuildingOptionPanel::Active();
    const int32_t tileId = tile->tileId;
    // Runs after the panel has slid away, when this short-lived processor may be gone, so it
    // captures the tile id and a copy of the goods instead of this. The session is fetched and the
    // day tested again because either may have changed in between.
    auto sweep = [tileId, goods = scoutedItemContainer] {
        const GameSession* session = ActiveSession::Get();
        if (!session || session->dailyActionTaken) return;
        if (IslandSceneActions* scene = IslandSceneActions::Active())
            scene->GatherResourcesExploreIsland(tileId, 0, goods);
    };
    if (panel)
        panel->CloseMenu(sweep);
    else
        sweep();
}

void BuildingProcessor::ExplainAction(const std::string& title, const std::string& text) {
    if (BuildingOptionPanel* panel = BuildingOptionPanel::Active()) panel->ShowExplanation(title, text);
}

std::string BuildingProcessor::FormatTitle(const IslandTileStruct& island) {
    std::string title = TranslationHandler::Translate(island.buildingType);
    const BuildingRequirements* row = BuildingRequirements::Find(island.buildingType);
    // Stored levels count from 0, hence the + 1 on both sides: level 0 with maxLevel 2 reads
    // "(1/3)". A maxLevel of 1 or a building outside the table gets the bare name.
    if (row && row->maxLevel > 1)
        title += " (" + std::to_string(island.buildingLevel + 1) + "/" + std::to_string(row->maxLevel + 1) + ")";
    return title;
}

engine::GameObject* BuildingProcessor::ProductionCard(InfoCardTemplate& card) const {
    auto* display = card.Take<ProductionBuildingDisplay>();
    // The card may have no such display to give; callers must accept null.
    if (!display) return nullptr;
    display->Init(FormatTitle(*tile), tile->getGoodsProduced());
    return display->GetGameObject();
}

}  // namespace velmora
