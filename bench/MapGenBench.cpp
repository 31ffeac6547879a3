// Generating a new map of every size the new-game setup offers.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "world/GameMap.h"
#include "world/MapGenerator.h"

namespace {

// A sandbox or placeholder map of size x size without a goal.
void BM_GenerateMapWithoutGoal(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    const auto size = static_cast<int32_t>(state.range(0));
    engine::Random::Seed(7);
    size_t islands = 0;
    for (auto _ : state) {
        auto map = velmora::MapGenerator::Generate(size, size, velmora::GameMap::MapSettings{});
        islands = map->islands.size();
        benchmark::DoNotOptimize(map);
    }
    state.counters["islands"] = static_cast<double>(islands);
}
BENCHMARK(BM_GenerateMapWithoutGoal)->Arg(6)->Arg(8)->Arg(10)->Arg(12)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
