#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/tween/TweenManager.h"

// One frame of 10,000 running float tweens, about what a busy screen of fades and slides holds
// many times over. The tweens are long enough never to finish during the run.
static void BM_TweenUpdate10000(benchmark::State& state) {
    engine::TweenManager::KillAll();
    engine::TweenManager::Update(0, 0);
    std::vector<float> values(10000, 0.0f);
    auto token = std::make_shared<int>(0);
    for (size_t i = 0; i < values.size(); ++i) {
        float* v = &values[i];
        engine::TweenManager::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1e9f)
            .SetEase(i % 2 ? engine::Ease::OutQuad : engine::Ease::Smoothstep)
            .SetTarget(v)
            .SetLifetime(token);
    }
    engine::TweenManager::Update(0, 0);  // move them from the pending list
    for (auto _ : state) {
        engine::TweenManager::Update(0.016f, 0.016f);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = static_cast<double>(engine::TweenManager::ActiveCount());
    engine::TweenManager::KillAll();
    engine::TweenManager::Update(0, 0);
}
BENCHMARK(BM_TweenUpdate10000)->Unit(benchmark::kMicrosecond);
