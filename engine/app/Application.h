#pragma once
// The frame loop. Each frame: events -> input -> updates -> routines -> tweens -> triggers ->
// late updates -> destruction (and due scene switches) -> render -> present, then the wait for
// the frame cap. Services plug in without the loop knowing them: SDL event handlers, and
// callbacks on any stage (run after the stage's own work).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/AppBackend.h"
#include "engine/app/FrameStage.h"

namespace engine {

class Application {
public:
    using EventHandler = std::function<void(const SDL_Event&)>;
    using StageCallback = std::function<void()>;

    explicit Application(std::unique_ptr<AppBackend> backend);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application whose loop is running (the latest one made); nullptr when none.
    static Application* Current();

    bool Initialize();
    AppBackend& Backend() { return *backend_; }

    int AddEventHandler(EventHandler handler);
    void RemoveEventHandler(int id);
    int AddStageCallback(FrameStage stage, StageCallback callback);
    void RemoveStageCallback(int id);
    // Run at shutdown after every object is gone and before the backend closes (render devices
    // go here, while their window still exists).
    void AddShutdownCallback(StageCallback callback);

    // Frames per second to hold to by waiting after present; 0 runs as fast as it can.
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return targetFrameRate_; }
    // Off, the loop never waits for the target frame rate (a manual clock's frames have no real
    // length to wait for); the target is still kept and reported.
    void SetFrameCapEnabled(bool enabled) { frameCapEnabled_ = enabled; }

    void RunFrame();
    // Runs frames until a quit is requested, or until maxFrames frames when maxFrames > 0,
    // then shuts down. Returns the process exit code.
    int Run(int64_t maxFrames = 0);
    // OnApplicationQuit to every active component (when asked), then every object is destroyed
    // and the backend closed. Runs once; later calls do nothing.
    void Shutdown(bool runQuitHooks = true);

    // Ends the loop after the current frame (SDL_QUIT does the same).
    static void RequestQuit();
    static bool IsQuitRequested();
    int64_t FramesRun() const { return framesRun_; }

private:
    struct Callback {
        int id;
        FrameStage stage;
        StageCallback callback;
    };
    struct Handler {
        int id;
        EventHandler handler;
    };

    void HandleEvent(const SDL_Event& event);
    void RunStage(FrameStage stage);
    void WaitForFrameCap(double frameStartSeconds);

    std::unique_ptr<AppBackend> backend_;
    std::vector<Handler> eventHandlers_;
    std::vector<Callback> stageCallbacks_;
    std::vector<StageCallback> shutdownCallbacks_;
    int nextId_ = 1;
    int targetFrameRate_ = 0;
    bool frameCapEnabled_ = true;
    int64_t framesRun_ = 0;
    bool initialized_ = false;
    bool shutDown_ = false;
};

}  // namespace engine
