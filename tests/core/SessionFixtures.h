#pragma once
// A small world for session tests: a map, quests and ship maker whose answers each test sets,
// with save blocks simple enough to write by hand.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SessionMap.h"
#include "core/SessionQuest.h"
#include "core/SessionWorld.h"
#include "core/ShipData.h"

namespace velmora::testing {

class TestMap : public SessionMap {
public:
    struct Island {
        std::string name;
        float x = 0.f, y = 0.f;
    };

    // The map block is a marker and the capital id, so a test can see it was read back.
    static constexpr int32_t BLOCK_MARKER = 0x4D4150;  // "PAM"

    void Save(engine::BinaryWriter& writer) const override {
        writer.WriteInt32(BLOCK_MARKER);
        writer.WriteInt32(capital);
        writer.WriteInt32(goalType);
    }
    int32_t GetCapitalIslandId() const override { return capital; }
    bool GetIslandMapPosition(int32_t id, float& x, float& y) const override {
        auto it = islands.find(id);
        if (it == islands.end()) return false;
        x = it->second.x;
        y = it->second.y;
        return true;
    }
    std::string GetIslandName(int32_t id) const override {
        auto it = islands.find(id);
        return it == islands.end() ? "" : it->second.name;
    }
    int32_t GetVisitedIslandCount() const override { return visited; }
    bool PlayerOwnsIslandWithBuilding(const std::string& key) const override {
        for (const auto& owned : ownedBuildings)
            if (owned == key) return true;
        return false;
    }
    std::vector<OwnedIsland> GetPlayerOwnedIslands() const override { return owned; }
    int32_t GetGoalType() const override { return goalType; }
    std::optional<GoalState> GetCondition(int32_t type) const override {
        auto it = goals.find(type);
        if (it == goals.end()) return std::nullopt;
        return it->second;
    }
    std::vector<Wincondition*> GetWinconditionList() override { return {}; }
    Wincondition* GetMajorGoal(int32_t) override { return nullptr; }
    std::optional<ShipwreckState> GetShipwreckState() const override { return shipwreck; }
    void SetShipwreckStatus(int16_t status) override {
        if (shipwreck) shipwreck->status = status;
    }

    int32_t capital = -1;
    std::map<int32_t, Island> islands;
    int32_t visited = 0;
    std::vector<std::string> ownedBuildings;  // keys of buildings on islands the player owns
    std::vector<OwnedIsland> owned;
    int32_t goalType = NO_GOAL;
    std::map<int32_t, GoalState> goals;
    std::optional<ShipwreckState> shipwreck;
};

// A quest of ordered steps; each step is a step type with a building key or mailbox count.
class TestQuest : public SessionQuest {
public:
    struct Step {
        int32_t type = 0;
        std::string buildingKey;
        int32_t mailboxesNeeded = 0;
        int32_t mailboxesBuilt = 0;
    };

    explicit TestQuest(int32_t type = QUEST_TYPE_MULTILAYER) : type(type) {}

    int32_t GetQuestType() const override { return type; }
    // Origin, target and special key: enough to show the session writes the block it is given.
    void Save(engine::BinaryWriter& writer) const override {
        writer.WriteInt32(originIsland);
        writer.WriteInt32(originTile);
        writer.WriteInt32(targetIsland);
        writer.WriteInt32(targetTile);
        writer.WriteString(special);
    }
    int32_t GetOriginIslandId() const override { return originIsland; }
    int32_t GetOriginTileId() const override { return originTile; }
    int32_t GetTargetIslandId() const override { return targetIsland; }
    int32_t GetTargetTileId() const override { return targetTile; }
    bool IsQuestTarget(int32_t islandId) const override { return islandId == targetIsland; }
    std::string GetSpecialIndex() const override { return special; }
    int32_t GetCurrentStepType() const override {
        return current < steps.size() ? steps[current].type : NO_STEP;
    }
    std::string GetCurrentStepBuildingKey() const override {
        return current < steps.size() ? steps[current].buildingKey : "";
    }
    std::string GetCurrentStepDescription() const override {
        if (current >= steps.size()) return "";
        return "mailboxes " + std::to_string(steps[current].mailboxesBuilt) + "/" +
               std::to_string(steps[current].mailboxesNeeded);
    }
    bool AddBuiltMailbox() override {
        if (current >= steps.size()) return false;
        Step& step = steps[current];
        return ++step.mailboxesBuilt >= step.mailboxesNeeded;
    }
    void CompleteCurrentStep() override {
        ++current;
        ++completions;
    }

    int32_t type;
    int32_t originIsland = -1, originTile = -1, targetIsland = -1, targetTile = -1;
    std::string special;
    std::vector<Step> steps;
    size_t current = 0;
    int completions = 0;
};

class TestWorld : public SessionWorld {
public:
    std::unique_ptr<SessionMap> GenerateDefaultMap() override {
        ++mapsGenerated;
        auto map = std::make_unique<TestMap>();
        map->capital = 14;
        map->islands[14] = {"Velmora", 693.f, 693.f};
        return map;
    }
    std::unique_ptr<SessionMap> ReadMap(engine::BinaryReader& reader, int32_t) override {
        if (reader.ReadInt32() != TestMap::BLOCK_MARKER) throw engine::ReadError("not a test map");
        auto map = std::make_unique<TestMap>();
        map->capital = reader.ReadInt32();
        map->goalType = reader.ReadInt32();
        if (map->goalType == SessionMap::GOAL_STORY_CAMPAIGN_MULTIPLE && lighthouseInReadMaps)
            map->goals[SessionMap::GOAL_BUILD_A_LIGHTHOUSE] = *lighthouseInReadMaps;
        return map;
    }
    std::unique_ptr<SessionQuest> ReadQuest(int32_t type, engine::BinaryReader& reader, int32_t) override {
        auto quest = std::make_unique<TestQuest>(type);
        quest->originIsland = reader.ReadInt32();
        quest->originTile = reader.ReadInt32();
        quest->targetIsland = reader.ReadInt32();
        quest->targetTile = reader.ReadInt32();
        quest->special = reader.ReadString();
        return quest;
    }
    std::unique_ptr<ShipData> GenerateShip(ShipData::SHIP_TYPE shipType) override {
        // type, hold, crew, optimal, maximum, upkeep, fuel, max fuel, use, slots, price, speed
        return std::make_unique<ShipData>(shipType, 4, 1, 3, 5, 10,
                                          20.f, 20.f, 0.5f, 2, 300, 1.f);
    }

    int mapsGenerated = 0;
    // The lighthouse goal that campaign maps read from a file hold (none when unset).
    std::optional<SessionMap::GoalState> lighthouseInReadMaps;
};

// Installs a fresh test world for the lifetime of a test and removes it afterwards.
class ScopedTestWorld {
public:
    ScopedTestWorld() {
        auto owned = std::make_unique<TestWorld>();
        world = owned.get();
        SessionWorld::Install(std::move(owned));
    }
    ~ScopedTestWorld() { SessionWorld::Install(nullptr); }
    TestWorld* world;
};

}  // namespace velmora::testing
