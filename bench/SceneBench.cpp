// A frame of the scene loop on the null backend with many components that do nothing, to see
// what the loop itself costs.
#include <benchmark/benchmark.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessHost.h"

namespace {

class Idle : public engine::Component {
protected:
    void Update() override { benchmark::ClobberMemory(); }
};

void BM_FrameOfIdleComponents(benchmark::State& state) {
    engine::HeadlessHost host;
    const auto count = static_cast<int>(state.range(0));
    // A hundred parents of a hundred children each, like a busy scene.
    for (int p = 0; p < count / 100; ++p) {
        auto* parent = engine::GameObject::Create("Parent");
        for (int c = 0; c < 100; ++c) engine::GameObject::Create("Child", parent)->AddComponent<Idle>();
    }
    host.Step(1);  // the Start calls
    for (auto _ : state) host.Step(1);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
