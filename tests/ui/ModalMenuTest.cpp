/*
 * Tests the yes/no dialog: how it registers and hides, its short lock against early answers, and
 * how it behaves when covered or shown again. Show puts it on the menu stack and stores the two
 * callbacks; Confirm or Cancel runs one of them and takes it off again. Answers count only once
 * the lock of 0.4 s has passed, so most tests step four frames, 0.5 s, first.
 */
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/MenuTestSupport.h"
#include "ui/ModalMenu.h"

namespace {

using velmora::ModalMenu;

class ModalMenuTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine::Canvas* canvas = engine::Canvas::CreateRoot("Canvas");
        engine::RectTransform* dialog = engine::RectTransform::Create("Dialog", canvas->GetGameObject());
        modal = dialog->GetGameObject()->AddComponent<ModalMenu>();
        modal->desc = engine::RectTransform::Create("Text", dialog->GetGameObject())
                          ->GetGameObject()
                          ->AddComponent<engine::Label>();
        modal->noButton =
            engine::RectTransform::Create("No", dialog->GetGameObject())->GetGameObject()->AddComponent<engine::Button>();
        // One frame lets the dialog register itself and hide before a test uses it.
        host->Step(1);
    }

    void Show() {
        modal->Show("Sail away?", "Yes", "No", [this] { ++yes; }, [this] { ++no; }, true);
    }

    ModalMenu* modal = nullptr;
    int yes = 0;
    int no = 0;
};

TEST_F(ModalMenuTest, RegistersAsTheScenesDialogAndStartsHidden) {
    EXPECT_EQ(ModalMenu::currentMenu(), modal);
    EXPECT_FALSE(modal->GetGameObject()->IsActiveSelf());
}

TEST_F(ModalMenuTest, IgnoresConfirmAndCancelForItsFirstFourTenthsEvenWhilePaused) {
    engine::Time::SetTimeScale(0.0f);
    Show();
    EXPECT_TRUE(modal->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(modal->desc->Text(), "Sail away?");
    engine::ScriptedInput::TapAction("Confirm");
    // Only 0.125 s have passed here, so the tap is ignored. It is not remembered either: the
    // dialog still waits for a new tap once it is available.
    host->Step(1);
    modal->Cancel();  // a button bound to Cancel is locked out too
    EXPECT_EQ(yes + no, 0);
    EXPECT_TRUE(manager->isOpen(modal));

    host->Step(3);  // 0.5 s in all
    ASSERT_TRUE(modal->IsAvailable());
    engine::ScriptedInput::TapAction("Confirm");
    host->Step(1);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(manager->hasMenuOpen());
    EXPECT_FALSE(modal->GetGameObject()->IsActiveSelf());
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ModalMenuTest, CancelWorksWithTheNoButtonHiddenAndAnswersOnce) {
    // The last argument hides the No button. Cancelling still runs the No callback, so a notice
    // with one button can be dismissed both ways.
    modal->Show("Notice", "Ok", "", [this] { ++yes; }, [this] { ++no; }, false);
    EXPECT_FALSE(modal->noButton->GetGameObject()->IsActiveSelf());
    host->Step(4);
    engine::ScriptedInput::TapAction("Cancel");
    host->Step(1);
    // The dialog is already answered, so a repeated cancel must not run the callback again.
    modal->Cancel();
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
}

TEST_F(ModalMenuTest, CoveredItStaysUpAndAnswerableAndRemovedItHides) {
    Show();
    host->Step(4);
    menutest::RecordingMenu settings("Settings");
    // Being covered is not being closed: the dialog stays visible and its lock does not start
    // over, so it can be answered right after the other menu goes.
    velmora::MenuManager::AttemptOpen(&settings, false);
    EXPECT_TRUE(modal->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(modal->IsAvailable());
    velmora::MenuManager::AttemptClose(&settings);
    host->Step(1);
    modal->Confirm();
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(modal->GetGameObject()->IsActiveSelf());
}

TEST_F(ModalMenuTest, ShowingAgainWhileOnTopKeepsItAvailable) {
    Show();
    host->Step(4);
    int other = 0;
    // No frames are stepped after this call, so Confirm works only if the lock is not restarted.
    // The new callbacks replace the old ones, and a null one is accepted for No.
    modal->Show("Really?", "Yes", "No", [&] { ++other; }, nullptr, true);
    EXPECT_EQ(modal->desc->Text(), "Really?");
    modal->Confirm();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(yes, 0);
}

}  // namespace
