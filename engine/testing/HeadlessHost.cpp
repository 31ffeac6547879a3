#include "engine/testing/HeadlessHost.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/TriggerSystem.h"
#include "engine/render/Screen.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

void ClearWorld() {
    SceneManager::UnloadAll();
    RoutineRunner::Get().Clear();
    TriggerSystem::Get().Clear();
    TweenManager::Clear();
    // A notch a test made up must not follow the next test around.
    Screen::SetSafeArea(std::nullopt);
}

}  // namespace

HeadlessHost::HeadlessHost(float frameTime) : clock_(std::make_shared<ManualClock>()), frameTime_(frameTime) {
    ClearWorld();
    Input::Reset();
    Time::SetClock(clock_);
    Time::SetMaximumDeltaTime(0.0f);
    auto backend = std::make_unique<NullBackend>();
    backend_ = backend.get();
    app_ = std::make_unique<Application>(std::move(backend));
    app_->Initialize();
    // Frames last what the manual clock says, so a frame cap set by the game must not sleep.
    app_->SetFrameCapEnabled(false);
    // Sound plays on the null device, which hears a frame's worth of audio at the end of each
    // frame: clips end and fades finish in step with the frames, and tests can read what played.
    AudioSystem::UseNullDevice();
    app_->AddStageCallback(FrameStage::Present, [] { AudioSystem::Update(Time::UnscaledDeltaTime()); });
}

HeadlessHost::~HeadlessHost() {
    app_->Shutdown(false);
    app_.reset();
    ClearWorld();
    AudioSystem::UseNullDevice();
    Input::Reset();
    Time::SetClock(nullptr);
}

bool HeadlessHost::LoadScene(const std::string& name) { return SceneManager::LoadScene(name); }

void HeadlessHost::Step(int frames) { Step(frames, frameTime_); }

void HeadlessHost::Step(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) {
        clock_->Advance(frameTime);
        app_->RunFrame();
    }
}

void HeadlessHost::StepSeconds(float seconds) {
    if (frameTime_ <= 0.0f) return;
    Step(static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4f)));
}

bool HeadlessHost::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Step(1);
        if (condition()) return true;
    }
    return false;
}

int64_t HeadlessHost::FrameCount() const { return Time::FrameCount(); }

GameObject* HeadlessHost::Find(std::string_view path) const { return GameObject::Find(path, true); }

void HeadlessHost::PushEvent(const SDL_Event& event) { backend_->PushEvent(event); }

void HeadlessHost::Quit() {
    Application::RequestQuit();
    app_->Shutdown(true);
}

}  // namespace engine
