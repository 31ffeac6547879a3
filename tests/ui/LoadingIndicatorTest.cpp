/*
 * Tests the single loading indicator through its static Show and Hide, through the profile's
 * saving hook, and against a second copy of itself. The duration given to Show decides what Hide
 * does: a positive one is a minimum display time, a negative one lets Hide act at once.
 */
#include <gtest/gtest.h>

#include "core/Profile.h"
#include "engine/ui/Label.h"
#include "tests/ui/PanelTestSupport.h"
#include "ui/LoadingIndicator.h"

namespace {

using velmora::LoadingIndicator;

class LoadingIndicatorTest : public menutest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        indicator = LoadingIndicator::instance();
        ASSERT_NE(indicator, nullptr);
    }
    LoadingIndicator* indicator = nullptr;
};

TEST_F(LoadingIndicatorTest, StartsHiddenAndATimedShowOutlastsAnEarlyHide) {
    EXPECT_FALSE(indicator->IsShowing());
    engine::Time::SetTimeScale(0.0f);
    LoadingIndicator::Show("Saving...", 1.5f);
    LoadingIndicator::Hide();
    // 1.375 s is still inside the 1.5 s minimum, and another 0.25 s makes 1.625 s. The time scale
    // is 0, so the countdown has to use real time.
    Seconds(1.375f);
    EXPECT_TRUE(indicator->IsShowing());
    Seconds(0.25f);
    EXPECT_FALSE(indicator->IsShowing());
}

TEST_F(LoadingIndicatorTest, AnOpenShowHidesAtOnce) {
    LoadingIndicator::Show("Loading...", -1.0f);
    EXPECT_TRUE(indicator->IsShowing());
    EXPECT_EQ(host->Get<engine::Label>("Canvas/LoadingIndicator/Plate/Text")->Text(), "Loading...");
    // With a negative duration no time limit applies, so it is still up after two seconds.
    Seconds(2.0f);
    EXPECT_TRUE(indicator->IsShowing());
    LoadingIndicator::Hide();
    EXPECT_FALSE(indicator->IsShowing());
}

TEST_F(LoadingIndicatorTest, SavingTheProfileReachesItThroughItsHook) {
    ASSERT_TRUE(velmora::Profile::showSavingIndicator);
    velmora::Profile::showSavingIndicator("Saving...", 1.5f);
    EXPECT_TRUE(indicator->IsShowing());
    EXPECT_FLOAT_EQ(indicator->ShowTimeLeft(), 1.5f);
}

TEST_F(LoadingIndicatorTest, ASecondIndicatorRemovesItself) {
    velmora::MenuLayouts::BuildLoadingIndicator(host->Get<engine::Canvas>("Canvas"));
    // The second copy gets one frame to remove itself; the first must remain the registered
    // instance.
    host->Step(1);
    EXPECT_EQ(LoadingIndicator::instance(), indicator);
    EXPECT_EQ(host->FindObject<LoadingIndicator>(), indicator);
}

}  // namespace
