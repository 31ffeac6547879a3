#pragma once
// What a game session's own rules need to know of its world map. The world's map class
// implements this; the session owns the map through it and never needs the world's headers,
// so the session and its rules are built and tested on their own.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/BinaryWriter.h"

namespace velmora {

class ShipData;
class Wincondition;

class SessionMap {
public:
    // Goal types the session asks about (the save numbers of the goal types).
    static constexpr int32_t GOAL_NONE = 0;
    static constexpr int32_t GOAL_BUILD_A_LIGHTHOUSE = 4;
    static constexpr int32_t GOAL_SUPPLY_INNS = 7;
    static constexpr int32_t GOAL_STORY_CAMPAIGN_MULTIPLE = 8;
    static constexpr int32_t NO_GOAL = -1;

    struct GoalState {
        bool revealed = false;
        bool triggered = false;
        int32_t targetIslandId = -1;
    };

    // An island the player owns, reduced to what the weekly upkeep charges for.
    struct OwnedIsland {
        int32_t workersAssigned = 0;                      // over all its building records
        std::vector<const ShipData*> caravanOfficeShips;  // ships berthed at its caravan offices
    };

    // The shipwreck island's first record (status and chicken stage numbers as the record saves them).
    struct ShipwreckState {
        int16_t status = 0;
        int16_t chickenStage = 0;
    };

    virtual ~SessionMap() = default;

    virtual void Save(engine::BinaryWriter& writer) const = 0;

    // -1 when the map has no capital.
    virtual int32_t GetCapitalIslandId() const = 0;
    // False when no island has that id.
    virtual bool GetIslandMapPosition(int32_t islandId, float& x, float& y) const = 0;
    virtual std::string GetIslandName(int32_t islandId) const = 0;
    virtual int32_t GetVisitedIslandCount() const = 0;
    // Whether any island that has a building with this key belongs to the player.
    virtual bool PlayerOwnsIslandWithBuilding(const std::string& buildingKey) const = 0;
    virtual std::vector<OwnedIsland> GetPlayerOwnedIslands() const = 0;

    // The main goal's type, NO_GOAL for a map without one.
    virtual int32_t GetGoalType() const = 0;
    // The goal of that type: the main goal itself, or for the story campaign its first sub-goal
    // of the type; none when there is no such goal.
    virtual std::optional<GoalState> GetCondition(int32_t conditionType) const = 0;
    // The campaign's sub-goals, or the single goal, or nothing.
    virtual std::vector<Wincondition*> GetWinconditionList() = 0;
    // The goal of that type as GetCondition finds it (the campaign itself for its own type).
    virtual Wincondition* GetMajorGoal(int32_t conditionType) = 0;

    // None when the map has no shipwreck island.
    virtual std::optional<ShipwreckState> GetShipwreckState() const = 0;
    virtual void SetShipwreckStatus(int16_t status) = 0;
};

}  // namespace velmora
