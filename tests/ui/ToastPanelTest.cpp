/*
 * Tests the life of a notice: shown, held for a time that depends on its length, faded out and
 * hidden. IsClosing marks the fade and IsShown stays true until the fade is over, so the tests
 * watch both. Key presses and pointer events can change the course, and a new Show can replace a
 * notice that is already fading.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/Label.h"
#include "tests/ui/PanelTestSupport.h"
#include "ui/ToastPanel.h"

namespace {

using velmora::ToastPanel;

class ToastPanelTest : public menutest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        toast = ToastPanel::activeToastPanel();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use toast
        // without checking it.
        ASSERT_NE(toast, nullptr);
    }
    ToastPanel* toast = nullptr;
};

TEST_F(ToastPanelTest, StartsHiddenAndShowsItsText) {
    EXPECT_FALSE(toast->IsShown());
    toast->Show("Hold is full", true, false);
    EXPECT_TRUE(toast->IsShown());
    EXPECT_EQ(host->Get<engine::Label>("Canvas/Toast/Text")->Text(), "Hold is full");
}

TEST_F(ToastPanelTest, EveryFullFifteenCharactersAddASecondEvenWhilePaused) {
    engine::Time::SetTimeScale(0.0f);
    struct Case {
        size_t characters;
        float closesAfter;
    };
    // The time is 1.5 s plus one second per full 15 characters: 14 gives 1.5, 15 gives 2.5 and 45
    // gives 4.5. At exactly that time the notice still stands, and the next frame starts the
    // close.
    for (const Case& c : {Case{14, 1.5f}, Case{15, 2.5f}, Case{45, 4.5f}}) {
        toast->Show(std::string(c.characters, 'x'), false, false);
        // The time scale is 0 here, so the notice must be counting unscaled time.
        Seconds(c.closesAfter);
        EXPECT_FALSE(toast->IsClosing()) << c.characters;
        host->Step(1);
        EXPECT_TRUE(toast->IsClosing()) << c.characters;
        Seconds(0.5f);
        EXPECT_FALSE(toast->IsShown()) << c.characters;
    }
}

TEST_F(ToastPanelTest, APressClosesItOnlyOnceItHasAppeared) {
    toast->Show("Sold 12 wood", true, false);
    engine::ScriptedInput::TapKey(SDL_SCANCODE_A);
    host->Step(1);
    // The first press falls into the frame in which the notice appears and is ignored, so the key
    // press that caused a notice can't close it too.
    EXPECT_FALSE(toast->IsClosing());
    engine::ScriptedInput::TapKey(SDL_SCANCODE_A);
    host->Step(1);
    EXPECT_TRUE(toast->IsClosing());
}

TEST_F(ToastPanelTest, ANewNoticeDuringTheCloseFadeReplacesItAndStays) {
    toast->Show("First", true, false);
    Seconds(1.75f);
    ASSERT_TRUE(toast->IsClosing());
    toast->Show("Second notice", true, false);
    EXPECT_FALSE(toast->IsClosing());
    // The fade of the first notice would have ended within this second, so a leftover fade would
    // hide the new text.
    Seconds(1.0f);
    EXPECT_TRUE(toast->IsShown());
    EXPECT_EQ(host->Get<engine::Label>("Canvas/Toast/Text")->Text(), "Second notice");
}

TEST_F(ToastPanelTest, HoveringABlockingNoticeKeepsItUp) {
    toast->Show("Hover me", true, true);
    engine::PointerEventData data;
    toast->OnPointerEnter(data);
    // Twice the 1.5 s that this short text would normally get.
    Seconds(3.0f);
    EXPECT_FALSE(toast->IsClosing());
    toast->OnPointerExit(data);
    // The time had already run out under the pointer, so one frame after leaving is enough to
    // start the close.
    host->Step(1);
    EXPECT_TRUE(toast->IsClosing());
}

TEST_F(ToastPanelTest, HoveringANonBlockingNoticeDoesNotKeepIt) {
    toast->Show("Pass through", true, false);
    engine::PointerEventData data;
    toast->OnPointerEnter(data);
    // Just past the normal 1.5 s. The third argument of Show is what separates this case from the
    // one above.
    Seconds(1.625f);
    EXPECT_TRUE(toast->IsClosing());
}

}  // namespace
