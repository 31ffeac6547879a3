/*
 * Tests the component that lets a figure kick up particles as it passes a waypoint. The fixture
 * ties the dropper to the first of two points and gives it an emitter; the tests then call it
 * directly or send a walker along the path, and read the number and the velocities of the
 * particles from the emitter. The draws are random, so ranges are checked and not fixed values.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "island/Human.h"
#include "island/ParticleDropper.h"
#include "island/Waypoint.h"
#include "island/WaypointFollower.h"
#include "island/WaypointPath.h"
#include "tests/island/IslandTestSupport.h"

using engine::GameObject;
using engine::ParticleEmitter;
using engine::Vector3;
using velmora::ParticleDropper;

namespace {

class ParticleDropperTest : public islandtest::IslandTest {
protected:
    void SetUp() override {
        IslandTest::SetUp();
        path = islandtest::MakePath("Beach", {{40, 0, 0}, {80, 0, 0}});
        GameObject* go = GameObject::Create("Sand");
        emitter = go->AddComponent<ParticleEmitter>();
        dropper = go->AddComponent<ParticleDropper>();
        // The waypoint and the emitter have to be set before the frame below, in which the dropper
        // starts.
        dropper->activeWaypoint = path->pathWaypoints[0];
        dropper->particleSystem = emitter;
        host->Step(1);  // starts the dropper
    }
    // The Human component is what makes the object a figure to the dropper, and the sign of the x
    // scale is the way it faces.
    static GameObject* Figure(float facing) {
        GameObject* go = GameObject::Create("Figure");
        go->AddComponent<velmora::Human>();
        go->GetTransform()->SetLocalScale({facing, 1.0f, 1.0f});
        return go;
    }
    // Every particle flies back from the way the figure faces, at a whole speed below the cap,
    // and rises at the same rate.
    void ExpectBehind(float facing, size_t from = 0) const {
        const auto& particles = emitter->Particles();
        for (size_t i = from; i < particles.size(); ++i) {
            // Dividing by facing removes both direction and scale. A figure facing -1 with a
            // particle at x velocity 3 gives back = 3, and so does one of scale 2 with a particle
            // at -6; a particle flying forwards comes out negative.
            const float back = -particles[i].velocity.x / facing;
            EXPECT_GE(back, 0.0f) << i;
            EXPECT_LT(back, static_cast<float>(ParticleDropper::MAX_BACK_SPEED_EXCLUSIVE)) << i;
            // The cast cuts off the fraction, so 3.0 passes and 2.5, which becomes 2, fails.
            EXPECT_FLOAT_EQ(back, static_cast<float>(static_cast<int>(back))) << i;
            EXPECT_FLOAT_EQ(particles[i].velocity.y, ParticleDropper::RISE) << i;
        }
    }

    velmora::WaypointPath* path = nullptr;
    ParticleEmitter* emitter = nullptr;
    ParticleDropper* dropper = nullptr;
};

}  // namespace

TEST_F(ParticleDropperTest, AFigureDropsTwoToFourParticlesBehindItEitherWayItFaces) {
    // There is one counter for each possible count, indexed by the count itself. The ASSERTs below
    // therefore have to come before the increment, or a count out of range would write past the
    // array.
    int seen[ParticleDropper::MAX_PARTICLES_EXCLUSIVE] = {};
    for (const float facing : {1.0f, -1.0f, 2.0f}) {
        SCOPED_TRACE(facing);
        GameObject* figure = Figure(facing);
        for (int pass = 0; pass < 40; ++pass) {
            // Emptying the emitter first makes the count that of a single call.
            emitter->Clear();
            dropper->EmitParticles(figure);
            const int count = emitter->ParticleCount();
            ASSERT_GE(count, ParticleDropper::MIN_PARTICLES);
            ASSERT_LT(count, ParticleDropper::MAX_PARTICLES_EXCLUSIVE);
            ++seen[count];
            ExpectBehind(facing);
        }
    }
    // Over 120 passes each count of the range comes up.
    for (int count = ParticleDropper::MIN_PARTICLES; count < ParticleDropper::MAX_PARTICLES_EXCLUSIVE; ++count) {
        EXPECT_GT(seen[count], 0) << count;
    }
}

TEST_F(ParticleDropperTest, OnlyAFigureDropsParticles) {
    GameObject* crate = GameObject::Create("Crate");
    dropper->EmitParticles(crate);
    // A crate lacks the Human component and null is no object at all; both must leave the emitter
    // empty.
    dropper->EmitParticles(nullptr);
    EXPECT_EQ(emitter->ParticleCount(), 0);
}

TEST_F(ParticleDropperTest, AWalkerPassingThePointDropsParticlesThere) {
    velmora::WaypointFollower* walker = PooledWalker({0, 0, 0});
    ASSERT_NE(walker, nullptr);
    bool arrived = false;
    // The callback runs at the end of the walk, which is at the second point.
    walker->Init(path->pathWaypoints, 80.0f, [&](GameObject*) { arrived = true; });
    host->StepUntil([&] { return emitter->ParticleCount() > 0; }, 100);
    const int dropped = emitter->ParticleCount();
    EXPECT_GE(dropped, ParticleDropper::MIN_PARTICLES);
    EXPECT_LT(dropped, ParticleDropper::MAX_PARTICLES_EXCLUSIVE);
    // The walker's own scale says which way it faces, so the check does not assume a direction.
    ExpectBehind(walker->GetTransform()->LocalScale().x);
    // The second point has no dropper: reaching it adds nothing.
    host->StepUntil([&] { return arrived; }, 100);
    EXPECT_TRUE(arrived);
    // Fewer particles than before are fine, as some may have faded by now; more would mean that
    // the second point dropped some too.
    EXPECT_LE(emitter->ParticleCount(), dropped);
}
