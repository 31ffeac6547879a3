#include "frontend/mobile/ScreenWatcher.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "tests/frontend/LayoutFixture.h"

namespace velmora {
namespace {

class ScreenWatcherTest : public layouttest::LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        ScreenWatcher::AddOrientationChangeListener([this] { ++turns; });
        ScreenWatcher::AddResolutionChangeListener([this] { ++resizes; });
        host->Step(1);
    }
    int turns = 0;
    int resizes = 0;
};

// Turning the phone swaps width and height: that is a turn, not a new resolution. A size that is
// not the swap of the recorded one is a new resolution.
TEST_F(ScreenWatcherTest, TurnFiresOrientationOnlyAndNewSizeFiresResolution) {
    ASSERT_NE(ScreenWatcher::Instance(), nullptr);
    EXPECT_EQ(ScreenWatcher::Instance()->GetGameObject()->Name(), "ScreenWatcher");
    EXPECT_EQ(ScreenWatcher::ScreenOrientation(), engine::ScreenOrientation::Landscape);

    SetScreen(1080, 2400);
    host->Step(1);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(resizes, 0);
    EXPECT_EQ(ScreenWatcher::ScreenOrientation(), engine::ScreenOrientation::Portrait);
    EXPECT_EQ(ScreenWatcher::Resolution(), (engine::Vector2{2400, 1080}));

    // Still portrait, but a different size (a split-screen window).
    SetScreen(1080, 1900);
    host->Step(1);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(ScreenWatcher::Resolution(), (engine::Vector2{1080, 1900}));

    host->Step(3);  // nothing changed: nothing fires
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(resizes, 1);
}

TEST_F(ScreenWatcherTest, SurvivesSceneLoadsAndSecondWatcherRemovesItself) {
    ScreenWatcher* first = ScreenWatcher::Instance();
    engine::SceneManager::RegisterScene("watcher_next", [] {});
    ASSERT_TRUE(host->LoadScene("watcher_next"));
    host->Step(1);
    EXPECT_EQ(ScreenWatcher::Instance(), first);

    engine::GameObject* other = engine::GameObject::Create("OtherWatcher");
    other->AddComponent<ScreenWatcher>();
    host->Step(2);
    EXPECT_EQ(other->GetComponent<ScreenWatcher>(), nullptr);
    EXPECT_EQ(ScreenWatcher::Instance(), first);

    // The listeners still reach the first watcher's events.
    SetScreen(1280, 720);
    host->Step(1);
    EXPECT_EQ(resizes, 1);
}

// The events live with the watcher: once it is gone its listeners are dropped, removing is
// harmless, and the next listener makes a fresh watcher.
TEST_F(ScreenWatcherTest, DestroyedWatcherDropsItsListeners) {
    engine::Object::Destroy(ScreenWatcher::Instance()->GetGameObject());
    host->Step(1);
    EXPECT_EQ(ScreenWatcher::Instance(), nullptr);
    ScreenWatcher::RemoveResolutionChangeListener(1);

    int fresh = 0;
    ScreenWatcher::AddResolutionChangeListener([&fresh] { ++fresh; });
    ASSERT_NE(ScreenWatcher::Instance(), nullptr);
    host->Step(1);
    SetScreen(1280, 720);
    host->Step(1);
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(resizes, 0);
}

TEST_F(ScreenWatcherTest, RemovedListenerIsNotCalled) {
    int calls = 0;
    const int id = ScreenWatcher::AddResolutionChangeListener([&calls] { ++calls; });
    ScreenWatcher::RemoveResolutionChangeListener(id);
    SetScreen(1280, 720);
    host->Step(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(resizes, 1);
}

}  // namespace
}  // namespace velmora
