/*
 * Walks pooled and hand-made figures along lists of points and checks their speed, position and
 * callbacks frame by frame. Init hands a follower its points, top speed and optional end callback;
 * each stepped frame then moves it towards the point at wayIndex. HoldUp halts the walk for a time
 * and calls back when that time is over. What happens on arrival depends on the end callback and
 * on whether the figure came from the pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/VelmoraPoolManager.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "island/Waypoint.h"
#include "island/WaypointFollower.h"
#include "island/WaypointPath.h"
#include "tests/island/IslandTestSupport.h"
#include "ui/animation/BasicAnimation.h"

using engine::GameObject;
using engine::Vector3;
using velmora::BasicAnimation;
using velmora::VelmoraPoolManager;
using velmora::WaypointFollower;
using velmora::WaypointList;

namespace {

// At 1/16 s frames a walker of speed 80 makes 5 units a frame.
class WaypointFollowerTest : public islandtest::IslandTest {
protected:
    WaypointFollower* Walker(Vector3 at = {}) {
        WaypointFollower* walker = PooledWalker(at);
        EXPECT_NE(walker, nullptr);
        return walker;
    }
    static WaypointList Points(const std::string& name, const std::vector<Vector3>& at) {
        return islandtest::MakePath(name, at)->pathWaypoints;
    }
    // The animation component's enabled flag stands for the walking figure: it is off during a
    // hold-up and on again when that ends.
    static bool Animating(const WaypointFollower* walker) {
        return walker->GetComponent<BasicAnimation>()->IsEnabled();
    }
};

}  // namespace

TEST_F(WaypointFollowerTest, AWalkerStartsAtFullSpeed) {
    WaypointFollower* walker = Walker();
    walker->Init(Points("Far", {{1000, 0, 0}}), 80.0f, nullptr);
    EXPECT_FLOAT_EQ(walker->speed, 80.0f);
    EXPECT_FLOAT_EQ(walker->maxspeed, 80.0f);
    EXPECT_FLOAT_EQ(walker->distToNext, 1000.0f);
    host->Step(1);
    EXPECT_FLOAT_EQ(X(walker), 5.0f);
    host->Step(9);
    EXPECT_FLOAT_EQ(X(walker), 50.0f);
}

TEST_F(WaypointFollowerTest, AfterAHoldUpItNeedsTwoSecondsToReachFullSpeedAgain) {
    WaypointFollower* walker = Walker();
    walker->Init(Points("Far", {{1000, 0, 0}}), 80.0f, nullptr);
    // Two frames at full speed bring the walker to 10, the position it has to keep throughout the
    // hold-up.
    host->Step(2);
    int calls = 0;
    GameObject* calledWith = nullptr;
    walker->HoldUp(1.0f, [&](GameObject* who) {
        ++calls;
        calledWith = who;
    });
    EXPECT_FALSE(Animating(walker));

    // One second is 16 frames, so after 15 the walker must still stand and the callback must still
    // be due.
    host->Step(15);
    EXPECT_FLOAT_EQ(X(walker), 10.0f);
    EXPECT_FLOAT_EQ(walker->speed, 0.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Animating(walker));
    host->Step(1);  // one second has passed
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledWith, walker->GetGameObject());
    EXPECT_TRUE(Animating(walker));
    EXPECT_FLOAT_EQ(X(walker), 10.0f);

    // Two seconds are 32 frames. An even climb would gain 2.5 a frame and stand at 77.5 after 31,
    // inside the range checked here.
    host->Step(31);
    EXPECT_LT(walker->speed, 80.0f);
    EXPECT_GT(walker->speed, 70.0f);
    host->Step(1);  // two seconds after the hold-up ended
    EXPECT_FLOAT_EQ(walker->speed, 80.0f);
    // A few more frames show that the hold-up's callback does not repeat.
    host->Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(WaypointFollowerTest, ItSlowsNearAPointButNotBelowHalfSpeed) {
    WaypointFollower* walker = Walker();
    walker->Init(Points("Long", {{1000, 0, 0}, {2000, 0, 0}}), 80.0f, nullptr);
    float slowest = walker->speed;
    float slowestAt = 0.0f;
    // Runs until the first point is reached; the frame limit ends the loop if the walker gets
    // stuck.
    while (walker->wayIndex == 0 && host->FrameCount() < 1000) {
        host->Step(1);
        // The strict comparison keeps the place where the lowest speed was first seen, not a later
        // one with the same speed.
        if (walker->speed < slowest) {
            slowest = walker->speed;
            slowestAt = X(walker);
        }
    }
    EXPECT_EQ(walker->wayIndex, 1);
    EXPECT_FLOAT_EQ(slowest, 40.0f);
    // Slowing starts within a tenth of the leg.
    EXPECT_GT(slowestAt, 900.0f);
    EXPECT_FLOAT_EQ(walker->distToNext, 2000.0f - X(walker));
}

TEST_F(WaypointFollowerTest, PointsCallBackInOrderAndTheEndCallsBackEveryFrame) {
    WaypointFollower* walker = Walker();
    WaypointList points = Points("Row", {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}});
    std::vector<std::string> reached;
    for (size_t i = 0; i < points.size(); ++i) {
        // i and walker are captured by value because the callback runs after the loop has moved
        // on; reached is shared by reference so that all points write to one list.
        points[i]->reachWaypointCallback = [&reached, i, walker](GameObject* who) {
            EXPECT_EQ(who, walker->GetGameObject());
            reached.push_back("p" + std::to_string(i));
        };
    }
    int ends = 0;
    walker->Init(points, 80.0f, [&](GameObject* who) {
        EXPECT_EQ(who, walker->GetGameObject());
        ++ends;
    });
    host->StepUntil([&] { return ends > 0; }, 100);
    EXPECT_EQ(reached, (std::vector<std::string>{"p0", "p1", "p2"}));
    EXPECT_TRUE(walker->HasArrived());
    EXPECT_FLOAT_EQ(X(walker), 30.0f);
    // StepUntil stops on the frame of the first end call, so three more frames make four. The
    // points themselves must not report again.
    host->Step(3);
    EXPECT_EQ(ends, 4);
    EXPECT_EQ(reached.size(), 3u);
    // With an end callback the walker is left to its caller and does not go back to the pool.
    EXPECT_TRUE(walker->GetGameObject()->IsActiveSelf());
}

TEST_F(WaypointFollowerTest, AWalkerWithoutEndCallbackGoesBackToThePool) {
    WaypointFollower* walker = Walker();
    walker->Init(Points("Short", {{20, 0, 0}}), 80.0f, nullptr);
    // At 5 units a frame the 20 units take four frames; the fifth is to spare.
    host->Step(5);
    EXPECT_FALSE(walker->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(VelmoraPoolManager::activePool()->IdleCount(WalkerTemplate()), 1u);
    // The next figure asked for is the same one.
    EXPECT_EQ(PooledWalker(), walker);
}

TEST_F(WaypointFollowerTest, AWalkerNotFromThePoolStopsWhereItArrives) {
    // Made directly rather than through PooledWalker, so there is no pool to return to: on arrival
    // it stays active and merely stops walking.
    GameObject* statue = GameObject::Create("Statue");
    auto* walker = statue->AddComponent<WaypointFollower>();
    walker->Init(Points("Short", {{20, 0, 0}}), 80.0f, nullptr);
    host->Step(10);
    EXPECT_TRUE(statue->IsActiveSelf());
    EXPECT_FALSE(walker->IsWalking());
    EXPECT_FLOAT_EQ(X(walker), 20.0f);
}

TEST_F(WaypointFollowerTest, AReachCallbackThatStartsANewWalkKeepsItsFirstPoint) {
    WaypointFollower* walker = Walker();
    WaypointList first = Points("First", {{10, 0, 0}, {500, 0, 0}});
    WaypointList second = Points("Second", {{10, 40, 0}, {10, 80, 0}});
    bool reachedSecondStart = false;
    second[0]->reachWaypointCallback = [&](GameObject*) { reachedSecondStart = true; };
    // Init is called from inside the follower's own reach handling. If the follower still advanced
    // its index after the callback, the new walk would begin at its second point.
    first[0]->reachWaypointCallback = [&](GameObject*) { walker->Init(second, 80.0f, nullptr); };
    walker->Init(first, 80.0f, nullptr);
    host->Step(2);
    EXPECT_EQ(walker->wayIndex, 0);
    // The new walk starts where the old one was cut off, at (10, 0), so its first point at (10,
    // 40) is 40 away.
    EXPECT_FLOAT_EQ(walker->distToNext, 40.0f);
    host->StepUntil([&] { return reachedSecondStart; }, 50);
    EXPECT_TRUE(reachedSecondStart);
    EXPECT_FLOAT_EQ(walker->GetTransform()->Position().y, 40.0f);
}

TEST_F(WaypointFollowerTest, HoldUpsOfNoTimeStillCallBackAndANewWalkDropsAnOldHoldUp) {
    WaypointFollower* walker = Walker();
    walker->Init(Points("Far", {{1000, 0, 0}}), 80.0f, nullptr);
    int calls = 0;
    // A length of zero must not swallow the callback: it has to have come by the end of the next
    // frame.
    walker->HoldUp(0.0f, [&](GameObject*) { ++calls; });
    host->Step(1);
    EXPECT_EQ(calls, 1);

    walker->HoldUp(5.0f, [&](GameObject*) { ++calls; });
    host->Step(1);
    walker->Init(Points("Other", {{-1000, 0, 0}}), 80.0f, nullptr);
    // Five seconds are 80 frames, so 100 frames outlast the old hold-up; its callback would have
    // raised calls to 2 had Init not dropped it.
    host->Step(100);
    EXPECT_EQ(calls, 1);
    EXPECT_LT(X(walker), -100.0f);
}

TEST_F(WaypointFollowerTest, PointsThatAreGoneAreSkipped) {
    WaypointFollower* walker = Walker();
    WaypointList points = Points("Row", {{10, 0, 0}, {10, 30, 0}, {20, 0, 0}});
    engine::Object::Destroy(points[1]->GetGameObject());
    host->Step(1);  // the destruction happens at the frame's end
    int ends = 0;
    // The list was made before the destruction, so its middle entry refers to a point that is
    // gone, and the walk must still reach its end.
    walker->Init(points, 80.0f, [&](GameObject*) { ++ends; });
    host->StepUntil([&] { return ends > 0; }, 100);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(walker->GetTransform()->Position().y, 0.0f);
    EXPECT_FLOAT_EQ(X(walker), 20.0f);
}

TEST_F(WaypointFollowerTest, WalkersMoveInThePicturePlaneAndKeepTheirDepth) {
    WaypointFollower* walker = Walker({0, 0, 3});
    int ends = 0;
    walker->Init(Points("Flat", {{30, 40, 0}}), 80.0f, [&](GameObject*) { ++ends; });
    // The distance leaves depth out: 30 and 40 give exactly 50, whereas counting the 3 units of
    // depth would give about 50.09.
    EXPECT_FLOAT_EQ(walker->distToNext, 50.0f);
    host->StepUntil([&] { return ends > 0; }, 100);
    EXPECT_EQ(walker->GetTransform()->Position(), Vector3(30, 40, 3));
}

TEST_F(WaypointFollowerTest, AWalkerWithoutAListStaysPut) {
    WaypointFollower* walker = Walker({7, 0, 0});
    // Without Init there is no list, and that must not count as having arrived, or the walker
    // would go back to the pool.
    host->Step(10);
    EXPECT_TRUE(walker->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(X(walker), 7.0f);
}
