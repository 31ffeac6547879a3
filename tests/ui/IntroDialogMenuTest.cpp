/*
 * Drives the intro dialog frame by frame and checks how its typed text, its slide-in and its close
 * button depend on each other. Typing follows the game's time scale while the slide does not, so
 * the two can finish in either order. The button appears once the text is complete, and closing
 * earlier only shortens the delay between characters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/PanelTestSupport.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/IntroDialogMenu.h"

namespace {

using velmora::IntroDialogMenu;

class IntroDialogMenuTest : public menutest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        dialog = Panel<IntroDialogMenu>();
    }
    void Show(const std::string& body) {
        dialog->Show("ash", "Ash", body, "Continue", [this] { ++closed; });
    }
    engine::GameObject* CloseButton() { return host->Find("Canvas/IntroDialog/Panel/Close"); }

    IntroDialogMenu* dialog = nullptr;
    int closed = 0;
};

TEST_F(IntroDialogMenuTest, PausesTwoCharacterTimesAfterAStop) {
    dialog->defaultCharDelay = kFrame;  // one character a frame once under way
    Show("a.bc");
    std::vector<int> shown;
    for (int frame = 0; frame < 7; ++frame) {
        host->Step(1);
        shown.push_back(dialog->ShownCharacters());
    }
    // The first frame shows nothing, then "a" and "." follow. The count stays at 2 for two more
    // frames, the pause after the stop, before "b" and "c" bring it to 4.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 2, 2, 3, 4}));
    EXPECT_TRUE(CloseButton()->IsActiveSelf());
}

TEST_F(IntroDialogMenuTest, TheHiddenRestIsLaidOutTransparent) {
    EXPECT_EQ(IntroDialogMenu::RevealText("Ahoy", 2), "Ah<alpha=#00>oy");
    // Each accented letter is two bytes in UTF-8. A count of 1 must pass both bytes, or the tag
    // would split the letter.
    EXPECT_EQ(IntroDialogMenu::RevealText("\xc3\xa9t\xc3\xa9", 1), "\xc3\xa9<alpha=#00>t\xc3\xa9");
}

TEST_F(IntroDialogMenuTest, WhilePausedTheBoxSlidesInButTheTypingHolds) {
    engine::Time::SetTimeScale(0.0f);
    Show("Hello there");
    Seconds(1.0f);
    EXPECT_EQ(dialog->ShownCharacters(), 0);
    auto* panel = dynamic_cast<engine::RectTransform*>(dialog->choiceMenu->GetTransform());
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, IntroDialogMenu::ShownPos.y);
    EXPECT_FALSE(CloseButton()->IsActiveSelf());
}

TEST_F(IntroDialogMenuTest, ClosingBeforeTheTextStandsOnlySpeedsItUp) {
    Show("A long story about the sea, the wind and the islands far away.");
    host->Step(1);
    engine::ScriptedInput::TapAction("YSpecial");
    host->Step(1);
    EXPECT_FALSE(dialog->IsClosing());
    EXPECT_FLOAT_EQ(dialog->CharDelay(), 0.03f / 4.0f);
    for (int i = 0; i < 4; ++i) dialog->SpeedUp();
    // The first speed-up gave 0.03 / 4 = 0.0075. Further quartering gives 0.001875 and then about
    // 0.0005, so 0.001 is the lower limit of the delay.
    EXPECT_FLOAT_EQ(dialog->CharDelay(), 0.001f);
}

TEST_F(IntroDialogMenuTest, AnEmptyTextStillOffersItsCloseAndRunsTheCallbackOnce) {
    Show("");
    Seconds(0.5f);
    EXPECT_TRUE(CloseButton()->IsActiveSelf());
    EXPECT_TRUE(dialog->choiceMenu->IsInteractable());
    dialog->Close();
    // The second call arrives while the dialog is already closing and must not count another
    // close.
    dialog->Close();
    Seconds(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(manager->hasMenuOpen());
    EXPECT_FALSE(dialog->GetGameObject()->IsActiveSelf());
}

TEST_F(IntroDialogMenuTest, AShortTextTypedBeforeTheSlideEndsKeepsItsCloseUsable) {
    Show("Hi");
    Seconds(0.5f);
    ASSERT_TRUE(dialog->TextComplete());
    EXPECT_TRUE(dialog->choiceMenu->IsInteractable());
    engine::ScriptedInput::TapAction("YSpecial");
    host->Step(1);
    EXPECT_TRUE(dialog->IsClosing());
}

}  // namespace
