/*
 * Tests routines, coroutines that a component starts and that the frame loop resumes: when each
 * kind of wait ends, how one routine awaits another, and what stops them. StartRoutine runs a
 * routine up to its first wait before it returns; from then on a test moves it along with Frame
 * and Frames, whose argument is the length of a frame in seconds. The routines report through
 * pointers to locals of the test, so these have to outlive the last frame in which the routine
 * runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/LogCapture.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/time/Routine.h"

using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::Time;
using engine::WaitForSeconds;
using engine::WaitForSecondsRealtime;
using engine::WaitUntil;

namespace {

// Adds nothing to Component; the tests just need something that can own routines.
class Owner : public engine::Component {};

// Counts once before each wait and once after the last, so a full run adds times + 1. With two
// waits, steps is 1 at the start, 2 after the first wait and 3 at the end.
Routine Count(int* steps, int times, float waitSeconds, bool realtime) {
    for (int i = 0; i < times; ++i) {
        ++*steps;
        if (realtime) {
            co_await WaitForSecondsRealtime{waitSeconds};
        } else {
            co_await WaitForSeconds{waitSeconds};
        }
    }
    ++*steps;
}

class Routines : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        owner = GameObject::Create("Owner")->AddComponent<Owner>();
    }
    // Borrowed from its GameObject. Some stop cases destroy it, so it must not be used after the
    // frame that follows.
    Owner* owner = nullptr;
};

struct ClockCase {
    const char* what;
    bool realtime;
    float timeScale;
    int stepsAfterOneSecond;  // the routine counts once at start and once per finished wait
};

class RoutineClocks : public Routines, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(RoutineClocks, WaitsAdvanceOnTheirOwnClock) {
    const ClockCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    int steps = 0;
    owner->StartRoutine(Count(&steps, 2, 0.3f, c.realtime));
    EXPECT_EQ(steps, 1);  // ran up to its first wait straight away
    // Ten frames of 0.1 s leave ample room for both 0.3 s waits, so a running clock gives 3. With
    // a time scale of 0 the scaled wait makes no progress and the count stays at 1, while the
    // realtime wait still finishes.
    Frames(10, 0.1f);
    EXPECT_EQ(steps, c.stepsAfterOneSecond);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineClocks,
                         ::testing::Values(ClockCase{"scaled_running", false, 1.0f, 3},
                                           ClockCase{"scaled_paused", false, 0.0f, 1},
                                           ClockCase{"realtime_running", true, 1.0f, 3},
                                           ClockCase{"realtime_paused", true, 0.0f, 3}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Routines, ScaledWaitEndsInTheFrameItsTimeIsReached) {
    int steps = 0;
    owner->StartRoutine(Count(&steps, 1, 0.3f, false));
    Frames(2, 0.1f);
    EXPECT_EQ(steps, 1);
    Frame(0.1f);
    EXPECT_EQ(steps, 2);
    // Half speed: a 0.3 s wait takes six 0.1 s frames.
    Time::SetTimeScale(0.5f);
    steps = 0;
    owner->StartRoutine(Count(&steps, 1, 0.3f, false));
    // Each frame now counts for 0.05 s: five give 0.25 s, and the sixth reaches 0.3 s.
    Frames(5, 0.1f);
    EXPECT_EQ(steps, 1);
    Frame(0.1f);
    EXPECT_EQ(steps, 2);
}

TEST_F(Routines, NextFrameAndWaitUntilNeverResumeInTheStartingFrame) {
    int phase = 0;
    bool gate = false;
    // The pointers are parameters and not captures, because parameters are copied into the
    // coroutine while captures stay in the lambda object. That object is a temporary and is gone
    // by the time the routine resumes.
    owner->StartRoutine([](int* p, bool* g) -> Routine {
        *p = 1;
        co_await NextFrame{};
        *p = 2;
        co_await WaitUntil{[g] { return *g; }};
        *p = 3;
    }(&phase, &gate));
    EXPECT_EQ(phase, 1);
    Frame();
    EXPECT_EQ(phase, 2);
    // The condition is asked again in later frames, and while it is false the routine stays where
    // it is.
    Frames(3);
    EXPECT_EQ(phase, 2);
    gate = true;
    Frame();
    EXPECT_EQ(phase, 3);
}

// A condition that owns what it looks at keeps exactly one reference while it waits and gives
// it back when the routine ends: the compiler's copies of the awaitable must not release it again.
TEST_F(Routines, AWaitingConditionHoldsItsSharedCaptureOnceAndReleasesIt) {
    auto gate = std::make_shared<bool>(false);
    bool passed = false;
    owner->StartRoutine([](std::shared_ptr<bool> g, bool* done) -> Routine {
        auto open = [g] { return *g; };
        co_await WaitUntil{open};
        *done = true;
    }(gate, &passed));
    Frames(2);
    // Ours, the routine's parameter, its named condition and the copy the routine waits on.
    EXPECT_EQ(gate.use_count(), 4);
    EXPECT_FALSE(passed);
    *gate = true;
    Frame();
    EXPECT_TRUE(passed);
    // The count is read one frame after the routine has finished, so the test does not demand that
    // its references go in the very frame it ends.
    Frame();
    EXPECT_EQ(gate.use_count(), 1);
}

TEST_F(Routines, AwaitingAnotherRoutineRunsItToTheEndFirst) {
    std::vector<std::string> trace;
    auto inner = [](std::vector<std::string>* t) -> Routine {
        t->push_back("inner begins");
        co_await NextFrame{};
        t->push_back("inner ends");
    };
    // The inner routine's function is passed by value, so the outer coroutine holds its own copy
    // of it.
    auto handle = owner->StartRoutine([](std::vector<std::string>* t, auto innerFn) -> Routine {
        t->push_back("outer begins");
        co_await innerFn(t);
        t->push_back("outer after inner");
        co_await NextFrame{};
        t->push_back("outer ends");
    }(&trace, inner));
    // Awaiting the inner routine starts it at once, so both opening lines are written before
    // StartRoutine returns.
    EXPECT_EQ(trace, (std::vector<std::string>{"outer begins", "inner begins"}));
    Frame();
    // One frame ends the inner routine and carries the outer one on to its next wait; handing
    // control back costs no extra frame.
    EXPECT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace[3], "outer after inner");
    EXPECT_TRUE(handle.IsRunning());
    Frame();
    EXPECT_EQ(trace.back(), "outer ends");
    EXPECT_FALSE(handle.IsRunning());
}

// One way to stop a routine. Every function gets both the owner and the handle and uses the one it
// needs; as the lambdas capture nothing, they convert to plain function pointers.
struct StopCase {
    const char* what;
    void (*stop)(Owner* owner, const engine::RoutineHandle& handle);
};

class RoutineStops : public Routines, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStops, TheRoutineStopsWithItsOwner) {
    int steps = 0;
    // A wait of 0 s still lasts until the next frame: one step at the start and two frames give 3.
    // With 100 waits the routine is far from ending by itself when it is stopped.
    auto handle = owner->StartRoutine(Count(&steps, 100, 0.0f, false));
    Frames(2);
    ASSERT_EQ(steps, 3);
    GetParam().stop(owner, handle);
    Frames(3);
    EXPECT_EQ(steps, 3);
    // The handle can still be asked after its owner has been destroyed, and then reports that
    // nothing is running.
    EXPECT_FALSE(handle.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineStops,
    ::testing::Values(
        StopCase{"handle", [](Owner*, const engine::RoutineHandle& h) { h.Stop(); }},
        StopCase{"stop_all", [](Owner* o, const engine::RoutineHandle&) { o->StopAllRoutines(); }},
        StopCase{"component_destroyed", [](Owner* o, const engine::RoutineHandle&) { engine::Object::Destroy(o); }},
        StopCase{"object_destroyed",
                 [](Owner* o, const engine::RoutineHandle&) { engine::Object::Destroy(o->GetGameObject()); }},
        StopCase{"object_deactivated", [](Owner* o, const engine::RoutineHandle&) { o->GetGameObject()->SetActive(false); }},
        StopCase{"parent_deactivated",
                 [](Owner* o, const engine::RoutineHandle&) {
                     auto* parent = GameObject::Create("Parent");
                     // Moved under an active parent first, so the routine is stopped by the
                     // parent's switch and not by the move.
                     o->GetTransform()->SetParent(parent->GetTransform());
                     parent->SetActive(false);
                 }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Routines, DisablingTheComponentDoesNotStopItsRoutines) {
    int steps = 0;
    owner->StartRoutine(Count(&steps, 100, 0.0f, false));
    owner->SetEnabled(false);
    Frames(2);
    // One step at the start and one in each of the two frames: unlike an inactive object, a
    // disabled component keeps its routines going.
    EXPECT_EQ(steps, 3);
}

TEST_F(Routines, AnInactiveOwnerCannotStartARoutine) {
    engine::LogCapture log;
    owner->GetGameObject()->SetActive(false);
    int steps = 0;
    auto handle = owner->StartRoutine(Count(&steps, 1, 0.0f, false));
    EXPECT_FALSE(handle);
    // Calling Count only creates the routine; its body waits for StartRoutine to run it, and a
    // refused start runs none of it.
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(log.Contains("StartRoutine"));
}

TEST_F(Routines, ARoutineMayStopItselfAndAnExceptionEndsOnlyThatRoutine) {
    engine::LogCapture log;
    int after = 0;
    owner->StartRoutine([](Owner* o, int* a) -> Routine {
        co_await NextFrame{};
        o->StopAllRoutines();
        ++*a;  // the rest of this step still runs; it never resumes again
        co_await NextFrame{};
        ++*a;
    }(owner, &after));
    // A second owner, because StopAllRoutines on the first one must not reach the routine that
    // throws.
    auto* other = GameObject::Create("Other")->AddComponent<Owner>();
    other->StartRoutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }());
    // The first frame resumes both routines; the other two would show a further step of the
    // stopped one.
    Frames(3);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("boom"));
    // Neither the stopped routine nor the one that threw may stay behind in the runner.
    EXPECT_EQ(engine::RoutineRunner::Get().RunningCount(), 0u);
}

}  // namespace
