/*
 * Checks the Util animation routines by running them on an owner component and stepping frames of
 * 0.1 seconds. A routine takes its first step inside StartRoutine(), so values are already checked
 * before the next frame. The tests follow scale and position along the smoothstep curve and count
 * callbacks to show that each finished animation calls back once.
 */
#include <gtest/gtest.h>

#include "core/Util.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

using engine::GameObject;
using engine::Vector3;
using velmora::Util;

namespace {

// Exists only to run the routines, so a target can be destroyed while its animation's owner lives
// on.
class Owner : public engine::Component {};

class UtilAnimationTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        owner = GameObject::Create("Owner")->AddComponent<Owner>();
        target = GameObject::Create("Target")->GetTransform();
        target->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
        // Routines started between frames see the last frame's duration.
        Frame(0.1f);
    }
    Owner* owner = nullptr;
    engine::Transform* target = nullptr;
    int calls = 0;
};

}  // namespace

TEST_F(UtilAnimationTest, IncreaseGrowsFromThePointWithSmoothstep) {
    owner->StartRoutine(Util::IncreaseOverTimeFromPoint(target, 0.4f, Vector3(), false, [this] { ++calls; }));
    // f = 0.25 on the first step: 3f^2 - 2f^3.
    EXPECT_NEAR(target->LocalScale().x, 0.15625f, 1e-5f);
    // The same factor applies to the way from the start point: 10 * 0.15625 = 1.5625.
    EXPECT_NEAR(target->Position().x, 1.5625f, 1e-4f);
    Frame(0.1f);
    // Second step, f = 0.5: 3 * 0.25 - 2 * 0.125 = 0.5.
    EXPECT_NEAR(target->LocalScale().y, 0.5f, 1e-5f);
    EXPECT_NEAR(target->Position().x, 5.0f, 1e-4f);
    Frame(0.1f);
    // Only 0.3 of 0.4 seconds have passed, so the callback is still due.
    EXPECT_EQ(calls, 0);
    Frames(3, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target->LocalScale(), Vector3::One());
    EXPECT_NEAR(target->Position().x, 10.0f, 1e-5f);
    Frames(3, 0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(UtilAnimationTest, UnscaledIncreaseRunsWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    // Lets a paused frame pass first; a routine started now would otherwise take its first step
    // with the earlier, unpaused duration.
    Frame(0.1f);
    engine::Transform* other = GameObject::Create("Other")->GetTransform();
    owner->StartRoutine(Util::IncreaseOverTimeFromPoint(target, 0.2f, Vector3(), true, [this] { ++calls; }));
    // The scaled twin serves as the comparison: it gets no time and stays at scale zero.
    owner->StartRoutine(Util::IncreaseOverTimeFromPoint(other, 0.2f, Vector3(), false, {}));
    Frames(5, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target->LocalScale(), Vector3::One());
    EXPECT_EQ(other->LocalScale(), Vector3(0.0f, 0.0f, 0.0f));
    // The time scale is global and would leave later tests paused.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UtilAnimationTest, DecreaseShrinksIntoThePointAndMoveReachesItsTarget) {
    engine::Transform* mover = GameObject::Create("Mover")->GetTransform();
    int moved = 0;
    owner->StartRoutine(Util::DecreaseOverTimeFromPoint(target, 0.3f, Vector3(0.0f, 4.0f), [this] { ++calls; }));
    owner->StartRoutine(Util::MoveOverTime(mover, 0.2f, Vector3(2.0f, 2.0f), [&] { ++moved; }));
    // The first step is half way in time and so half way in place (smoothstep of 0.5).
    EXPECT_NEAR(mover->Position().x, 1.0f, 1e-5f);
    Frames(5, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(target->LocalScale(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_NEAR(target->Position().y, 4.0f, 1e-5f);
    EXPECT_NEAR(target->Position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(mover->Position().x, 2.0f, 1e-5f);
}

TEST_F(UtilAnimationTest, RescaleEndsExactlyOnTheFinalScale) {
    target->SetLocalScale(Vector3(2.0f, 2.0f, 1.0f));
    owner->StartRoutine(Util::Rescale(target, Vector3(0.3f, 0.7f, 1.0f), 0.25f));
    EXPECT_GT(target->LocalScale().x, 0.3f);
    EXPECT_LT(target->LocalScale().x, 2.0f);
    // Steps of 0.1 overshoot the 0.25 seconds, so the end value has to be set exactly rather than
    // computed past it.
    Frames(4, 0.1f);
    EXPECT_EQ(target->LocalScale(), Vector3(0.3f, 0.7f, 1.0f));
}

TEST_F(UtilAnimationTest, AnimationOfADestroyedObjectStopsWithoutCallingBack) {
    owner->StartRoutine(Util::MoveOverTime(target, 1.0f, Vector3(), [this] { ++calls; }));
    engine::Object::Destroy(target->GetGameObject());
    // Two seconds in all, twice the duration, so a callback would have come by now.
    Frames(20, 0.1f);
    EXPECT_EQ(calls, 0);
}

TEST_F(UtilAnimationTest, ZeroDurationJumpsToTheEnd) {
    owner->StartRoutine(Util::MoveOverTime(target, 0.0f, Vector3(1.0f, 1.0f), [this] { ++calls; }));
    // No frame has run: with no duration, the routine finishes inside StartRoutine(). A negative
    // duration below does the same, and an empty callback is accepted.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target->Position(), Vector3(1.0f, 1.0f));
    owner->StartRoutine(Util::IncreaseOverTimeFromPoint(target, -1.0f, Vector3(), false, {}));
    EXPECT_EQ(target->LocalScale(), Vector3::One());
}
