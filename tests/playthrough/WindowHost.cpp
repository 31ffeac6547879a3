/*
 * Runs the engine's application in an SDL window on a manual clock and feeds it input through SDL.
 * Step advances the clock and then runs a frame; CaptureFrame raises a flag that the render
 * callback answers during such a frame. Mouse, wheel and key calls only queue events, and pad
 * buttons go through a virtual joystick, so a press needs a later Step to reach the game. The
 * engine's scenes, clock, input and device are static state, set up by the constructor and cleared
 * by the destructor.
 */
#include "tests/playthrough/WindowHost.h"

#include <cmath>
#include <string>

#include "engine/app/SdlWindowBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/TriggerSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/Cursor.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace playthrough {

namespace {

// Unloading comes first, so a routine, trigger or tween that a scene leaves behind while it goes
// is still swept up by the calls after it.
void ClearWorld() {
    engine::SceneManager::UnloadAll();
    engine::RoutineRunner::Get().Clear();
    engine::TriggerSystem::Get().Clear();
    engine::TweenManager::Clear();
    engine::Screen::SetSafeArea(std::nullopt);
}

}  // namespace

WindowHost::WindowHost(float frameTime) : clock_(std::make_shared<engine::ManualClock>()), frameTime_(frameTime) {
    ClearWorld();
    engine::Input::Reset();
    engine::Time::SetClock(clock_);
    engine::Time::SetMaximumDeltaTime(0.0f);
    auto backend = std::make_unique<engine::SdlWindowBackend>("Velmora", kWidth, kHeight);
    // The raw pointer is taken before the move; app_ owns the backend from then on, so backend_ is
    // good only while app_ lives.
    backend_ = backend.get();
    app_ = std::make_unique<engine::Application>(std::move(backend));
    if (!app_->Initialize()) return;
    // Frames last what the manual clock says; nothing waits for the machine's time.
    app_->SetFrameCapEnabled(false);
    device_ = engine::SdlRenderDevice::ForWindow(backend_->Window(), false);
    if (!device_) return;
    engine::Screen::SetWindow(backend_->Window());
    engine::Cursor::SetWindow(backend_->Window());
    engine::Graphics::SetDevice(device_.get());
    app_->AddStageCallback(engine::FrameStage::Render, [this] {
        engine::RenderSystem::Draw(*device_);
        // Read before the frame is presented: afterwards the back buffer is undefined.
        if (capture_ && !captured_) captured_ = device_->ReadPixels(pixels_, pixelSize_);
    });
    app_->AddStageCallback(engine::FrameStage::Present, [this] { device_->EndFrame(); });
    // Sound is not what this road is about: the null device plays it.
    engine::AudioSystem::UseNullDevice();
    app_->AddStageCallback(engine::FrameStage::Present,
                           [] { engine::AudioSystem::Update(engine::Time::UnscaledDeltaTime()); });
    // Graphics holds device_'s raw pointer, so it is cleared before the device is freed.
    app_->AddShutdownCallback([this] {
        engine::Screen::SetWindow(nullptr);
        engine::Cursor::SetWindow(nullptr);
        engine::Graphics::SetDevice(nullptr);
        device_.reset();
    });
    // Set last, so either early return above leaves it false.
    ready_ = true;
}

WindowHost::~WindowHost() {
    // The callbacks capture this and use device_, which is declared after app_ and would by
    // default be destroyed before it; ending the application here keeps the members alive until it
    // is gone.
    app_->Shutdown(false);
    app_.reset();
    ClearWorld();
    engine::AudioSystem::UseNullDevice();
    engine::Input::Reset();
    engine::Time::SetClock(nullptr);
}

SDL_Window* WindowHost::Window() const { return backend_ ? backend_->Window() : nullptr; }

// With a frameTime of 0.0625, Step(16) is one second of game time. Zero or fewer frames do
// nothing.
void WindowHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock_->Advance(frameTime_);
        app_->RunFrame();
    }
}

// Costs one frame of game time. On failure rgba and size keep what they held.
bool WindowHost::CaptureFrame(std::vector<uint8_t>& rgba, engine::SizeI& size) {
    capture_ = true;
    captured_ = false;
    Step(1);
    capture_ = false;
    if (!captured_) return false;
    rgba = pixels_;
    size = pixelSize_;
    return true;
}

// ---- SDL's event queue ----

SdlQueueHands::SdlQueueHands(SDL_Window* window) : windowId_(window ? SDL_GetWindowID(window) : 0) {
    // A pad of the game-controller kind with every standard button and axis, plugged in from the
    // start: SDL maps it as it maps a real one, and the game opens it from SDL's controller-added
    // event in its first frame.
    SDL_VirtualJoystickDesc desc{};
    // SDL refuses a description whose version does not match.
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Velmora test pad";
    padIndex_ = SDL_JoystickAttachVirtualEx(&desc);
    if (padIndex_ < 0) {
        engine::Log::Error(std::string("SdlQueueHands: no virtual pad: ") + SDL_GetError());
        return;
    }
    // Our own handle sets the pad's buttons; the game reads them through its controller.
    pad_ = SDL_JoystickOpen(padIndex_);
    if (!pad_) engine::Log::Error(std::string("SdlQueueHands: the virtual pad did not open: ") + SDL_GetError());
}

// The handle is closed before its device is detached. A pad that attached but did not open is
// still detached.
SdlQueueHands::~SdlQueueHands() {
    if (pad_) SDL_JoystickClose(pad_);
    if (padIndex_ >= 0) SDL_JoystickDetachVirtual(padIndex_);
}

void SdlQueueHands::MoveMouse(engine::Vector2 window) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = windowId_;
    const int x = static_cast<int>(std::lround(window.x));
    const int y = static_cast<int>(std::lround(window.y));
    e.motion.x = x;
    e.motion.y = y;
    // Movement is counted from the last rounded position, at first (0, 0): going to (640.4, 359.5)
    // sends 640, 360 with the same relative values, and then (650, 350) sends 10, -10.
    e.motion.xrel = x - x_;
    e.motion.yrel = y - y_;
    e.motion.state = buttonDown_ ? SDL_BUTTON_LMASK : 0;
    x_ = x;
    y_ = y;
    SDL_PushEvent(&e);
}

void SdlQueueHands::MouseButton(bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = windowId_;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    // A click lands where MoveMouse last went, so move first.
    e.button.x = x_;
    e.button.y = y_;
    buttonDown_ = down;
    SDL_PushEvent(&e);
}

void SdlQueueHands::Wheel(float notchesUp) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = windowId_;
    // A part of a notch survives only in preciseY: 0.4 gives y 0 and preciseY 0.4.
    e.wheel.y = static_cast<Sint32>(std::lround(notchesUp));
    e.wheel.preciseY = notchesUp;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

// A pushed key event does not change SDL_GetKeyboardState; only code that reads events sees it.
void SdlQueueHands::Key(SDL_Scancode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = windowId_;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    SDL_PushEvent(&e);
}

void SdlQueueHands::PadButton(SDL_GameControllerButton button, bool down) {
    // SDL applies the new state at its next joystick update, not at once.
    if (pad_) SDL_JoystickSetVirtualButton(pad_, static_cast<int>(button), down ? SDL_PRESSED : SDL_RELEASED);
}

}  // namespace playthrough
