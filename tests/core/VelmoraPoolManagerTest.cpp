/*
 * Follows prefab copies through the pool: Create hands out an idle copy of the prefab or makes a
 * new one, and Return switches the copy off and keeps it for the next request. Idle copies are
 * counted per prefab, in a pool reached through static calls. Create and activePool() make that
 * pool when there is none, while existingInstance() and Return do not, so the order of calls
 * matters in tests about a missing pool. The remaining tests cover turning the pool off, clearing
 * it, copies that die while idle and a change of scene.
 */
#include <gtest/gtest.h>

#include "core/VelmoraPoolManager.h"
#include "engine/platform/LogCapture.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/scene/Transform.h"

using engine::GameObject;
using engine::Prefab;
using engine::Vector3;
using velmora::VelmoraPoolManager;

namespace {

class Spark : public engine::Component {
public:
    // Goes up when a copy becomes active, which lets a test tell a reused copy from one that was
    // never switched off.
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

class VelmoraPoolManagerTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        spark = Prefab::Register("PoolTestSpark", [](engine::Transform* parent) {
            GameObject* go = GameObject::Create("Spark", parent);
            go->AddComponent<Spark>();
            return go;
        });
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // invalid template.
        ASSERT_TRUE(spark.IsValid());
    }
    Prefab spark;
};

}  // namespace

TEST_F(VelmoraPoolManagerTest, NewCopiesGoUnderThePoolAtTheGivenPlace) {
    GameObject* copy = VelmoraPoolManager::Create(spark, Vector3(3.0f, 4.0f, 1.0f), 90.0f);
    ASSERT_NE(copy, nullptr);
    // The caller names no parent, so a new copy stays under the pool's own object until someone
    // moves it.
    EXPECT_EQ(copy->GetTransform()->Parent(), VelmoraPoolManager::activePool()->GetTransform());
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(3.0f, 4.0f, 1.0f));
    EXPECT_FLOAT_EQ(copy->GetTransform()->Rotation(), 90.0f);
    EXPECT_EQ(copy->PrefabId(), spark.GetId());
    // All copies are handed out, so a second request makes another.
    GameObject* other = VelmoraPoolManager::Create(spark, Vector3(), 0.0f);
    EXPECT_NE(other, copy);
}

// Idle copies are handed out first in, first out: a goes back before b, so a is the first to
// return.
TEST_F(VelmoraPoolManagerTest, ReturnedCopiesComeBackOldestFirst) {
    GameObject* a = VelmoraPoolManager::Create(spark, Vector3(), 0.0f);
    GameObject* b = VelmoraPoolManager::Create(spark, Vector3(), 0.0f);
    ASSERT_TRUE(VelmoraPoolManager::Return(a));
    ASSERT_TRUE(VelmoraPoolManager::Return(b));
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_EQ(VelmoraPoolManager::activePool()->IdleCount(spark), 2u);

    GameObject* first = VelmoraPoolManager::Create(spark, Vector3(7.0f, 0.0f), 45.0f);
    GameObject* second = VelmoraPoolManager::Create(spark, Vector3(), 0.0f);
    EXPECT_EQ(first, a);
    EXPECT_EQ(second, b);
    EXPECT_TRUE(first->IsActiveSelf());
    // One enable when the copy was made and one when it was reused. Create also applies the new
    // position and rotation to a reused copy.
    EXPECT_EQ(first->GetComponent<Spark>()->enables, 2);
    EXPECT_EQ(first->GetTransform()->Position(), Vector3(7.0f, 0.0f));
    EXPECT_FLOAT_EQ(first->GetTransform()->Rotation(), 45.0f);
}

// Reuse sets position and rotation but leaves the parent and scale of the last use. A caller who
// needs a particular parent has to set it again.
TEST_F(VelmoraPoolManagerTest, AReusedCopyKeepsItsParentAndScale) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* copy = VelmoraPoolManager::Create(spark, Vector3(), 0.0f);
    copy->GetTransform()->SetParent(holder->GetTransform());
    copy->GetTransform()->SetLocalScale(Vector3(2.0f, 2.0f, 1.0f));
    VelmoraPoolManager::Return(copy);
    GameObject* again = VelmoraPoolManager::Create(spark, Vector3(), 0.0f);
    ASSERT_EQ(again, copy);
    EXPECT_EQ(again->GetTransform()->Parent(), holder->GetTransform());
    EXPECT_EQ(again->GetTransform()->LocalScale(), Vector3(2.0f, 2.0f, 1.0f));

    VelmoraPoolManager::Return(again);
    // CreateAndRescale differs in putting the scale back to one, here from the 2 left by the
    // earlier use.
    GameObject* rescaled = VelmoraPoolManager::CreateAndRescale(spark, Vector3(), 0.0f);
    EXPECT_EQ(rescaled->GetTransform()->LocalScale(), Vector3::One());
}

TEST_F(VelmoraPoolManagerTest, ReturnRefusesTwiceAndForeignObjects) {
    GameObject* copy = VelmoraPoolManager::Create(spark, Vector3(), 0.0f);
    EXPECT_TRUE(VelmoraPoolManager::Return(copy));
    // The copy is already idle. Taking it a second time would put it in the queue twice and hand
    // one object to two callers, so the count must stay at 1.
    EXPECT_FALSE(VelmoraPoolManager::Return(copy));
    EXPECT_EQ(VelmoraPoolManager::activePool()->IdleCount(spark), 1u);

    GameObject* stranger = GameObject::Create("Stranger");
    // The pool did not make this object, so it refuses it and leaves it active; getting rid of it
    // stays with the caller.
    EXPECT_FALSE(VelmoraPoolManager::Return(stranger));
    EXPECT_TRUE(stranger->IsActiveSelf());
    EXPECT_FALSE(VelmoraPoolManager::Return(nullptr));
}

// No call before the check may be Create or activePool(), as either would make the pool whose
// absence is tested.
TEST_F(VelmoraPoolManagerTest, ReturnWithoutAPoolMakesNoneAndRefuses) {
    GameObject* loose = GameObject::Create("Loose");
    EXPECT_FALSE(VelmoraPoolManager::Return(loose));
    EXPECT_EQ(VelmoraPoolManager::existingInstance(), nullptr);
}

TEST_F(VelmoraPoolManagerTest, ATurnedOffPoolHandsOutNothingAndTakesNothingBack) {
    GameObject* copy = VelmoraPoolManager::Create(spark, Vector3(), 0.0f);
    // From here on both forms of Create give null, which callers have to expect. Return refuses
    // even a copy that the pool handed out earlier, and that copy stays active.
    VelmoraPoolManager::TurnOff();
    EXPECT_EQ(VelmoraPoolManager::Create(spark, Vector3(), 0.0f), nullptr);
    EXPECT_EQ(VelmoraPoolManager::Create<Spark>(spark, Vector3(), 0.0f), nullptr);
    EXPECT_FALSE(VelmoraPoolManager::Return(copy));
    EXPECT_TRUE(copy->IsActiveSelf());
}

TEST_F(VelmoraPoolManagerTest, ClearForgetsIdleCopiesButNotHandedOutOnes) {
    GameObject* idle = VelmoraPoolManager::Create(spark, Vector3(), 0.0f);
    GameObject* out = VelmoraPoolManager::Create(spark, Vector3(), 0.0f);
    VelmoraPoolManager::Return(idle);
    // The handle turns false once its object is destroyed, so it can be asked after the frame,
    // when the raw pointer might no longer be valid.
    const engine::Handle<GameObject> idleHandle(idle);
    VelmoraPoolManager::Clear();
    EXPECT_EQ(VelmoraPoolManager::activePool()->IdleCount(spark), 0u);
    // The idle copy is not destroyed, just no longer reused.
    Frame();
    ASSERT_TRUE(idleHandle);
    EXPECT_FALSE(idle->IsActiveSelf());
    EXPECT_NE(VelmoraPoolManager::Create(spark, Vector3(), 0.0f), idle);
    // Clear drops only what was idle at the time; a copy still in use keeps its link to the pool
    // and can go back later.
    EXPECT_TRUE(VelmoraPoolManager::Return(out));
}

TEST_F(VelmoraPoolManagerTest, ComponentCreateAndMissingTemplates) {
    Spark* s = VelmoraPoolManager::Create<Spark>(spark, Vector3(), 0.0f);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetGameObject()->PrefabId(), spark.GetId());
    // The template never adds a Transform itself. Asking for one works because a GameObject comes
    // with it.
    EXPECT_EQ(VelmoraPoolManager::Create<engine::Transform>(spark, Vector3(), 0.0f)->GetGameObject()->PrefabId(),
              spark.GetId());
    // Has to exist before the calls whose message it should catch.
    engine::LogCapture log;
    EXPECT_EQ(VelmoraPoolManager::Create(Prefab(), Vector3(), 0.0f), nullptr);
    EXPECT_EQ(VelmoraPoolManager::Create<Spark>(Prefab(), Vector3(), 0.0f), nullptr);
    EXPECT_TRUE(log.Contains("VelmoraPoolManager.Create - The template is missing"));
}

TEST_F(VelmoraPoolManagerTest, AnIdleCopyThatDiedIsSkipped) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* a = VelmoraPoolManager::Create(spark, Vector3(), 0.0f);
    GameObject* b = VelmoraPoolManager::Create(spark, Vector3(), 0.0f);
    // Under the holder, a is destroyed together with it although the pool still lists it as idle.
    a->GetTransform()->SetParent(holder->GetTransform());
    VelmoraPoolManager::Return(a);
    VelmoraPoolManager::Return(b);
    engine::Object::Destroy(holder);
    // Destroy takes effect with the frame, so the pool is asked only after one has run.
    Frame();
    // Being the oldest, a would be next in turn; the pool has to pass over the dead entry and go
    // on to b.
    EXPECT_EQ(VelmoraPoolManager::Create(spark, Vector3(), 0.0f), b);
}

TEST_F(VelmoraPoolManagerTest, ThePoolEndsWithItsScene) {
    engine::SceneManager::RegisterScene("PoolFirst", [] {});
    engine::SceneManager::LoadScene("PoolFirst");
    GameObject* copy = VelmoraPoolManager::Create(spark, Vector3(), 0.0f);
    VelmoraPoolManager::Return(copy);
    // The id is kept instead of a pointer, because the pool object is gone after the next load.
    const int32_t poolId = VelmoraPoolManager::activePool()->GetInstanceId();
    engine::SceneManager::LoadScene("PoolFirst");
    // Has to come before activePool(), which makes a new pool. That one has another id and starts
    // without the copy returned in the first scene.
    EXPECT_EQ(VelmoraPoolManager::existingInstance(), nullptr);
    EXPECT_NE(VelmoraPoolManager::activePool()->GetInstanceId(), poolId);
    EXPECT_EQ(VelmoraPoolManager::activePool()->IdleCount(spark), 0u);
}
