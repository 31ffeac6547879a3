/*
 * Keeps the frame times in one state, created on first use and shared by the static methods.
 * BeginFrame reads the clock once and derives the durations and totals from that reading, so they
 * hold still until the next BeginFrame or Reset. RealtimeSinceStartup reads the clock on each call
 * instead.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/time/SystemClock.h"

namespace engine {

namespace {

struct TimeState {
    // Must stay the first member: startSeconds is initialized by reading this clock, and
    // lastFrameSeconds from startSeconds.
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    double startSeconds = clock->NowSeconds();
    double lastFrameSeconds = startSeconds;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 0.0f;
    int64_t frameCount = 0;
    double time = 0.0;
    double unscaledTime = 0.0;
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(scale, 0.0f); }
int64_t Time::FrameCount() { return State().frameCount; }
double Time::TimeSinceStart() { return State().time; }
double Time::UnscaledTimeSinceStart() { return State().unscaledTime; }

double Time::RealtimeSinceStartup() {
    TimeState& s = State();
    return s.clock->NowSeconds() - s.startSeconds;
}

void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = std::max(seconds, 0.0f); }

void Time::SetClock(std::shared_ptr<Clock> clock) {
    State().clock = clock ? std::move(clock) : std::make_shared<SystemClock>();
    Reset();
}

// The clock and the maximum delta time are kept; the rest starts over.
void Time::Reset() {
    TimeState& s = State();
    s.startSeconds = s.clock->NowSeconds();
    s.lastFrameSeconds = s.startSeconds;
    s.deltaTime = 0.0f;
    s.unscaledDeltaTime = 0.0f;
    s.timeScale = 1.0f;
    s.frameCount = 0;
    s.time = 0.0;
    s.unscaledTime = 0.0;
}

void Time::BeginFrame() {
    TimeState& s = State();
    const double now = s.clock->NowSeconds();
    s.unscaledDeltaTime = static_cast<float>(std::max(now - s.lastFrameSeconds, 0.0));
    s.lastFrameSeconds = now;
    float limited = s.unscaledDeltaTime;
    if (s.maximumDeltaTime > 0.0f) limited = std::min(limited, s.maximumDeltaTime);
    // With a maximum of 0.1 and a scale of 0.5, a frame of 0.3 s adds 0.05 to time but 0.3 to
    // unscaledTime.
    s.deltaTime = limited * s.timeScale;
    s.frameCount += 1;
    s.time += s.deltaTime;
    s.unscaledTime += s.unscaledDeltaTime;
}

}  // namespace engine
