// Twenty caravans on fifteen-point routes over the largest map (16 x 16 cells, one island each,
// every island with a trade post, storage, inn, bazaar and water tower): one frame of caravan
// movement and point work as the sea map runs it, and one fast-forwarded day (150 frames of four
// times the frame time), with and without the world's daily tick that the clock sets off.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/GameSession.h"
#include "core/InGameTimer.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "core/ShipRoute.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "seamap/parts/CaravanAutomation.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/InnTileStruct.h"
#include "world/records/MarketTileStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"
#include "world/records/StorageTileStruct.h"
#include "world/records/TradePostTileStruct.h"
#include "world/records/WaterTowerTileStruct.h"

namespace {

using namespace velmora;
using P = ShipRoute::PointType;

constexpr int32_t MAP_SIZE = 16;
constexpr int32_t CARAVANS = 20;
constexpr int32_t ROUTE_POINTS = 15;
constexpr float FRAME = 1.f / 60.f;

// A small goods list made in code, so the benchmark does not depend on a catalogue file.
std::vector<ResourceLoader::Resource> Goods() {
    std::vector<ResourceLoader::Resource> goods;
    for (const char* key : {"res_wood", "res_stone", "res_iron", "res_sand", "res_wheat", "res_bread",
                            "res_apple_juice", "res_lumber", "res_brick", "res_glass"})
        goods.push_back({key, key, 30, 10, ""});
    return goods;
}

// The reference is taken before the move, which empties record; the object stays where it is on
// the heap, so callers can go on setting it up. T needs a constructor taking key, level and island
// id.
template <class T>
T& Build(IslandMapStruct& island, const char* key, int32_t level = 1) {
    auto record = std::make_unique<T>(key, level, island.islandId);
    T& ref = *record;
    island.AddTile(std::move(record));
    return ref;
}

// Sets up the whole game state once, outside the timed loops. It puts its own session into the
// global ActiveSession, so two of these must not be alive at the same time.
class CaravanWorld {
public:
    CaravanWorld() : catalogue(Goods()) {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        // A fixed seed gives each benchmark the same random routes, which keeps their times
        // comparable.
        engine::Random::Seed(7);
        session.currentMap = std::make_unique<GameMap>(MAP_SIZE, MAP_SIZE, GameMap::MapSettings{});
        // A typed view of the map; session.currentMap keeps ownership.
        map = static_cast<GameMap*>(session.currentMap.get());
        ActiveSession::Set(&session);
        session.resources.ChangeMoneyBy(1000000);
        session.economy.PopulateDemand(catalogue);
        for (int32_t x = 0; x < MAP_SIZE; ++x) {
            for (int32_t y = 0; y < MAP_SIZE; ++y) {
                // The id is the list size before the island is added, so id and index agree: x =
                // 1, y = 2 gives 1 * 16 + 2 = 18, at the cell centre (297, 495). The office loop
                // below relies on this to find islands by id.
                const int32_t id = static_cast<int32_t>(map->islands.size());
                auto island = std::make_unique<IslandMapStruct>(engine::Vector2(x * 198.f + 99.f, y * 198.f + 99.f), id,
                                                                IslandMapStruct::IslandType::City,
                                                                IslandMapStruct::Ownership::ByPlayer);
                BuildIsland(*island);
                map->AddIsland(std::move(island));
            }
        }
        // Two offices of ten caravans, on the first and the last island.
        for (int32_t id : {0, MAP_SIZE * MAP_SIZE - 1}) {
            auto& office = Build<ShippingOfficeTileStruct>(*map->islands[static_cast<size_t>(id)],
                                                           "velmora_caravan_office", 4);
            for (int32_t c = 0; c < CARAVANS / 2; ++c) office.AddShip(MakeCaravan(map->islands[static_cast<size_t>(id)]->mapPos));
        }
        // Listed once both offices exist, as Frame reuses this list and does not look for new
        // ones.
        offices = CaravanAutomation::ListOffices(*map);
        // A few days under way, so the caravans are spread over their routes and their work.
        for (int32_t i = 0; i < 60 * 30; ++i) Frame(FRAME);
    }
    // Clears the global pointer, which would otherwise still point at this session when the next
    // benchmark builds its own.
    ~CaravanWorld() { ActiveSession::Set(nullptr); }

    void BuildIsland(IslandMapStruct& island) {
        // Built by hand rather than through Build, because this record is made without constructor
        // arguments; its type and island id must be filled in before it is moved into the island.
        auto post = std::make_unique<TradePostTileStruct>();
        post->buildingType = "velmora_tradepost";
        post->islandId = island.islandId;
        // The numbers vary with the island id so the posts differ: island 7 gets 7 % 5 = 2 for
        // wood, 9 % 5 = 4 for stone and 2 for iron.
        post->tradeableItems = {{"res_wood", island.islandId % 5}, {"res_stone", (island.islandId + 2) % 5},
                                {"res_iron", 2}};
        post->tileItems.Add("res_wood", 30, 30);
        post->tileItems.Add("res_stone", 30, 30);
        post->tileItems.Add("res_iron", 30, 30);
        post->moneyleft = 5000;
        island.AddTile(std::move(post));
        auto& storage = Build<StorageTileStruct>(island, "velmora_storage");
        storage.inventory.Add("res_wood", 60, 30);
        Build<InnTileStruct>(island, "velmora_inn");
        Build<MarketTileStruct>(island, "velmora_market").Init();
        Build<WaterTowerTileStruct>(island, "velmora_watertower").waterLeft = 100;
    }

    ShipData MakeCaravan(engine::Vector2 at) {
        ShipData ship(ShipData::SHIP_TYPE::MEDIUM, 6, 3, 3, 3, 10, 0.f, 0.f, 0.5f, 0, 500, 40.f);
        ship.mapPosition = at;
        ship.activeCaravanRoute = std::make_unique<ShipRoute>();
        // Keeps the caravans going round, so there is still work however many iterations the
        // benchmark runs.
        ship.activeCaravanRoute->repeating = true;
        // One entry per route point. The array size would reject a sixteenth entry, but a missing
        // one would be filled silently with the enum's zero value.
        static constexpr P kTypes[ROUTE_POINTS] = {P::BUY,        P::SELL_DONT_WAIT, P::LOAD,        P::UNLOAD,
                                                   P::BUY_UP_TO,  P::SELL,           P::UNLOAD_SPECIFIC, P::WAIT,
                                                   P::TAKE_WATER, P::DELIVER_WATER,  P::LOAD_WAIT_FOR_X,
                                                   P::UNLOAD_BREAD_AND_JUICE, P::BAZAAR_SELL, P::BUY, P::UNLOAD};
        for (P type : kTypes) {
            const int32_t island = engine::Random::Range(0, MAP_SIZE * MAP_SIZE);
            std::unique_ptr<ShipRoute::RoutePoint> point;
            // The class of the point has to match its type: a wait carries a duration, trade types
            // carry an order, and the rest need just an island and a type.
            if (type == P::WAIT) {
                point = std::make_unique<ShipRoute::WaitPoint>(island, engine::Random::Range(0, 5));
            } else if (ShipRoute::RoutePoint::IsTradeType(type)) {
                // A new order for each trade point, since it is moved into that point.
                ResourceContainer order(3);
                order.Add("res_wood", 10, 30);
                order.Add("res_stone", 5, 30);
                point = std::make_unique<ShipRoute::TradeRoutePoint>(island, type, std::move(order));
            } else {
                point = std::make_unique<ShipRoute::RoutePoint>(island, type);
            }
            ship.activeCaravanRoute->routePoints.push_back(std::move(point));
        }
        return ship;
    }

    // A frame as the map window runs it: the caravans, then the clock.
    void Frame(float t) {
        // The same outcome object serves every frame, so it is emptied first to keep earlier
        // results from piling up.
        outcome.Clear();
        CaravanAutomation::Step(session, *map, offices, t, outcome);
        session.timer.Advance(t);
    }

    ResourceLoader catalogue;
    GameSession session;
    GameMap* map = nullptr;
    // Plain pointers to records the map owns. Members are destroyed in reverse order, so this list
    // goes before the session and its map.
    std::vector<ShippingOfficeTileStruct*> offices;
    CaravanAutomation::StepOutcome outcome;
};

// The world is built before the loop and so is not timed. Each iteration carries on from the state
// the last one left.
void BM_CaravanFrame(benchmark::State& state) {
    CaravanWorld world;
    for (auto _ : state) world.Frame(FRAME);
    state.counters["caravans"] = CARAVANS;
}
BENCHMARK(BM_CaravanFrame)->Unit(benchmark::kMicrosecond);

// 150 frames of four times the frame time make the ten seconds of a day.
void FastForwardDay(CaravanWorld& world) {
    for (int32_t i = 0; i < 150; ++i) world.Frame(4.f * FRAME);
}

void BM_CaravanFastForwardDay(benchmark::State& state) {
    CaravanWorld world;
    for (auto _ : state) FastForwardDay(world);
}
BENCHMARK(BM_CaravanFastForwardDay)->Unit(benchmark::kMillisecond);

void BM_CaravanFastForwardDayWithWorldTick(benchmark::State& state) {
    CaravanWorld world;
    // The one difference from the benchmark above. Connecting after the constructor leaves the
    // warm-up frames the same in both, so the gap between the two times is the cost of the daily
    // tick and what it changes.
    world.map->ConnectToTimeEvents();
    for (auto _ : state) FastForwardDay(world);
}
BENCHMARK(BM_CaravanFastForwardDayWithWorldTick)->Unit(benchmark::kMillisecond);

}  // namespace
