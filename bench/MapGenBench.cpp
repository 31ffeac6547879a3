// Generating a new map of every size and goal the new-game setup offers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "core/ResourceLoader.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "world/GameMap.h"
#include "world/MapGenerator.h"
#include "world/goals/BuildLighthouseWincondition.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/goals/MultipleConditions.h"
#include "world/goals/SupplyInnsCondition.h"
#include "world/goals/Wincondition.h"

namespace {

using MakeGoal = std::function<std::shared_ptr<velmora::Wincondition>()>;

void Generate(benchmark::State& state, int32_t size, const MakeGoal& makeGoal) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    // Trade posts stock from the goods catalogue, as in the game.
    velmora::ResourceLoader catalogue(
        velmora::ResourceLoader::ReadCatalogueFile(velmora::ResourceLoader::DefaultCataloguePath()));
    engine::Random::Seed(7);
    size_t islands = 0;
    for (auto _ : state) {
        velmora::GameMap::MapSettings settings;
        settings.wincondition = makeGoal ? makeGoal() : nullptr;
        auto map = velmora::MapGenerator::Generate(size, size, std::move(settings));
        islands = map->islands.size();
        benchmark::DoNotOptimize(map);
    }
    state.counters["islands"] = static_cast<double>(islands);
}

// A fresh slot's placeholder: six by six without a goal.
void BM_MapPlaceholder(benchmark::State& state) { Generate(state, 6, {}); }
BENCHMARK(BM_MapPlaceholder)->Unit(benchmark::kMicrosecond);

// Sandbox maps of each offered size.
void BM_MapSandbox(benchmark::State& state) {
    Generate(state, static_cast<int32_t>(state.range(0)),
             [] { return std::make_shared<velmora::Wincondition>(velmora::Wincondition::NONE, 0, true); });
}
BENCHMARK(BM_MapSandbox)->Arg(6)->Arg(8)->Arg(12)->Arg(16)->Unit(benchmark::kMicrosecond);

// The single goals, all eight by eight.
void BM_MapGetRich(benchmark::State& state) {
    Generate(state, 8, [] { return std::make_shared<velmora::GatherGoldWincondition>(4000, true); });
}
void BM_MapFeedTheMonster(benchmark::State& state) {
    Generate(state, 8, [] { return std::make_shared<velmora::FeedTheMonsterCondition>(350, true); });
}
void BM_MapLighthouse(benchmark::State& state) {
    Generate(state, 8, [] { return std::make_shared<velmora::BuildLighthouseWincondition>(5, true); });
}
void BM_MapSupplyInns(benchmark::State& state) {
    Generate(state, 8, [] { return std::make_shared<velmora::SupplyInnsCondition>(5, true); });
}
BENCHMARK(BM_MapGetRich)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapFeedTheMonster)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapLighthouse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapSupplyInns)->Unit(benchmark::kMicrosecond);

// The story campaign, ten by ten with its story islands.
void BM_MapCampaign(benchmark::State& state) {
    Generate(state, 10, [] { return std::make_shared<velmora::MultipleConditions>(4); });
}
BENCHMARK(BM_MapCampaign)->Unit(benchmark::kMicrosecond);

}  // namespace
