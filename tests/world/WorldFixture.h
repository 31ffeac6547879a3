#pragma once
// A small running world for tests: a goods catalogue, a session whose map is the active one and
// listens on the bus, a recorder of island news, and helpers to put islands and records on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameSession.h"
#include "core/GameSkills.h"
#include "core/InGameTimer.h"
#include "core/ResourceLoader.h"
#include "engine/platform/Random.h"
#include "tests/core/BusRecorder.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/StorageTileStruct.h"

namespace velmora::testing {

inline std::vector<ResourceLoader::Resource> TestGoods() {
    std::vector<ResourceLoader::Resource> goods;
    for (const char* key : {"res_wood", "res_stone", "res_iron", "res_gem", "res_sand", "res_apple", "res_spices",
                            "res_tea", "res_wheat", "res_lumber", "res_brick", "res_glass", "res_bottle",
                            "res_apple_juice", "res_medicine", "res_iron_ingot", "res_gear", "res_flour",
                            "res_bread", "res_dyes"}) {
        goods.push_back({key, key, 20, 10, ""});
    }
    return goods;
}

class WorldTest : public ::testing::Test {
protected:
    WorldTest() : catalogue(TestGoods()) {
        engine::Random::Seed(1234);
        session.currentMap = std::make_unique<GameMap>(4, 4, GameMap::MapSettings{});
        map = static_cast<GameMap*>(session.currentMap.get());
        ActiveSession::Set(&session);
        map->ConnectToTimeEvents();
    }
    ~WorldTest() override { ActiveSession::Set(nullptr); }

    IslandMapStruct& AddIsland(IslandMapStruct::Ownership owner = IslandMapStruct::Ownership::ByPlayer,
                               IslandMapStruct::IslandType type = IslandMapStruct::IslandType::None,
                               engine::Vector2 pos = {100.f, 100.f}) {
        const int32_t id = static_cast<int32_t>(map->islands.size());
        map->AddIsland(std::make_unique<IslandMapStruct>(pos, id, type, owner));
        return *map->islands.back();
    }

    template <class T, class... Args>
    T& AddRecord(IslandMapStruct& island, const char* key, int32_t level, Args&&... args) {
        auto record = std::make_unique<T>(key, level, island.islandId, std::forward<Args>(args)...);
        T& ref = *record;
        island.AddTile(std::move(record));
        return ref;
    }

    // A record with all its workers in place.
    template <class T>
    T& AddManned(IslandMapStruct& island, const char* key, int32_t level) {
        T& record = AddRecord<T>(island, key, level);
        record.peopleAssigned = record.peopleToOperate;
        return record;
    }

    StorageTileStruct& AddStorage(IslandMapStruct& island) {
        return AddRecord<StorageTileStruct>(island, IslandTileStruct::STORAGE_IDENTIFICATOR, 0);
    }

    // Sets a captain skill to level 1 with an effect that always passes (100) or never does (0);
    // either way the test still draws.
    void SetSkill(int32_t id, int32_t effectPercent) {
        UnlockableSkill* skill = session.captain.gameSkills.GetSkillById(id);
        ASSERT_NE(skill, nullptr);
        skill->level = 1;
        skill->levelEffects = {effectPercent};
    }

    void SendDay(int32_t day) { SendClock(InGameTimer::NEW_DAY_MESSAGE, day); }
    void SendClock(const char* key, int32_t value) {
        ObserverEngine::ObserverMessage message(key);
        message.Set(InGameTimer::TIME_VALUE_KEY, value);
        ObserverEngine::instance()->SendGameMessage(InGameTimer::TIMER_CHANNEL, message);
    }

    ResourceLoader catalogue;
    GameSession session;
    GameMap* map = nullptr;
    BusRecorder bus{IslandTileStruct::ISLAND_CHANNEL};
};

}  // namespace velmora::testing
