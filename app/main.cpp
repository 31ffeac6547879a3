// Velmora: the executable. Parses the command line, picks the backends and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/SdlWindowBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/FluidRenderer.h"
#include "engine/audio/SfxLibrary.h"
#include "engine/audio/SoundExport.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/render/Color.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"

namespace {

constexpr const char* kStartScene = "empty";
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr int kTargetFrameRate = 60;
constexpr long kDefaultHeadlessFrames = 60;

void PrintHelp() {
    std::puts(
        "Usage: velmora [options]\n"
        "  --help            show this help\n"
        "  --headless        run without a window or sound device, at a fixed 1/60 s step\n"
        "  --frames N        stop after N frames (headless runs default to 60)\n"
        "  --data-dir DIR    keep the save file, preferences and log in DIR\n"
        "  --export-sounds DIR  write every effect and song as WAV files into DIR and quit");
}

struct Options {
    bool headless = false;
    long frames = 0;
    std::string dataDir;
    std::string exportSounds;
};

// false (after a message) when the command line cannot be used.
bool ParseOptions(int argc, char** argv, Options& options, bool& help) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" || arg == "--data-dir" || arg == "--export-sounds") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "velmora: %s needs a value\n", arg.c_str());
                return false;
            }
            const std::string value = argv[++i];
            if (arg == "--data-dir") {
                options.dataDir = value;
                continue;
            }
            if (arg == "--export-sounds") {
                options.exportSounds = value;
                continue;
            }
            char* end = nullptr;
            options.frames = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || options.frames < 0) {
                std::fprintf(stderr, "velmora: --frames wants a whole number of frames, not \"%s\"\n", value.c_str());
                return false;
            }
        } else {
            std::fprintf(stderr, "velmora: unknown option \"%s\" (see --help)\n", arg.c_str());
            return false;
        }
    }
    return true;
}

void RegisterScenes() {
    // Nothing to show yet: the game's screens register themselves here as they arrive.
    engine::SceneManager::RegisterScene(kStartScene, [] {});
}

int RunHeadless(long frames) {
    engine::HeadlessHost host;
    if (!host.LoadScene(kStartScene)) return 1;
    host.Step(static_cast<int>(frames > 0 ? frames : kDefaultHeadlessFrames));
    host.Quit();
    return 0;
}

int RunWindowed(long frames) {
    auto backend = std::make_unique<engine::SdlWindowBackend>("Velmora", kWindowWidth, kWindowHeight);
    engine::SdlWindowBackend* window = backend.get();
    engine::Application app(std::move(backend));
    if (!app.Initialize()) return 1;
    auto device = engine::SdlRenderDevice::ForWindow(window->Window(), true);
    if (device) {
        engine::Graphics::SetDevice(device.get());
        app.AddStageCallback(engine::FrameStage::Render, [&] { device->BeginFrame(engine::Color::Black()); });
        app.AddStageCallback(engine::FrameStage::Present, [&] { device->EndFrame(); });
        app.AddShutdownCallback([&] {
            engine::Graphics::SetDevice(nullptr);
            device.reset();
        });
    }
    // Without a sound device the game plays on silently through the null device.
    engine::AudioSystem::OpenOutput();
    app.AddShutdownCallback([] { engine::AudioSystem::Shutdown(); });
    // A stall (a dragged window, a debugger) must not make the world jump ahead.
    engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
    app.SetTargetFrameRate(kTargetFrameRate);
    if (!engine::SceneManager::LoadScene(kStartScene)) return 1;
    return app.Run(frames);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool help = false;
    if (!ParseOptions(argc, argv, options, help)) return 2;
    if (help) {
        PrintHelp();
        return 0;
    }
    if (!options.dataDir.empty()) engine::DataFolder::SetDataFolder(options.dataDir);
    if (!options.exportSounds.empty()) {
        return engine::SoundExport::ExportAll(options.exportSounds, engine::SfxLibrary::DefaultPath(),
                                              engine::FluidRenderer::DefaultMusicFolder()) >= 0
                   ? 0
                   : 1;
    }
    RegisterScenes();
    return options.headless ? RunHeadless(options.frames) : RunWindowed(options.frames);
}
