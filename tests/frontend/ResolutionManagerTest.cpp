#include "frontend/mobile/ResolutionManager.h"

#include <gtest/gtest.h>

#include "engine/platform/LogCapture.h"
#include "engine/scene/SceneManager.h"
#include "frontend/layout/SafeAreaLayout.h"
#include "frontend/mobile/PaddingAdapterManager.h"
#include "frontend/mobile/ScreenWatcher.h"
#include "tests/frontend/LayoutFixture.h"
#include "ui/SafeAreaInsets.h"

namespace velmora {
namespace {

class ResolutionManagerTest : public layouttest::LayoutFixture {
protected:
    ResolutionManager* Build() {
        SafeAreaLayout::Parts parts = SafeAreaLayout::Build();
        UseTwoPixelsPerUnit(parts.resolution->Canvas.Get());
        return parts.resolution;
    }
};

struct BandCase {
    const char* what;
    engine::RectF safeArea;  // output pixels, origin top-left
    float top, bottom, left, right;
};

// The screen reports its safe area from the top-left, the anchors count from the bottom-left: a
// notch at the top must not turn up as a band at the bottom.
TEST_F(ResolutionManagerTest, BandsFollowTheSafeAreaInCanvasUnits) {
    const BandCase cases[] = {
        {"no notch", {0, 0, 2400, 1080}, 0, 0, 0, 0},
        {"notch on the left", {80, 0, 2320, 1080}, 0, 0, 40, 0},
        {"notch on the right", {0, 0, 2300, 1080}, 0, 0, 0, 50},
        {"bar at the bottom", {0, 0, 2400, 1000}, 0, 40, 0, 0},
        {"notch at the top", {0, 60, 2400, 1020}, 30, 0, 0, 0},
        {"rounded corners", {100, 20, 2200, 1040}, 10, 10, 50, 50},
    };
    ResolutionManager* manager = Build();
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Screen::SetSafeArea(c.safeArea);
        manager->ApplySafeArea();
        EXPECT_NEAR(manager->UnsafeTopHeight(), c.top, 1e-3f);
        EXPECT_NEAR(manager->UnsafeBotHeight(), c.bottom, 1e-3f);
        EXPECT_NEAR(manager->UnsafeLeftWidth(), c.left, 1e-3f);
        EXPECT_NEAR(manager->UnsafeRightWidth(), c.right, 1e-3f);
    }
}

TEST_F(ResolutionManagerTest, AppliesOneFrameAfterStartAndAgainOnTurnsAndNewSizes) {
    engine::Screen::SetSafeArea(engine::RectF{80, 0, 2320, 1080});
    engine::LogCapture log;
    ResolutionManager* manager = Build();
    int applied = 0;
    manager->SafeAreaChanged.AddListener([&applied] { ++applied; });
    EXPECT_FALSE(manager->IsSetup);
    EXPECT_FALSE(manager->HasSafeArea());

    host->Step(3);
    ASSERT_TRUE(manager->IsSetup);
    // Once a frame after the start, once for the first orientation.
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(log.Count(ResolutionManager::APPLY_LOG), 2);
    EXPECT_EQ(manager->CurrentOrientation, engine::ScreenOrientation::Landscape);
    const engine::RectTransform* safe = manager->SafeAreaRT.Get();
    EXPECT_FLOAT_EQ(safe->AnchorMin().x, 80.f / 2400.f);
    EXPECT_FLOAT_EQ(safe->AnchorMin().y, 0.f);
    EXPECT_FLOAT_EQ(safe->AnchorMax().x, 1.f);
    EXPECT_FLOAT_EQ(safe->AnchorMax().y, 1.f);
    EXPECT_NEAR(manager->UnsafeLeftWidth(), 40.f, 1e-3f);

    // Turned to portrait: the notch is at the top now.
    engine::Screen::SetSafeArea(engine::RectF{0, 80, 1080, 2320});
    SetScreen(1080, 2400);
    host->Step(2);
    EXPECT_EQ(applied, 3);
    EXPECT_EQ(manager->CurrentOrientation, engine::ScreenOrientation::Portrait);
    EXPECT_NEAR(manager->UnsafeTopHeight(), 40.f, 1e-3f);
    EXPECT_NEAR(manager->UnsafeLeftWidth(), 0.f, 1e-3f);

    // A new window size (not a swap) applies it again.
    engine::Screen::SetSafeArea(std::nullopt);
    SetScreen(1000, 1600);
    host->Step(2);
    EXPECT_EQ(applied, 4);
    EXPECT_NEAR(manager->UnsafeTopHeight(), 0.f, 1e-3f);
}

// The manager and the padding manager are kept across scene loads; a later scene that builds
// them again loses its copies, whole objects included, and the first ones stay in charge.
TEST_F(ResolutionManagerTest, PersistentManagersSurviveLoadsAndLaterCopiesRemoveThemselves) {
    SafeAreaLayout::Parts first = SafeAreaLayout::Build();
    host->Step(3);
    engine::SceneManager::RegisterScene("layout_second", [] { SafeAreaLayout::Build(); });
    ASSERT_TRUE(host->LoadScene("layout_second"));
    host->Step(3);

    EXPECT_EQ(ResolutionManager::Instance(), first.resolution);
    EXPECT_EQ(PaddingAdapterManager::Instance(), first.padding);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<ResolutionManager>(true).size(), 1u);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<PaddingAdapterManager>(true).size(), 1u);
    int canvases = 0;
    for (engine::Canvas* canvas : engine::SceneManager::FindObjectsOfType<engine::Canvas>(true)) {
        canvases += canvas->Name() == SafeAreaLayout::CANVAS_NAME ? 1 : 0;
    }
    EXPECT_EQ(canvases, 1);
    EXPECT_EQ(SafeAreaInsets::Current(), first.resolution);
    // The copy going away left the first one's listeners in place.
    engine::Screen::SetSafeArea(engine::RectF{80, 0, 2320, 1080});
    SetScreen(2400, 1000);
    host->Step(2);
    EXPECT_GT(first.resolution->UnsafeLeftWidth(), 0.f);
}

// Screens outside the front end read the bands through the installed insets, and only once the
// safe area has been applied; without the manager nothing is installed.
TEST_F(ResolutionManagerTest, InstallsItsInsetsWhileAlive) {
    engine::Screen::SetSafeArea(engine::RectF{80, 0, 2320, 1080});
    ResolutionManager* manager = Build();
    ASSERT_EQ(SafeAreaInsets::Current(), manager);
    EXPECT_FALSE(SafeAreaInsets::Current()->HasSafeArea());
    host->Step(3);
    EXPECT_TRUE(SafeAreaInsets::Current()->HasSafeArea());
    EXPECT_NEAR(SafeAreaInsets::Current()->UnsafeLeftWidth(), 40.f, 1e-3f);

    engine::Object::Destroy(manager->GetGameObject());
    host->Step(1);
    EXPECT_EQ(SafeAreaInsets::Current(), nullptr);
    EXPECT_EQ(ResolutionManager::Instance(), nullptr);
}

TEST_F(ResolutionManagerTest, WithoutSafeAreaRectangleBandsAreZero) {
    engine::Screen::SetSafeArea(engine::RectF{80, 0, 2320, 1080});
    ResolutionManager* manager = engine::GameObject::Create("Bare")->AddComponent<ResolutionManager>();
    host->Step(3);
    EXPECT_TRUE(manager->IsSetup);
    EXPECT_FALSE(manager->HasSafeArea());
    EXPECT_EQ(manager->UnsafeLeftWidth(), 0.f);
    EXPECT_EQ(manager->UnsafeTopHeight(), 0.f);
}

}  // namespace
}  // namespace velmora
