// A day and a month of world ticks on the largest map a new game can have (16 x 16 cells, one
// island each), every island owned and fully built: storage, raw producers, watered gardens,
// workshops, inn, bank, house, market and a countdown building.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/AlchemistTileStruct.h"
#include "world/records/AppleGathererTileStruct.h"
#include "world/records/BankTileStruct.h"
#include "world/records/CarrotTileStruct.h"
#include "world/records/ForgeTileStruct.h"
#include "world/records/HouseTileStruct.h"
#include "world/records/InnTileStruct.h"
#include "world/records/IronQuarryTileStruct.h"
#include "world/records/LumberMillTileStruct.h"
#include "world/records/LumberjackTileStruct.h"
#include "world/records/MarketTileStruct.h"
#include "world/records/OvenTileStruct.h"
#include "world/records/SandMineTileStruct.h"
#include "world/records/StoneQuarryTileStruct.h"
#include "world/records/StorageTileStruct.h"
#include "world/records/TeaGathererTileStruct.h"
#include "world/records/ToolWorkshopTileStruct.h"
#include "world/records/WaterTowerTileStruct.h"
#include "world/records/WheatFarmTileStruct.h"
#include "world/records/WindmillTileStruct.h"

namespace {

using namespace velmora;

// Sixteen cells each way give 256 islands, and the twenty Build calls in BuildIsland make 5,120
// built records to tick.
constexpr int32_t MAP_SIZE = 16;

// The catalogue the world runs on. The key fills the first two fields of each entry and the
// numbers are the same for all, so no good differs from another in anything but its key.
std::vector<ResourceLoader::Resource> Goods() {
    std::vector<ResourceLoader::Resource> goods;
    for (const char* key : {"res_wood", "res_stone", "res_iron", "res_gem", "res_sand", "res_apple", "res_spices",
                            "res_tea", "res_wheat", "res_lumber", "res_brick", "res_glass", "res_bottle",
                            "res_apple_juice", "res_medicine", "res_iron_ingot", "res_gear", "res_flour", "res_bread",
                            "res_dyes"})
        goods.push_back({key, key, 30, 10, ""});
    return goods;
}

// Makes a record at level 2, staffs it in full and hands it to the island. Extra arguments go to
// the record's constructor after the key, the level and the island id.
template <class T, class... Args>
T& Build(IslandMapStruct& island, const char* key, Args&&... args) {
    auto record = std::make_unique<T>(key, 2, island.islandId, std::forward<Args>(args)...);
    // Full staffing, so no building runs below strength for want of people.
    record->peopleAssigned = record->peopleToOperate;
    // Taken before the move, which leaves the pointer empty. The record itself stays where it is
    // on the heap, so the reference holds while the island keeps it.
    T& ref = *record;
    island.AddTile(std::move(record));
    return ref;
}

// Owns everything a tick needs and makes its session the active one for as long as it lives, so
// only one should exist at a time.
class BuiltWorld {
public:
    BuiltWorld() : catalogue(Goods()) {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        // A fixed seed starts each world from the same random sequence, which keeps runs
        // comparable.
        engine::Random::Seed(42);
        session.currentMap = std::make_unique<GameMap>(MAP_SIZE, MAP_SIZE, GameMap::MapSettings{});
        // The session owns the map; this typed pointer only saves casting at each use.
        map = static_cast<GameMap*>(session.currentMap.get());
        ActiveSession::Set(&session);
        for (int32_t x = 0; x < MAP_SIZE; ++x) {
            for (int32_t y = 0; y < MAP_SIZE; ++y) {
                // The id is the number of islands added so far, so ids run in column order: x = 1,
                // y = 2 gives 16 + 2 = 18.
                const int32_t id = static_cast<int32_t>(map->islands.size());
                auto island = std::make_unique<IslandMapStruct>(
                    engine::Vector2(x * 198.f + 99.f, y * 198.f + 99.f), id, IslandMapStruct::IslandType::City,
                    IslandMapStruct::Ownership::ByPlayer);
                BuildIsland(*island);
                map->AddIsland(std::move(island));
            }
        }
        map->ConnectToTimeEvents();
    }
    // Runs before the members are destroyed, so the active session never points at one that is
    // gone.
    ~BuiltWorld() { ActiveSession::Set(nullptr); }

    void BuildIsland(IslandMapStruct& island) {
        StorageTileStruct& storage = Build<StorageTileStruct>(island, "velmora_storage");
        storage.Upgrade();  // 10 slots at level 3
        storages.push_back(&storage);
        // Reset empties only the storages, so this water, the inn's stocks, the bank's investment
        // and the carrot's countdown carry on from one iteration to the next.
        Build<WaterTowerTileStruct>(island, "velmora_watertower").waterLeft = 1000000;
        Build<LumberjackTileStruct>(island, "velmora_lumberjack");
        Build<StoneQuarryTileStruct>(island, "velmora_stone_quarry");
        Build<IronQuarryTileStruct>(island, "velmora_iron_quarry");
        Build<SandMineTileStruct>(island, "velmora_sand_digging");
        Build<WheatFarmTileStruct>(island, "velmora_wheat_farm");
        Build<AppleGathererTileStruct>(island, "velmora_apple_garden");
        Build<TeaGathererTileStruct>(island, "velmora_tea_gatherer");
        Build<LumberMillTileStruct>(island, "velmora_lumbermill");
        Build<OvenTileStruct>(island, "velmora_oven");
        Build<WindmillTileStruct>(island, "velmora_windmill");
        Build<ForgeTileStruct>(island, "velmora_forge");
        Build<ToolWorkshopTileStruct>(island, "velmora_tool_workshop");
        Build<AlchemistTileStruct>(island, "velmora_alchemist");
        auto& inn = Build<InnTileStruct>(island, "velmora_inn");
        inn.breadStored = 20;
        inn.juiceStored = 20;
        Build<BankTileStruct>(island, "velmora_bank").investment = 5000.0;
        Build<HouseTileStruct>(island, "velmora_house", uint8_t{5}, 1, false);
        Build<MarketTileStruct>(island, "velmora_market");
        Build<CarrotTileStruct>(island, "velmora_carrot").daysLeft = 3;
    }

    // Storages emptied so every day does its full work rather than hitting full stores.
    void Reset() {
        for (StorageTileStruct* storage : storages) storage->inventory.Clear();
    }

    size_t RecordCount() const {
        size_t n = 0;
        for (const auto& island : map->islands) n += island->tiles.size();
        return n;
    }

    // Declared before the session, so it is destroyed after it.
    ResourceLoader catalogue;
    GameSession session;
    GameMap* map = nullptr;
    // Pointers into records the islands own, gathered in BuildIsland for Reset.
    std::vector<StorageTileStruct*> storages;
};

// The world is built before the loop, so its cost stays out of the figures.
void BM_WorldDayTick(benchmark::State& state) {
    BuiltWorld world;
    int32_t day = 0;
    for (auto _ : state) {
        // Emptying 256 storages is preparation, so the clock stops for it.
        state.PauseTiming();
        world.Reset();
        state.ResumeTiming();
        world.map->NewDay(day);
        // Days go 0, 1, 2, 3, 4 and back to 0.
        day = (day + 1) % 5;
    }
    state.counters["islands"] = static_cast<double>(world.map->islands.size());
    state.counters["records"] = static_cast<double>(world.RecordCount());
}
BENCHMARK(BM_WorldDayTick)->Unit(benchmark::kMillisecond);

// A month: twenty days and the month's own tick, as the clock sends them.
void BM_WorldMonthTick(benchmark::State& state) {
    // Unlike the day benchmark, storages are emptied once per month, so they fill up over its
    // twenty days.
    BuiltWorld world;
    for (auto _ : state) {
        state.PauseTiming();
        world.Reset();
        state.ResumeTiming();
        // Twenty days count 0 to 4 four times over, and the month's tick follows the last of them.
        for (int32_t day = 0; day < 20; ++day) world.map->NewDay(day % 5);
        world.map->NewMonth(1);
    }
    state.counters["records"] = static_cast<double>(world.RecordCount());
}
BENCHMARK(BM_WorldMonthTick)->Unit(benchmark::kMillisecond);

}  // namespace
