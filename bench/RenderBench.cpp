/*
 * Times how long the engine takes to put a full screen through its render devices, and how long
 * laying out that screen's text takes. BusyFrame builds one fixed mix of quads and labels, and
 * RunFrames draws it repeatedly on the device a benchmark hands it, so the figures compare devices
 * on equal work. The showcase benchmark drives a real scene through a headless host's stages
 * instead. Both paths make their device the current one in engine::Graphics and clear it before
 * that device is destroyed.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderShowcase.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/text/TextLayout.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/text/TextRenderer.h"

namespace {

// A busy screen: 500 sprites (some turned, tinted or in their flat build look) and 200 labels,
// half of them rich text, laid out once and drawn from their caches every frame.
struct BusyFrame {
    // Each quad holds a bare texture pointer, so this list keeps no sprite alive.
    std::vector<engine::Quad> quads;
    // Labels, texts, settings and positions run in parallel: index i in all four is one label, and
    // they must stay equally long.
    std::vector<engine::TextLayout> labels;
    std::vector<std::string> texts;
    std::vector<engine::TextSettings> settings;
    std::vector<engine::PointF> positions;

    // The device is made current before the registry is cleared, so the lookups below run with
    // this device in place and not on entries left by an earlier benchmark.
    explicit BusyFrame(engine::RenderDevice& device) {
        engine::Graphics::SetDevice(&device);
        engine::SpriteRegistry::Clear();
        const char* names[] = {"res_wood", "ship_sloop", "xbox_a", "ui/panel_parchment_b24"};
        for (int i = 0; i < 500; ++i) {
            const engine::SpritePtr sprite = engine::SpriteRegistry::Get(names[i % 4]);
            engine::Quad q;
            q.texture = sprite->GetTexture().get();
            // The multipliers scatter the sprites the same way on every run: sprite 18 lands at
            // (1746, 954), and sprite 19 wraps round to (43, 7).
            const float x = static_cast<float>((i * 97) % 1800);
            const float y = static_cast<float>((i * 53) % 1000);
            // Every fifth sprite takes its angle from i % 90, so sprite 95 is turned by 5, while
            // 0, 90 and 180 stay upright.
            q.corners = engine::RenderDevice::RectCorners({x, y, sprite->Width(), sprite->Height()},
                                                          i % 5 == 0 ? static_cast<float>(i % 90) : 0.0f);
            q.uv = sprite->UvRect();
            if (i % 7 == 0) q.color = engine::Color(1, 0.8f, 0.8f, 0.7f);
            if (i % 11 == 0) q.oneColorStrength = 0.5f;
            quads.push_back(q);
        }
        labels.resize(200);
        for (int i = 0; i < 200; ++i) {
            texts.push_back(i % 2 == 0 ? "Gold " + std::to_string(i * 13) + " on island " + std::to_string(i)
                                       : "<color=#3f9a4a>+" + std::to_string(i) + " wood</color> <b>sold</b> <s>old</s>");
            engine::TextSettings s;
            // Sizes cycle through 18, 22 and 26; as plain and rich text alternate, both kinds
            // appear at all three sizes.
            s.fontSize = 18 + (i % 3) * 4;
            s.width = 300;
            settings.push_back(s);
            positions.push_back({static_cast<float>((i * 131) % 1600), static_cast<float>((i * 71) % 1040)});
        }
    }
    // The device has to outlive the frame, so callers create it first.
    ~BusyFrame() { engine::Graphics::SetDevice(nullptr); }

    // Labels come after the quads and so land on top. Their texts and settings never change
    // between calls, which lets Update keep its earlier layout.
    void Draw(engine::RenderDevice& device) {
        device.BeginFrame(engine::Color::Black());
        for (const engine::Quad& q : quads) device.DrawQuad(q);
        for (size_t i = 0; i < labels.size(); ++i) {
            engine::TextRenderer::Draw(device, labels[i].Update(texts[i], settings[i]), positions[i]);
        }
        device.EndFrame();
    }
};

// The peak belongs to the whole process and never falls, so a benchmark run after a hungrier one
// reports at least that one's figure. Linux gives it in KiB, hence the division.
void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The busy frame, once to fill the glyph atlases, then timed.
void RunFrames(benchmark::State& state, engine::RenderDevice& device) {
    BusyFrame frame(device);
    frame.Draw(device);
    for (auto _ : state) {
        frame.Draw(device);
        benchmark::ClobberMemory();
    }
    state.counters["draw_calls"] = device.Stats().drawCalls;
    ReportPeakMemory(state);
}

void BM_OffscreenFrame1080p(benchmark::State& state) {
    auto device = engine::SdlRenderDevice::Offscreen({1920, 1080});
    if (!device) {
        state.SkipWithError("no offscreen device");
        return;
    }
    RunFrames(state, *device);
}
BENCHMARK(BM_OffscreenFrame1080p)->Unit(benchmark::kMillisecond);

// Argument: rasterising threads (0: the machine's cores, at most 8).
void BM_SoftwareFrame1080p(benchmark::State& state) {
    engine::SoftwareRenderDevice device({1920, 1080}, static_cast<int>(state.range(0)));
    RunFrames(state, device);
}
// Wall time is used because the calling thread's CPU time would miss the work of the other
// rasterising threads.
BENCHMARK(BM_SoftwareFrame1080p)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NullFrame1080p(benchmark::State& state) {
    engine::NullRenderDevice device({1920, 1080});
    // The gap between the two runs is what recording adds to a frame.
    device.SetRecording(state.range(0) != 0);
    RunFrames(state, device);
}
BENCHMARK(BM_NullFrame1080p)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Laying out 200 labels from scratch: what a screen costs the frame its texts change.
void BM_LayoutLabels(benchmark::State& state) {
    // Only the frame's texts and settings are used and nothing is drawn. Build bypasses the cached
    // labels, and one iteration covers all 200, so 400 us would mean 2 us a label.
    engine::NullRenderDevice device({1920, 1080});
    BusyFrame frame(device);
    for (auto _ : state) {
        for (size_t i = 0; i < frame.labels.size(); ++i) {
            benchmark::DoNotOptimize(engine::TextLayout::Build(frame.texts[i], frame.settings[i]));
        }
    }
}
BENCHMARK(BM_LayoutLabels)->Unit(benchmark::kMicrosecond);

// A whole frame of the showcase scene (updates, particles, sprites, lines, labels) through the
// frame loop. Argument: 0 null device, 1 SDL offscreen, 2 our rasteriser.
void BM_ShowcaseSceneFrame(benchmark::State& state) {
    std::unique_ptr<engine::RenderDevice> device;
    const engine::SizeI size{1920, 1080};
    if (state.range(0) == 0) device = std::make_unique<engine::NullRenderDevice>(size);
    if (state.range(0) == 1) device = engine::SdlRenderDevice::Offscreen(size);
    if (state.range(0) == 2) device = std::make_unique<engine::SoftwareRenderDevice>(size);
    // Catches a failed offscreen device as well as an argument outside 0 to 2.
    if (!device) {
        state.SkipWithError("no device");
        return;
    }
    engine::Graphics::SetDevice(device.get());
    {
        // The callbacks capture the device by reference, so the inner block ends the host while
        // the device still exists and is current.
        engine::HeadlessHost host;
        host.App().AddStageCallback(engine::FrameStage::Render, [&] { engine::RenderSystem::Draw(*device); });
        host.App().AddStageCallback(engine::FrameStage::Present, [&] { device->EndFrame(); });
        engine::RenderShowcase::Register();
        host.LoadScene(engine::RenderShowcase::kSceneName);
        host.Step(2);
        for (auto _ : state) host.Step(1);
        host.Quit();
    }
    engine::Graphics::SetDevice(nullptr);
}
BENCHMARK(BM_ShowcaseSceneFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
