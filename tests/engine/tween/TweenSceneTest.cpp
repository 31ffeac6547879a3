// Tweens on real scene objects: the shortcut shape the UI and scene code build on.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace {

// Both lambdas hold the raw pointer, so the lifetime is what keeps them from running once the
// transform is gone. The target only lets the tween be found by address.
engine::Tween ScaleTo(engine::Transform* t, engine::Vector3 end, float seconds) {
    return engine::TweenManager::To([t] { return t->LocalScale(); }, [t](engine::Vector3 s) { t->SetLocalScale(s); },
                                    end, seconds)
        .SetTarget(t)
        .SetLifetime(t->Lifetime());
}

}  // namespace

class TweenSceneTest : public ::testing::Test {
protected:
    void SetUp() override { engine::SceneManager::UnloadAll(); }
    // Tweens are killed while their scene objects still exist, and only then are the scenes
    // unloaded.
    void TearDown() override {
        engine::TweenManager::KillAll();
        engine::TweenManager::Update(0, 0);
        engine::SceneManager::UnloadAll();
    }
};

TEST_F(TweenSceneTest, ScaleShortcutStopsWhenTheObjectIsDestroyed) {
    engine::GameObject* go = engine::GameObject::Create("Panel");
    engine::Transform* t = go->GetTransform();
    bool done = false;
    ScaleTo(t, {3.0f, 3.0f, 1.0f}, 1.0f).OnComplete([&] { done = true; });
    engine::TweenManager::Update(0.5f, 0.5f);
    // The scale starts at 1, so half of the way to 3 is 1 + 2 * 0.5 = 2.
    EXPECT_FLOAT_EQ(t->LocalScale().x, 2.0f);
    EXPECT_TRUE(engine::TweenManager::IsTweening(t));

    engine::Object::Destroy(go);
    engine::World::Get().ProcessDestroyQueue();  // gone at the end of the frame
    // From here on t dangles and serves only as a lookup key; nothing may dereference it.
    EXPECT_FALSE(engine::TweenManager::IsTweening(t));
    engine::TweenManager::Update(1.0f, 1.0f);  // must not touch the freed transform
    EXPECT_FALSE(done);
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0);
}
