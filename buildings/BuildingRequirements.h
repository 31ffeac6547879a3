#pragma once
// One row of the build table: where a building may stand, what it needs first, what it costs and
// how far it can be upgraded. The whole table is POSSIBLE_BUILDINGS, in the order the build menu
// lists the buildings.
#include <cstdint>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/ResourceCostHint.h"
#include "world/IslandMapStruct.h"

namespace velmora {

class GameSession;
class Profile;

class BuildingRequirements {
public:
    using Cost = ResourceCostHint::ResourceCostRecord;

    // Why a row can or cannot be built on the current island.
    class CheckResult {
    public:
        enum class reasonType : int32_t {
            OK = 0,
            WRONG_ISLAND_TYPE = 1,
            REQUIRED_BUILDING_MISSING = 2,
            QUEST_FLAG_MISSING = 3,
            ALREADY_PRESENT = 4,
        };
        CheckResult() = default;
        CheckResult(std::string message, reasonType reason) : message(std::move(message)), reason(reason) {}
        bool operator==(const CheckResult&) const = default;

        std::string message;  // the missing building's key with REQUIRED_BUILDING_MISSING, else empty
        reasonType reason = reasonType::OK;
    };

    static constexpr const char* LUMBERMILL_QUEST_FLAG = "lumbermill_unlocked";

    BuildingRequirements(std::string key, IslandMapStruct::IslandType islandType, std::string requiredBuilding,
                         std::string flag, bool unique, std::vector<Cost> costs, int32_t maxLevel);
    BuildingRequirements(std::string key, std::vector<IslandMapStruct::IslandType> islandTypes,
                         std::vector<std::string> requiredBuildingKeys, std::string flag, bool unique,
                         std::vector<Cost> costs, int32_t maxLevel);

    // This row tested on the island the player is at, first failing rule first.
    CheckResult Check(const Profile& p) const;
    CheckResult Check(const GameSession& session) const;
    // The price of an upgrade given the record's level + 1 and the captain's upgrade-efficiency
    // fraction: each line is (int)((1 - discount) * ((level + 1) * amount)), in single precision.
    std::vector<Cost> getUpgradeCost(int32_t level, float discount) const;

    // The build table; built on first use and never changed.
    static const OrderedMap<std::string, BuildingRequirements>& POSSIBLE_BUILDINGS();
    // The row of a key, nullptr when the key cannot be built.
    static const BuildingRequirements* Find(const std::string& key);

    // The price of raising a record one level with the active captain's skill, as the option
    // panel and the sea map show it; empty for a key outside the table.
    static std::vector<Cost> NextUpgradeCost(const IslandTileStruct& record, const GameSession& session);

    std::vector<IslandMapStruct::IslandType> requiredIslandTypes;
    std::vector<std::string> requiredBuildings;
    std::string required_flag;
    std::string building_key;
    bool unique = false;
    std::vector<Cost> costs;
    int32_t maxLevel = 0;
};

}  // namespace velmora
