/*
 * Holds the build table and answers two questions about its rows: may this building go up on the
 * player's island, and what does the next upgrade cost. MakeTable fills the table once, and
 * POSSIBLE_BUILDINGS keeps it for Find and other readers. Check takes the island from the
 * session's map and id, then tests the row's rules one after another and stops at the first that
 * fails. NextUpgradeCost joins a building record, its row and the captain's skill, and leaves the
 * arithmetic to getUpgradeCost. Rows are only read after the table is built.
 */
#include "buildings/BuildingRequirements.h"

#include <algorithm>

#include "core/GameSession.h"
#include "core/GameSkills.h"
#include "core/Profile.h"
#include "world/GameMap.h"

namespace velmora {

namespace {

using Type = IslandMapStruct::IslandType;
using Cost = BuildingRequirements::Cost;
using Reason = BuildingRequirements::CheckResult::reasonType;

Cost Gold(int32_t amount) { return {amount, Cost::resType::resource, ResourceCostHint::RESOURCE_GOLD_ID}; }
Cost Goods(int32_t amount, const char* key) { return {amount, Cost::resType::item, key}; }

// In each row the last number is maxLevel and the bool before the costs is unique. Amounts are
// base amounts, which getUpgradeCost multiplies by level.
OrderedMap<std::string, BuildingRequirements> MakeTable() {
    const std::string storage = IslandTileStruct::STORAGE_IDENTIFICATOR;
    OrderedMap<std::string, BuildingRequirements> table;
    auto add = [&](BuildingRequirements row) {
        // The key is copied first because the next line moves the row away; passing
        // row.building_key itself would give Set a reference into the object being moved from.
        const std::string key = row.building_key;
        table.Set(key, std::move(row));
    };
    add({IslandTileStruct::STORAGE_IDENTIFICATOR, Type::None, "", "", true, {Gold(50), Goods(2, "res_wood")}, 6});
    add({IslandTileStruct::LUMBERJACK_IDENTIFICATOR, Type::Forest, storage, "", true,
         {Goods(5, "res_wood"), Goods(2, "res_stone")}, 4});
    add({IslandTileStruct::SAND_MINE_IDENTIFICATOR, Type::Sand, storage, "", true,
         {Gold(200), Goods(3, "res_wood"), Goods(3, "res_stone")}, 4});
    add({IslandTileStruct::STONE_QUARRY_IDENTIFICATOR, Type::StoneMine, storage, "", true,
         {Gold(75), Goods(3, "res_wood")}, 4});
    add({IslandTileStruct::APPLE_GATHERER_IDENTIFICATOR, Type::Apples, storage, "", true,
         {Gold(150), Goods(5, "res_wood")}, 4});
    add({IslandTileStruct::GEM_QUARRY_IDENTIFICATOR, Type::GemMine, storage, "", true,
         {Gold(1000), Goods(5, "res_brick"), Goods(5, "res_iron")}, 4});
    add({IslandTileStruct::IRON_QUARRY_IDENTIFICATOR, Type::IronMine, storage, "", true,
         {Gold(350), Goods(3, "res_brick"), Goods(3, "res_lumber")}, 4});
    // Not unique, like the oven and the forge below, so Check lets several stand on one island.
    // Its prerequisite is the lumberjack rather than the storage.
    add({IslandTileStruct::LUMBERMILL_IDENTIFICATOR, Type::Forest, IslandTileStruct::LUMBERJACK_IDENTIFICATOR, "",
         false, {Goods(10, "res_wood"), Goods(5, "res_stone")}, 4});
    add({IslandTileStruct::OVEN_IDENTIFICATOR, Type::None, storage, "", false,
         {Goods(15, "res_wood"), Goods(15, "res_stone")}, 4});
    add({IslandTileStruct::FORGE_IDENTIFICATOR, Type::None, storage, "", false,
         {Goods(5, "res_brick"), Goods(3, "res_iron")}, 4});
    add({IslandTileStruct::FUEL_DEPOT_IDENTIFICATOR, Type::None, "", "HR", true,
         {Gold(350), Goods(2, "res_iron_ingot"), Goods(2, "res_battery")}, 0});
    add({IslandTileStruct::TOOL_WORKSHOP_IDENTIFICATOR, Type::None, storage, "", true,
         {Goods(10, "res_brick"), Goods(20, "res_lumber"), Goods(5, "res_iron_ingot")}, 4});
    add({IslandTileStruct::ALCHEMIST_IDENTIFICATOR, Type::None, storage, "", true,
         {Goods(16, "res_glass"), Goods(8, "res_brick"), Goods(8, "res_lumber")}, 4});
    add({IslandTileStruct::CARAVAN_OFFICE_IDENTIFICATOR, Type::None, IslandTileStruct::FUEL_DEPOT_IDENTIFICATOR, "LR",
         true, {Gold(2000), Goods(20, "res_brick"), Goods(20, "res_lumber")}, 2});
    add({IslandTileStruct::WHEAT_FARM_IDENTIFICATOR, Type::Wheat, storage, "", true,
         {Gold(300), Goods(5, "res_wood"), Goods(5, "res_stone")}, 4});
    add({IslandTileStruct::WINDMILL_IDENTIFICATOR, Type::None, storage, "", true,
         {Gold(250), Goods(10, "res_lumber"), Goods(10, "res_brick")}, 4});
    add({IslandTileStruct::TEA_GATHERER_IDENTIFICATOR, Type::Tea, storage, "", true,
         {Goods(10, "res_sand"), Goods(4, "res_brick")}, 4});
    add({IslandTileStruct::SPICE_GATHERER_IDENTIFICATOR, Type::Spices, storage, "", true,
         {Goods(10, "res_sand"), Goods(4, "res_brick")}, 4});
    // Paired by position: a tower on a tea island needs the tea gatherer, and so on.
    add({IslandTileStruct::WATER_TOWER_IDENTIFICATOR,
         std::vector<Type>{Type::Wheat, Type::Tea, Type::Spices, Type::Apples},
         std::vector<std::string>{IslandTileStruct::WHEAT_FARM_IDENTIFICATOR, IslandTileStruct::TEA_GATHERER_IDENTIFICATOR,
                                  IslandTileStruct::SPICE_GATHERER_IDENTIFICATOR,
                                  IslandTileStruct::APPLE_GATHERER_IDENTIFICATOR},
         "", true, {Goods(20, "res_lumber"), Goods(20, "res_brick")}, 1});
    return table;
}

}  // namespace

// Wraps the single type and building into one-element lists, so Check handles only the list form.
// A row without a prerequisite therefore holds a list with one empty string, not an empty list.
BuildingRequirements::BuildingRequirements(std::string key, IslandMapStruct::IslandType islandType,
                                           std::string requiredBuilding, std::string flag, bool unique,
                                           std::vector<Cost> costs, int32_t maxLevel)
    : BuildingRequirements(std::move(key), std::vector<IslandMapStruct::IslandType>{islandType},
                           std::vector<std::string>{std::move(requiredBuilding)}, std::move(flag), unique,
                           std::move(costs), maxLevel) {}

BuildingRequirements::BuildingRequirements(std::string key, std::vector<IslandMapStruct::IslandType> islandTypes,
                                           std::vector<std::string> requiredBuildingKeys, std::string flag,
                                           bool unique, std::vector<Cost> costs, int32_t maxLevel)
    : requiredIslandTypes(std::move(islandTypes)),
      requiredBuildings(std::move(requiredBuildingKeys)),
      required_flag(std::move(flag)),
      building_key(std::move(key)),
      unique(unique),
      costs(std::move(costs)),
      maxLevel(maxLevel) {}

// The table is constant and lives until the program ends, so pointers from Find can be kept.
// Building it inside the function also spares other static initialisers from depending on the
// order in which source files start up.
const OrderedMap<std::string, BuildingRequirements>& BuildingRequirements::POSSIBLE_BUILDINGS() {
    static const OrderedMap<std::string, BuildingRequirements> table = MakeTable();
    return table;
}

const BuildingRequirements* BuildingRequirements::Find(const std::string& key) {
    return POSSIBLE_BUILDINGS().Find(key);
}

// Having no active session gives the same answer as having no island.
BuildingRequirements::CheckResult BuildingRequirements::Check(const Profile& p) const {
    if (!p.activeSession) return {"", Reason::WRONG_ISLAND_TYPE};
    return Check(*p.activeSession);
}

BuildingRequirements::CheckResult BuildingRequirements::Check(const GameSession& session) const {
    // The cast gives null both for a missing map and for a map of another kind, so either case
    // ends at the island check below.
    const auto* map = dynamic_cast<const GameMap*>(session.currentMap.get());
    const IslandMapStruct* island = map ? map->GetIslandWithId(session.islandId) : nullptr;
    // No island to build on is never a place the row fits.
    if (!island) return {"", Reason::WRONG_ISLAND_TYPE};

    const auto& types = requiredIslandTypes;
    // Type::None in a row means any island will do; it is a wildcard in the row, not a type the
    // island must have.
    const bool anyType = std::find(types.begin(), types.end(), Type::None) != types.end();
    const auto typeAt = std::find(types.begin(), types.end(), island->islandType);
    if (!anyType && typeAt == types.end()) return {"", Reason::WRONG_ISLAND_TYPE};
    // The order decides which reason the player sees: a second lumberjack on an island without
    // storage reports ALREADY_PRESENT, not the missing storage.
    if (!required_flag.empty() && !session.hasFlag(required_flag)) return {"", Reason::QUEST_FLAG_MISSING};
    if (unique && island->HasTile(building_key)) return {"", Reason::ALREADY_PRESENT};
    if (std::find(requiredBuildings.begin(), requiredBuildings.end(), "") != requiredBuildings.end())
        return {"", Reason::OK};
    // One standing building from the list is enough, whatever the island's type; the pairing by
    // position only selects the key reported below.
    for (const auto& key : requiredBuildings)
        if (island->HasTile(key)) return {"", Reason::OK};
    // Accepts a row with no prerequisites at all, and guarantees that index 0 exists for the lines
    // below.
    if (requiredBuildings.empty()) return {"", Reason::OK};

    // Names the building paired with the island's type: a water tower on a tea island has position
    // 1, the tea gatherer. A wildcard row such as the oven finds no matching type on a forest
    // island, so position falls back to 0 and the storage is reported.
    size_t position = static_cast<size_t>(typeAt - types.begin());
    if (typeAt == types.end() || position >= requiredBuildings.size()) position = 0;
    return {requiredBuildings[position], Reason::REQUIRED_BUILDING_MISSING};
}

// The discount is a fraction, 0 for full price and 1 for free; a larger one would turn the amounts
// negative.
std::vector<Cost> BuildingRequirements::getUpgradeCost(int32_t level, float discount) const {
    std::vector<Cost> result;
    result.reserve(costs.size());
    for (const Cost& line : costs) {
        const float scaled = static_cast<float>((level + 1) * line.amount);
        const float amount = (1.f - discount) * scaled;
        // The cast drops the fraction, so prices round down: 5 wood at level 1 with discount 0.25
        // is 0.75 * 10 = 7.5, charged as 7.
        result.emplace_back(static_cast<int32_t>(amount), line.rType, line.id);
    }
    return result;
}

// maxLevel is not consulted, so a record already at its top level still gets a price.
std::vector<Cost> BuildingRequirements::NextUpgradeCost(const IslandTileStruct& record, const GameSession& session) {
    const BuildingRequirements* row = Find(record.buildingType);
    if (!row) return {};
    const UnlockableSkill* skill = session.captain.gameSkills.GetSkillById(GameSkills::UPGRADE_EFFICIENCY_SKILL_ID);
    // Without the skill the full price applies.
    const float discount = skill ? skill->getPercentageBasedOnLevelEffects() : 0.f;
    // One is added here and another in getUpgradeCost, so a level 0 storage pays twice its base
    // amounts: 100 gold and 4 wood.
    return row->getUpgradeCost(record.buildingLevel + 1, discount);
}

}  // namespace velmora
