// The safe-area showcase shows what it is meant to: cut-outs as thick as the bands, buttons
// moved off the notch, a square badge.
#include "frontend/SafeAreaShowcase.h"

#include <gtest/gtest.h>

#include "frontend/mobile/ResolutionManager.h"
#include "tests/frontend/LayoutFixture.h"

namespace velmora {
namespace {

class SafeAreaShowcaseTest : public layouttest::LayoutFixture {};

TEST_F(SafeAreaShowcaseTest, CutOutsAndButtonsFollowTheBands) {
    SafeAreaShowcase::Register();
    ASSERT_TRUE(host->LoadScene(SafeAreaShowcase::SCENE_NAME));
    // Six frames run before anything is read, so the sizes compared below are those after the
    // scene's start-up, not those at the moment of loading.
    host->Step(6);
    ResolutionManager* manager = ResolutionManager::Instance();
    ASSERT_NE(manager, nullptr);
    const float left = manager->UnsafeLeftWidth();
    const float bottom = manager->UnsafeBotHeight();
    // Both bands must be above zero, or the comparisons below would also hold on a screen with no
    // cut-outs, where every thickness is 0.
    EXPECT_GT(left, 0.f);
    EXPECT_GT(bottom, 0.f);

    auto* notch = dynamic_cast<engine::RectTransform*>(host->Find("SafeAreaCanvas/Notch")->GetTransform());
    auto* bar = dynamic_cast<engine::RectTransform*>(host->Find("SafeAreaCanvas/SystemBar")->GetTransform());
    auto* button = dynamic_cast<engine::RectTransform*>(host->Find("SafeAreaCanvas/Button0")->GetTransform());
    auto* badge = dynamic_cast<engine::RectTransform*>(host->Find("SafeAreaCanvas/SafeArea/Panel/Badge")->GetTransform());
    // dynamic_cast gives null for a transform that is not a RectTransform, so all four are checked
    // before the first is used.
    ASSERT_TRUE(notch && bar && button && badge);
    EXPECT_NEAR(notch->Size().x, left, 1e-3f);
    EXPECT_NEAR(bar->Size().y, bottom, 1e-3f);
    EXPECT_NEAR(button->AnchoredPosition().x, 48.f + left, 1e-3f);
    // A badge collapsed to 0 by 0 would also pass as square.
    EXPECT_GT(badge->Size().y, 0.f);
    EXPECT_NEAR(badge->Size().x, badge->Size().y, 1e-3f);
}

}  // namespace
}  // namespace velmora
