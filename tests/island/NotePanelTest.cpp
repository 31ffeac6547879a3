/*
 * Tests the panel of coloured notes through which the player answers the music games. Most tests
 * show it with a recording game as the receiver, wait until it takes input, then press notes or
 * cancel and look at what the receiver was told, at the panel's height or at its colours. The
 * parameterised test at the end starts real games instead and checks that giving up runs the
 * callback that allows leaving and closes the panel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "island/music/CarrotMinigameMenu.h"
#include "tests/island/MusicGamesFixture.h"
#include "ui/journal/NoteSequences.h"
#include "ui/layout/SoundSheetLayout.h"

namespace {

using engine::ScriptedInput;
using velmora::CarrotMinigameMenu;

class NotePanelTest : public musictest::MusicGamesTest {
protected:
    // The slide is read from the anchored y of the choice area, so a larger value means that the
    // panel stands further up.
    float Height() const { return panel->ChoiceRect()->AnchoredPosition().y; }
    // The full path from the canvas down is what the UI driver clicks; notes are numbered from 0.
    static std::string Button(int n) { return "Canvas/CarrotMinigameMenu/Choice/Note" + std::to_string(n); }

    musictest::RecordingGame game;
};

TEST_F(NotePanelTest, EveryNoteButtonWorksWithMouseKeyboardAndPad) {
    panel->Show(velmora::SoundSheetLayout::NoteColors(), &game, -1.0f);
    WaitForPanel();
    host->Step(1);

    // The cursor starts on the first note; the arrows move it and Return plays it.
    for (SDL_Scancode key : {SDL_SCANCODE_RIGHT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_RETURN}) {
        // Each key is down for one frame and up for two before the next one, so the two presses of
        // Right count as two separate moves.
        ScriptedInput::PressKey(key);
        host->Step(1);
        ScriptedInput::ReleaseKey(key);
        host->Step(2);
    }
    // Two moves from note 0 lead to note 2, and Return plays it.
    EXPECT_EQ(game.notes, (std::vector<int32_t>{2}));

    const int pad = ScriptedInput::ConnectJoystick();
    for (SDL_GameControllerButton button : {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A}) {
        ScriptedInput::PressJoystickButton(pad, button);
        host->Step(1);
        ScriptedInput::ReleaseJoystickButton(pad, button);
        host->Step(1);
    }
    // The pad carries on from where the keyboard left the cursor: one step right of note 2 is note
    // 3.
    EXPECT_EQ(game.notes, (std::vector<int32_t>{2, 3}));

    engine::UiDriver ui(*host);
    ASSERT_TRUE(ui.Click(Button(0)));
    // A click plays the note under the mouse, wherever the cursor stands.
    EXPECT_EQ(game.notes, (std::vector<int32_t>{2, 3, 0}));

    // Cancel by the pad's B, by Escape and by the panel's own button.
    ScriptedInput::PressJoystickButton(pad, SDL_CONTROLLER_BUTTON_B);
    host->Step(1);
    ScriptedInput::ReleaseJoystickButton(pad, SDL_CONTROLLER_BUTTON_B);
    host->Step(1);
    EXPECT_EQ(game.cancels, 1);
    ScriptedInput::TapKey(SDL_SCANCODE_ESCAPE);
    host->Step(1);
    EXPECT_EQ(game.cancels, 2);
    ASSERT_TRUE(ui.Click("Canvas/CarrotMinigameMenu/Choice/Cancel"));
    EXPECT_EQ(game.cancels, 3);
    // None of the three ways to cancel may also play a note, although the cursor still stands on
    // one.
    EXPECT_EQ(game.notes.size(), 3u);
    ScriptedInput::DisconnectJoystick(pad);
}

TEST_F(NotePanelTest, PressesCountOnlyWhileThePanelStandsOpen) {
    panel->Show(velmora::SoundSheetLayout::NoteColors(), &game, -1.0f);
    // These two calls come before the panel has slid in, so neither may reach the game.
    panel->ButtonPress(1);
    panel->CancelInput();
    WaitForPanel();
    panel->ButtonPress(1);
    panel->Hide();
    // Input stops with the call to Hide itself: no frame passes between the two, and the panel is
    // still on its way down.
    panel->ButtonPress(2);
    panel->CancelInput();
    // Of the presses 1, 1 and 2 just the middle one counts, and neither cancel does.
    EXPECT_EQ(game.notes, (std::vector<int32_t>{1}));
    EXPECT_EQ(game.cancels, 0);
}

TEST_F(NotePanelTest, AGameThatIsGoneHearsNothing) {
    auto gone = std::make_unique<musictest::RecordingGame>();
    panel->Show(velmora::SoundSheetLayout::NoteColors(), gone.get(), -1.0f);
    WaitForPanel();
    // The game is destroyed while the panel is still open for it. The panel must notice this by
    // itself, since nothing here tells it; a kept plain pointer would be called after the object's
    // death.
    gone.reset();
    panel->ButtonPress(1);
    panel->CancelInput();
    EXPECT_EQ(panel->Receiver(), nullptr);
}

TEST_F(NotePanelTest, ThePanelSlidesUpToListenAndDownToWait) {
    EXPECT_FLOAT_EQ(Height(), panel->hiddenYPos);
    panel->Show(velmora::SoundSheetLayout::NoteColors(), &game, -1.0f);
    // Ten frames are 0.625 s, long enough for the slide to finish, so the heights below are final
    // values and not points on the way.
    host->Step(10);
    EXPECT_FLOAT_EQ(Height(), 220.0f);
    panel->DisableInput();
    host->Step(10);
    EXPECT_FLOAT_EQ(Height(), 120.0f);
    panel->EnableInput();
    host->Step(10);
    EXPECT_FLOAT_EQ(Height(), 220.0f);
    panel->Hide();
    host->Step(10);
    EXPECT_FLOAT_EQ(Height(), panel->hiddenYPos);
    // Once it has slid out, the panel switches its own object off.
    EXPECT_FALSE(panel->GetGameObject()->IsActiveSelf());

    // A game's own height stays for later showings; -1 keeps it.
    panel->Show(velmora::SoundSheetLayout::NoteColors(), &game, 300.0f);
    host->Step(10);
    EXPECT_FLOAT_EQ(Height(), 300.0f);
    panel->Hide();
    host->Step(10);
    panel->Show(velmora::SoundSheetLayout::NoteColors(), &game, -1.0f);
    host->Step(10);
    // The panel was hidden and shown again with -1 in between, and the height of 300 still holds
    // in place of the earlier 220.
    EXPECT_FLOAT_EQ(Height(), 300.0f);
}

TEST_F(NotePanelTest, TheButtonsTakeTheColoursOfTheGame) {
    const std::vector<engine::Color> colors{engine::Color::FromBytes(10, 20, 30), engine::Color::FromBytes(40, 50, 60),
                                            engine::Color::FromBytes(70, 80, 90), engine::Color::FromBytes(1, 2, 3)};
    panel->Show(colors, &game, -1.0f);
    for (size_t n = 0; n < colors.size(); ++n) {
        // Colour n belongs to note n both in the list of note sprites and on the button's image,
        // and the two must agree.
        EXPECT_EQ(panel->noteSprites[n]->GetColor(), colors[n]);
        EXPECT_EQ(panel->buttons[n]->GetComponent<engine::Image>()->GetColor(), colors[n]);
    }
}

// Every game lets the island scene open the way back to sea again when the player gives up.
struct CancelCase {
    const char* name;
    std::function<void(musictest::MusicGamesTest&, std::function<void()> allowLeaving)> start;
    // GoogleTest looks for this function when it prints a parameter and shows the case's name
    // instead of the raw bytes of the struct.
    friend void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }
};

class CancelEveryGameTest : public musictest::MusicGamesTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelEveryGameTest, CancellingRestoresLeaving) {
    bool canLeave = false;
    GetParam().start(*this, [&canLeave] { canLeave = true; });
    // Up to 200 frames, or 12.5 s, are allowed here, because a game may have something to play
    // before it opens the panel for the answer.
    ASSERT_TRUE(host->StepUntil([this] { return panel->choiceMenu->IsInteractable(); }, 200));
    host->Step(1);
    // Escape goes through the input system, so the whole way from key to panel to game to callback
    // is tested.
    engine::ScriptedInput::TapKey(SDL_SCANCODE_ESCAPE);
    host->Step(1);
    EXPECT_TRUE(canLeave);
    EXPECT_FALSE(panel->IsShown());
}

INSTANTIATE_TEST_SUITE_P(
    Games, CancelEveryGameTest,
    ::testing::Values(
        CancelCase{"Tune",
                   [](musictest::MusicGamesTest& t, std::function<void()> allow) {
                       // The other callback does nothing, so canLeave can turn true through allow
                       // alone.
                       t.tuneGame->StartPlaying(velmora::NoteSequences::NOTE_SEQUENCE_HANDS, nullptr, [] {}, allow,
                                                {95.0f, -150.0f}, 0.0f, -1, -1, 8, "");
                   }},
        CancelCase{"Carrot",
                   [](musictest::MusicGamesTest& t, std::function<void()> allow) {
                       t.carrot->SingMe([] {}, 2, 3, allow);
                   }}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

}  // namespace
