#pragma once
// Frame time for everything in the scene: scaled and unscaled frame durations, the global time
// scale, time since start and the frame counter. The frame loop calls BeginFrame once a frame.
#include <cstdint>
#include <memory>

#include "engine/time/Clock.h"

namespace engine {

class Time {
public:
    // Frame durations are float steps summed in double; due times are compared with this much
    // slack, or a 0.3 s wait over 0.1 s frames would need a fourth frame.
    static constexpr double kDueSlack = 1e-5;

    // Scaled duration of the current frame (unscaled times the time scale).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    // Negative scales are clamped to 0 (a pause); the game uses 0 and 1.
    static void SetTimeScale(float scale);
    // Frames begun so far; the first frame is frame 1, 0 before any frame.
    static int64_t FrameCount();
    // Sum of the scaled and unscaled frame durations so far.
    static double TimeSinceStart();
    static double UnscaledTimeSinceStart();
    // Real seconds since the clock was installed, read from the clock now (also mid-frame).
    static double RealtimeSinceStartup();

    // Longest frame the scaled clock accepts (a stall in the debugger must not teleport ships);
    // 0 means no limit. The unscaled duration is never limited.
    static void SetMaximumDeltaTime(float seconds);

    // Installs the clock frames are measured with (nullptr: the system clock) and restarts
    // counting from zero.
    static void SetClock(std::shared_ptr<Clock> clock);
    // Back to the state of a fresh start on the current clock: scale 1, frame 0, times 0.
    static void Reset();
    // Measures the frame that is starting; called by the frame loop only.
    static void BeginFrame();
};

}  // namespace engine
