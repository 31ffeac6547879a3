// Velmora: the executable. Parses the command line, picks the backends and runs the frame loop.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/Profile.h"
#include "engine/app/Application.h"
#include "engine/app/SdlWindowBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/FluidRenderer.h"
#include "engine/audio/SfxLibrary.h"
#include "engine/audio/SoundExport.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/render/Color.h"
#include "engine/render/Cursor.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "frontend/GameScenes.h"
#include "frontend/LoadingScene.h"
#include "frontend/MainMenuScene.h"
#include "ui/layout/AudioLayout.h"

namespace {

constexpr const char* kStartScene = velmora::LoadingScene::SCENE_NAME;
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr int kTargetFrameRate = 60;
// Stands in when --frames is absent or 0 in headless and screenshot runs; at the fixed 1/60 s
// step, 60 frames play one second.
constexpr long kDefaultHeadlessFrames = 60;

void PrintHelp() {
    std::puts(
        "Usage: velmora [options]\n"
        "  --help            show this help\n"
        "  --headless        run without a window or sound device, at a fixed 1/60 s step\n"
        "  --frames N        stop after N frames (headless runs and screenshots default to 60)\n"
        "  --data-dir DIR    keep the save file, preferences and log in DIR\n"
        "  --screenshot FILE render offscreen and write the last frame to FILE (PNG)\n"
        "  --scene NAME      the scene to start in (default LoadingScene; e.g. render_showcase)\n"
        "  --size WxH        offscreen size for --screenshot (default 1920x1080)\n"
        "  --offscreen KIND  software (our own threaded rasteriser, default) or sdl (SDL's software renderer)\n"
        "  --export-sounds DIR  write every effect and song as WAV files into DIR and quit\n"
        "  --press-any-button   hold a key from the first frame, as a player at the loading screen\n"
        "                       would, so an unattended run goes on to the main menu\n"
        "  --startup-report     print when the first frame ended and when the main menu took input");
}

struct Options {
    bool headless = false;
    // 0 means no count was given: the headless and screenshot runs use kDefaultHeadlessFrames in
    // its place, while the windowed run hands the 0 on to Application::Run. So --frames 0 acts
    // like leaving the option out.
    long frames = 0;
    std::string dataDir;
    std::string screenshot;
    std::string scene = kStartScene;
    // Picks the device RunScreenshot creates; the windowed and headless runs do not read it.
    bool ownRasteriser = true;
    int width = 1920;
    int height = 1080;
    std::string exportSounds;
    bool pressAnyButton = false;
    bool startupReport = false;
};

// Steady-clock times (the system's monotonic clock, shared with other processes on the machine),
// so a program that started this one can measure from its own start.
class StartupReport {
public:
    // Both runs that honour --startup-report call this before they load a scene, so the callback
    // is in place when the first frame reaches its Present stage.
    static void Install(engine::Application& app) {
        app.AddStageCallback(engine::FrameStage::Present, [] {
            // The callback stays registered for every later frame; the static flag lets the first
            // one through and lasts as long as the process.
            static bool told = false;
            if (told) return;
            told = true;
            Print("first_frame");
        });
        velmora::MainMenuScene::onFirstReady = [] { Print("main_menu"); };
    }

private:
    static void Print(const char* milestone) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
        std::printf("velmora startup: %s_ns=%lld\n", milestone, ns);
        // Stdout going to a pipe is normally block-buffered, so without the flush a parent process
        // could read the line long after the milestone.
        std::fflush(stdout);
    }
};

// Splits at the first lowercase x: "1280x720" gives x = 4, width 1280 from the text before it and
// height 720 from the text after. The outputs are written after the last check, so a refused value
// leaves the caller's width and height as they were.
bool ParseSize(const std::string& value, int& width, int& height) {
    const size_t x = value.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    const long w = std::strtol(value.substr(0, x).c_str(), &end, 10);
    if (*end != '\0' || x == 0) return false;
    const long h = std::strtol(value.substr(x + 1).c_str(), &end, 10);
    if (*end != '\0' || x + 1 >= value.size()) return false;
    // strtol clamps a number too big for long to the largest long, so the upper bound refuses that
    // as well and the casts to int below cannot lose digits.
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// false (after a message) when the command line cannot be used.
bool ParseOptions(int argc, char** argv, Options& options, bool& help) {
    // argv[0] is the program, so options start at 1. They apply from left to right, and a repeated
    // option overwrites its earlier value.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a bad option later on the line still ends in an
            // error and exit code 2 instead of the help text.
            help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--press-any-button") {
            options.pressAnyButton = true;
        } else if (arg == "--startup-report") {
            options.startupReport = true;
        } else if (arg == "--screenshot" || arg == "--scene" || arg == "--size" || arg == "--offscreen") {
            // Checked before the ++i below: argv[argc] is null, and a std::string must not be
            // built from a null pointer.
            if (i + 1 >= argc) {
                std::fprintf(stderr, "velmora: %s needs a value\n", arg.c_str());
                return false;
            }
            // The next word is taken whatever it looks like: "--scene --headless" asks for a scene
            // called --headless and does not turn headless mode on.
            const std::string value = argv[++i];
            if (arg == "--screenshot") options.screenshot = value;
            if (arg == "--scene") options.scene = value;
            if (arg == "--offscreen") {
                if (value != "sdl" && value != "software") {
                    std::fprintf(stderr, "velmora: --offscreen is sdl or software, not \"%s\"\n", value.c_str());
                    return false;
                }
                options.ownRasteriser = value == "software";
            }
            if (arg == "--size" && !ParseSize(value, options.width, options.height)) {
                std::fprintf(stderr, "velmora: --size wants WIDTHxHEIGHT, like 1280x720, not \"%s\"\n", value.c_str());
                return false;
            }
        } else if (arg == "--frames" || arg == "--data-dir" || arg == "--export-sounds") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "velmora: %s needs a value\n", arg.c_str());
                return false;
            }
            const std::string value = argv[++i];
            if (arg == "--data-dir") {
                options.dataDir = value;
                // Skips the number parsing below, which is meant for --frames alone.
                continue;
            }
            if (arg == "--export-sounds") {
                options.exportSounds = value;
                continue;
            }
            char* end = nullptr;
            options.frames = std::strtol(value.c_str(), &end, 10);
            // An empty value needs its own test: strtol reads nothing and leaves end at the
            // terminator, so *end alone would let it pass as 0. For "12a" end stops at the a and
            // the value is refused.
            if (value.empty() || *end != '\0' || options.frames < 0) {
                std::fprintf(stderr, "velmora: --frames wants a whole number of frames, not \"%s\"\n", value.c_str());
                return false;
            }
        } else {
            // Words without a leading dash land here too, as the program takes no plain arguments.
            std::fprintf(stderr, "velmora: unknown option \"%s\" (see --help)\n", arg.c_str());
            return false;
        }
    }
    return true;
}

// Has to come before the run functions, since each looks up its first scene by name.
void RegisterScenes() { velmora::GameScenes::RegisterAll(); }

// Renders the scene offscreen through SDL's software renderer (no window needed) and writes the
// last frame as PNG.
int RunScreenshot(const Options& options) {
    std::unique_ptr<engine::RenderDevice> device;
    if (options.ownRasteriser) {
        device = std::make_unique<engine::SoftwareRenderDevice>(engine::SizeI{options.width, options.height});
    } else {
        device = engine::SdlRenderDevice::Offscreen({options.width, options.height});
    }
    // make_unique throws rather than returning null, so this test is for the SDL device.
    if (!device) return 1;
    // Graphics gets a plain pointer while the unique_ptr here keeps ownership, so it is set back
    // to null below before device goes out of scope.
    engine::Graphics::SetDevice(device.get());
    // Counts as failed until the PNG is written; an unknown scene or a failed write leaves 1 as
    // the exit code.
    int result = 1;
    {
        // The callbacks hold device by reference. The inner block ends the host first, while the
        // device and the pointer in Graphics are still valid.
        engine::HeadlessHost host;
        host.App().AddStageCallback(engine::FrameStage::Render, [&] { engine::RenderSystem::Draw(*device); });
        host.App().AddStageCallback(engine::FrameStage::Present, [&] { device->EndFrame(); });
        if (host.LoadScene(options.scene)) {
            // A second of play by default: the scenes fade in from black over their first frames.
            host.Step(static_cast<int>(options.frames > 0 ? options.frames : kDefaultHeadlessFrames));
            if (engine::Screenshot::WritePng(*device, options.screenshot)) result = 0;
        } else {
            std::fprintf(stderr, "velmora: no scene named \"%s\"\n", options.scene.c_str());
        }
        host.Quit();
    }
    engine::Graphics::SetDevice(nullptr);
    return result;
}

// Sets no render device and adds no drawing callbacks, so the frames are stepped without making a
// picture.
int RunHeadless(const Options& options) {
    const long frames = options.frames;
    const std::string& scene = options.scene;
    engine::HeadlessHost host;
    if (options.startupReport) StartupReport::Install(host.App());
    // Held from the first frame; the loading scene counts a key still held when it asks.
    if (options.pressAnyButton) engine::ScriptedInput::PressKey(SDL_SCANCODE_RETURN);
    if (!host.LoadScene(scene)) {
        std::fprintf(stderr, "velmora: no scene named \"%s\"\n", scene.c_str());
        return 1;
    }
    host.Step(static_cast<int>(frames > 0 ? frames : kDefaultHeadlessFrames));
    host.Quit();
    return 0;
}

int RunWindowed(const Options& options) {
    const long frames = options.frames;
    const std::string& scene = options.scene;
    auto backend = std::make_unique<engine::SdlWindowBackend>("Velmora", kWindowWidth, kWindowHeight);
    // Kept because backend is empty after the move on the next line, and the window is still
    // needed for the device, Screen and Cursor.
    engine::SdlWindowBackend* window = backend.get();
    engine::Application app(std::move(backend));
    if (!app.Initialize()) return 1;
    auto device = engine::SdlRenderDevice::ForWindow(window->Window(), true);
    // Full screen, display queries and the cursor's grab act on this window.
    engine::Screen::SetWindow(window->Window());
    engine::Cursor::SetWindow(window->Window());
    // Without a device the run goes on with no drawing callbacks rather than ending here.
    if (device) {
        engine::Graphics::SetDevice(device.get());
        app.AddStageCallback(engine::FrameStage::Render, [&] { engine::RenderSystem::Draw(*device); });
        app.AddStageCallback(engine::FrameStage::Present, [&] { device->EndFrame(); });
        // Clears the pointers in Screen, Cursor and Graphics before device.reset(), so Graphics
        // does not keep the address of a destroyed device.
        app.AddShutdownCallback([&] {
            engine::Screen::SetWindow(nullptr);
            engine::Cursor::SetWindow(nullptr);
            engine::Graphics::SetDevice(nullptr);
            device.reset();
        });
    }
    // Without a sound device the game plays on silently through the null device.
    engine::AudioSystem::OpenOutput();
    // Songs render on a worker while the first scenes load, so no scene waits for its music.
    velmora::AudioLayout::PreloadMusic();
    app.AddStageCallback(engine::FrameStage::Present,
                         [] { engine::AudioSystem::Update(engine::Time::UnscaledDeltaTime()); });
    app.AddShutdownCallback([] { engine::AudioSystem::Shutdown(); });
    // A stall (a dragged window, a debugger) must not make the world jump ahead.
    engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
    app.SetTargetFrameRate(kTargetFrameRate);
    if (options.startupReport) StartupReport::Install(app);
    if (options.pressAnyButton) engine::ScriptedInput::PressKey(SDL_SCANCODE_RETURN);
    if (!engine::SceneManager::LoadScene(scene)) {
        std::fprintf(stderr, "velmora: no scene named \"%s\"\n", scene.c_str());
        return 1;
    }
    return app.Run(frames);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool help = false;
    // Exit code 2 marks an unusable command line, apart from the 1 that a failed export or an
    // unknown scene gives.
    if (!ParseOptions(argc, argv, options, help)) return 2;
    if (help) {
        PrintHelp();
        return 0;
    }
    // Comes ahead of the export, the services and the scenes, so the folder is already chosen when
    // they start.
    if (!options.dataDir.empty()) engine::DataFolder::SetDataFolder(options.dataDir);
    // Exporting ends the program before services or scenes are set up. A negative result from
    // ExportAll becomes exit code 1; zero and above count as success.
    if (!options.exportSounds.empty()) {
        return engine::SoundExport::ExportAll(options.exportSounds, engine::SfxLibrary::DefaultPath(),
                                              engine::FluidRenderer::DefaultMusicFolder()) >= 0
                   ? 0
                   : 1;
    }
    velmora::GameScenes::InstallServices();
    RegisterScenes();
    // Wins over --headless when both are given, and does not look at --startup-report or
    // --press-any-button.
    if (!options.screenshot.empty()) return RunScreenshot(options);
    // The result is held rather than returned at once, so that FinishSaving below still runs after
    // either kind of run.
    const int result = options.headless ? RunHeadless(options) : RunWindowed(options);
    // A save asked for on the way out (quitting saves) is still being written on its worker.
    velmora::Profile::FinishSaving();
    return result;
}
