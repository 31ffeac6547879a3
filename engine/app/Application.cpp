/*
 * Runs the program's frame loop: it drains the backend's events, steps the engine's systems in a
 * fixed order and then waits out the rest of the frame's time budget. After each group of systems,
 * RunStage lets outside code hook in at that point. Starting up and shutting down each happen at
 * most once per application, however often they are asked for. The quit request lives in Platform,
 * outside the object.
 */
#include "engine/app/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/input/Input.h"
#include "engine/physics/TriggerSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/SystemClock.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// Not owned: the application constructed last, or null.
Application* current = nullptr;
}  // namespace

Application::Application(std::unique_ptr<AppBackend> backend) : backend_(std::move(backend)) {
    current = this;
    // A quit of an earlier application in this process must not reach into this one.
    Platform::BeginLifetime();
}

Application::~Application() {
    // After a normal Run this does nothing. Otherwise it cleans up without the quit broadcast.
    Shutdown(false);
    // A newer application may already have taken the place, and must keep it.
    if (current == this) current = nullptr;
}

Application* Application::Current() { return current; }

// Both Run and RunFrame call this, so a repeated call just reports success. After a failure the
// next call tries again.
bool Application::Initialize() {
    if (initialized_) return true;
    if (!backend_ || !backend_->Initialize()) {
        Log::Error("Application.Initialize: the backend did not start");
        return false;
    }
    // Time counts from here, so the first frame does not include start-up.
    Time::Reset();
    initialized_ = true;
    return true;
}

int Application::AddEventHandler(EventHandler handler) {
    eventHandlers_.push_back({nextId_, std::move(handler)});
    // Event handlers and stage callbacks draw from one counter, so an id is never shared between
    // the two lists.
    return nextId_++;
}

void Application::RemoveEventHandler(int id) {
    std::erase_if(eventHandlers_, [id](const Handler& h) { return h.id == id; });
}

int Application::AddStageCallback(FrameStage stage, StageCallback callback) {
    stageCallbacks_.push_back({nextId_, stage, std::move(callback)});
    return nextId_++;
}

void Application::RemoveStageCallback(int id) {
    std::erase_if(stageCallbacks_, [id](const Callback& c) { return c.id == id; });
}

void Application::AddShutdownCallback(StageCallback callback) { shutdownCallbacks_.push_back(std::move(callback)); }

// Negative rates become 0, which WaitForFrameCap treats as no cap.
void Application::SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = std::max(framesPerSecond, 0); }

// One flag for the whole process: game code may ask through Platform without knowing the loop.
void Application::RequestQuit() { Platform::RequestQuit(); }
bool Application::IsQuitRequested() { return Platform::QuitRequested(); }

void Application::HandleEvent(const SDL_Event& event) {
    World& world = World::Get();
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: RequestQuit(); break;
        case SDL_APP_WILLENTERBACKGROUND: world.BroadcastApplicationPause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: world.BroadcastApplicationPause(false); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: world.BroadcastApplicationFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: world.BroadcastApplicationFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: world.BroadcastApplicationPause(true); break;
                case SDL_WINDOWEVENT_RESTORED: world.BroadcastApplicationPause(false); break;
                default: break;
            }
            break;
        default: break;
    }
    Input::HandleEvent(event);
    // A handler may add or remove handlers; go over a copy.
    const std::vector<Handler> handlers = eventHandlers_;
    // Because of the copy, a handler removed during this event is still called for it, and one
    // added now waits for the next event.
    for (const auto& h : handlers) {
        if (h.handler) h.handler(event);
    }
}

void Application::RunStage(FrameStage stage) {
    const std::vector<Callback> callbacks = stageCallbacks_;
    for (const auto& c : callbacks) {
        if (c.stage == stage && c.callback) c.callback();
    }
}

void Application::RunFrame() {
    if (!initialized_ && !Initialize()) return;
    const double frameStart = SystemClock().NowSeconds();
    World& world = World::Get();
    Time::BeginFrame();
    SceneManager::SetInFrame(true);

    SDL_Event event;
    while (backend_->PollEvent(event)) HandleEvent(event);
    RunStage(FrameStage::Events);

    Input::NewFrame();
    RunStage(FrameStage::Input);

    // Starts go before updates, so a component set up since the last frame is started before its
    // first update.
    world.RunStarts();
    world.RunUpdates();
    RunStage(FrameStage::Update);

    RoutineRunner::Get().Step();
    RunStage(FrameStage::Routines);

    TweenManager::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    RunStage(FrameStage::Tweens);

    TriggerSystem::Get().Step();
    RunStage(FrameStage::Triggers);

    world.RunLateUpdates();
    RunStage(FrameStage::LateUpdate);

    // Objects marked for destruction go first, then pending scene switches, after all of the
    // frame's logic has run.
    world.ProcessDestroyQueue();
    SceneManager::ProcessPendingLoads();
    RunStage(FrameStage::Destruction);

    // Still "in frame": a switch asked for while drawing waits for the next frame's end rather
    // than pulling objects out from under the renderer.
    RunStage(FrameStage::Render);
    RunStage(FrameStage::Present);
    SceneManager::SetInFrame(false);
    ++framesRun_;
    WaitForFrameCap(frameStart);
}

// Sleeps for what is left of the frame: at 60 frames per second the budget is about 16.7 ms, so a
// frame that took 10 ms sleeps about 6.7 ms. A frame over budget does not sleep, and the lost time
// is not made up later.
void Application::WaitForFrameCap(double frameStartSeconds) {
    if (!frameCapEnabled_ || targetFrameRate_ <= 0) return;
    const double budget = 1.0 / targetFrameRate_;
    const double elapsed = SystemClock().NowSeconds() - frameStartSeconds;
    if (elapsed < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - elapsed));
}

// A maxFrames of 0 or less means no limit. The limit counts every frame this application has run,
// not just those of this call: after 10 single frames, Run(30) runs 20 more. Returns 1 if start-up
// fails, otherwise 0.
int Application::Run(int64_t maxFrames) {
    if (!Initialize()) return 1;
    while (!IsQuitRequested() && (maxFrames <= 0 || framesRun_ < maxFrames)) RunFrame();
    Shutdown(true);
    return 0;
}

void Application::Shutdown(bool runQuitHooks) {
    if (shutDown_) return;
    // Set before any work, so that a hook calling Shutdown again returns at once.
    shutDown_ = true;
    // The quit broadcast needs live objects, so it precedes the unloading of the scenes.
    if (runQuitHooks && initialized_) World::Get().BroadcastApplicationQuit();
    SceneManager::UnloadAll();
    RoutineRunner::Get().Clear();
    TriggerSystem::Get().Clear();
    TweenManager::Clear();
    // The list is moved out first, so a callback that registers another cannot disturb the loop.
    auto callbacks = std::move(shutdownCallbacks_);
    shutdownCallbacks_.clear();
    for (auto& cb : callbacks) {
        if (cb) cb();
    }
    // The backend goes last, so the shutdown callbacks can still use it, and only if it was
    // started.
    if (backend_ && initialized_) backend_->Shutdown();
}

}  // namespace engine
