#pragma once
// Runs the real frame loop with no window, no SDL video and a manual clock, for scene tests and
// headless runs:
//   engine::HeadlessHost host;             // an empty world, frame time 1/60 s
//   host.LoadScene("island");
//   engine::ScriptedInput::TapKey(SDL_SCANCODE_SPACE);   // picked up by the next frame
//   host.Step(10);
//   auto* label = host.Get<SomeLabel>("Canvas/Panel/Title");
// Only one host (or application) exists at a time. The host starts from a clean slate (no
// objects, time scale 1, frame 0, input reset, a fresh null audio device that mixes each frame's
// real time of sound, no reported safe area) and clears everything again when it goes.
#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/app/NullBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/ManualClock.h"

namespace engine {

class HeadlessHost {
public:
    static constexpr float kDefaultFrameTime = 1.0f / 60.0f;

    explicit HeadlessHost(float frameTime = kDefaultFrameTime);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Application& App() { return *app_; }
    NullBackend& Backend() { return *backend_; }
    ManualClock& Clock() { return *clock_; }

    float FrameTime() const { return frameTime_; }
    void SetFrameTime(float seconds) { frameTime_ = seconds; }

    // Loads a registered scene now (between frames); false when the name is unknown.
    bool LoadScene(const std::string& name);

    // Runs frames, each lasting the host's frame time or the one given.
    void Step(int frames = 1);
    void Step(int frames, float frameTime);
    // Runs frames of the host's frame time until at least `seconds` of real time has passed.
    void StepSeconds(float seconds);
    // Runs frames until the condition holds (checked after each frame); false if it did not
    // within maxFrames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);
    int64_t FrameCount() const;

    // An object by path from a root of a loaded scene, inactive ones included.
    GameObject* Find(std::string_view path) const;
    // The first T on the object at the path; nullptr when either is missing.
    template <typename T>
    T* Get(std::string_view path) const {
        GameObject* go = Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The first T anywhere, inactive objects included.
    template <typename T>
    T* FindObject() const {
        return SceneManager::FindObjectOfType<T>(true);
    }

    // Raw SDL events, delivered in the next frame's event stage (window focus, quit, keys...).
    // For player input prefer engine::ScriptedInput, which the input stage reads the same way.
    void PushEvent(const SDL_Event& event);
    // Quits as the game would: OnApplicationQuit hooks, then everything is torn down.
    void Quit();

private:
    std::shared_ptr<ManualClock> clock_;
    NullBackend* backend_ = nullptr;
    std::unique_ptr<Application> app_;
    float frameTime_;
};

}  // namespace engine
