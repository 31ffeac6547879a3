// Frames of the game's own screenshot scenes at 1920 x 1080, drawn the way a screenshot run
// draws them: through SDL's software renderer, our rasteriser on one thread and on all cores,
// and the null device (the UI and sprite work without any pixels). The scene is loaded and run
// for a few frames first so windows have opened and texts are laid out; then each iteration
// draws one more frame of it.
//
// A second benchmark compares the two rasterisers' pictures of each scene: the share of pixels
// whose channels differ by more than a small tolerance (they sample edges and stretched pictures
// a little differently, so a few are expected).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/UiSystem.h"
#include "frontend/GameScenes.h"

namespace {

const std::vector<std::string>& Scenes() {
    static const std::vector<std::string> scenes = [] {
        std::vector<std::string> names = {"trade_exchange", "frontend_settings_game", "seamap_fog", "island_mansion"};
        // The sea map's own scene, once it is registered.
        velmora::GameScenes::RegisterAll();
        if (engine::SceneManager::HasScene("seamap_sailing")) names.push_back("seamap_sailing");
        return names;
    }();
    return scenes;
}

// Our rasteriser draws again only where a frame differs from the last; the last kind makes it
// draw every frame whole, as the first frame of a screen or a screen that moves everywhere.
enum Device { SDL_SOFTWARE = 0, OWN_ONE_THREAD = 1, OWN_ALL_CORES = 2, NULL_DEVICE = 3, OWN_ALL_CORES_WHOLE = 4 };

std::unique_ptr<engine::RenderDevice> MakeDevice(int64_t kind) {
    const engine::SizeI size{1920, 1080};
    switch (kind) {
        case SDL_SOFTWARE: return engine::SdlRenderDevice::Offscreen(size);
        case OWN_ONE_THREAD: return std::make_unique<engine::SoftwareRenderDevice>(size, 1);
        case OWN_ALL_CORES:
        case OWN_ALL_CORES_WHOLE: return std::make_unique<engine::SoftwareRenderDevice>(size, 0);
        default: {
            auto device = std::make_unique<engine::NullRenderDevice>(size);
            device->SetRecording(false);
            return device;
        }
    }
}

// Runs the scene on the device; `frame` is called for each timed frame.
template <class Each>
bool RunScene(const std::string& scene, engine::RenderDevice& device, int warmFrames, Each each) {
    static bool servicesInstalled = false;
    if (!servicesInstalled) {
        velmora::GameScenes::InstallServices();
        servicesInstalled = true;
    }
    engine::Graphics::SetDevice(&device);
    bool loaded = false;
    {
        engine::HeadlessHost host;
        host.App().AddStageCallback(engine::FrameStage::Render, [&] { engine::RenderSystem::Draw(device); });
        host.App().AddStageCallback(engine::FrameStage::Present, [&] { device.EndFrame(); });
        velmora::GameScenes::RegisterAll();
        loaded = host.LoadScene(scene);
        if (loaded) {
            host.Step(warmFrames);
            each(host);
        }
        host.Quit();
    }
    engine::Graphics::SetDevice(nullptr);
    return loaded;
}

void BM_SceneFrame(benchmark::State& state) {
    const std::string& scene = Scenes()[static_cast<size_t>(state.range(0))];
    state.SetLabel(scene);
    std::unique_ptr<engine::RenderDevice> device = MakeDevice(state.range(1));
    if (!device) {
        state.SkipWithError("no device");
        return;
    }
    auto* own = dynamic_cast<engine::SoftwareRenderDevice*>(device.get());
    const bool whole = state.range(1) == OWN_ALL_CORES_WHOLE;
    int64_t redrawn = 0;
    const bool loaded = RunScene(scene, *device, 30, [&](engine::HeadlessHost& host) {
        for (auto _ : state) {
            if (whole) own->ForgetFrame();
            host.Step(1);
            if (own) redrawn += own->LastFramePixels();
        }
    });
    if (!loaded) {
        state.SkipWithError("no such scene");
        return;
    }
    state.counters["quads"] = device->Stats().quads;
    // The share of the screen drawn again per frame.
    if (own && state.iterations() > 0)
        state.counters["redrawn"] = static_cast<double>(redrawn) / static_cast<double>(state.iterations()) / (1920.0 * 1080.0);
}

void SceneArguments(benchmark::internal::Benchmark* b) {
    for (size_t s = 0; s < Scenes().size(); ++s)
        for (int d : {SDL_SOFTWARE, OWN_ONE_THREAD, OWN_ALL_CORES, NULL_DEVICE, OWN_ALL_CORES_WHOLE})
            b->Args({static_cast<int64_t>(s), d});
}
// Real time: our rasteriser's threads work while the calling thread waits; the CPU time of the
// whole process is what `perf stat` or the one-thread figure tell.
BENCHMARK(BM_SceneFrame)->Apply(SceneArguments)->Unit(benchmark::kMillisecond)->UseRealTime();

std::vector<uint8_t> Picture(const std::string& scene, int64_t kind) {
    std::unique_ptr<engine::RenderDevice> device = MakeDevice(kind);
    std::vector<uint8_t> rgba;
    if (!device) return rgba;
    RunScene(scene, *device, 30, [&](engine::HeadlessHost&) {
        engine::SizeI size;
        device->ReadPixels(rgba, size);
    });
    return rgba;
}

// Not a speed: the share of pixels (in parts per thousand) where the two rasterisers differ by
// more than 24 in some channel, and the largest difference.
void BM_ScenePictureDifference(benchmark::State& state) {
    const std::string& scene = Scenes()[static_cast<size_t>(state.range(0))];
    state.SetLabel(scene);
    std::vector<uint8_t> sdl, own;
    for (auto _ : state) {
        sdl = Picture(scene, SDL_SOFTWARE);
        own = Picture(scene, OWN_ALL_CORES);
    }
    if (sdl.empty() || sdl.size() != own.size()) {
        state.SkipWithError("no pictures to compare");
        return;
    }
    size_t differing = 0;
    int largest = 0;
    for (size_t i = 0; i + 3 < sdl.size(); i += 4) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int{sdl[i + static_cast<size_t>(c)]} - int{own[i + static_cast<size_t>(c)]}));
        largest = std::max(largest, d);
        differing += d > 24 ? 1 : 0;
    }
    state.counters["differing_permille"] = 1000.0 * static_cast<double>(differing) / static_cast<double>(sdl.size() / 4);
    state.counters["largest_difference"] = largest;
}
BENCHMARK(BM_ScenePictureDifference)->Apply([](benchmark::internal::Benchmark* b) {
    for (size_t s = 0; s < Scenes().size(); ++s) b->Arg(static_cast<int64_t>(s));
})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
