/*
 * Exercises a grid menu of rows of buttons, sliders and toggles that is steered by a gamepad.
 * Tests fill the grid through the fixture, then either call the navigation methods directly or
 * open the menu on the MenuManager stack, script the input and step frames. Input reaches the menu
 * only after it is opened and has had a frame, which is what Open provides. The cursor is read
 * back as an x index within a row and a y index for the row, where down increases y.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/MenuTestSupport.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/PlayerInputAxes.h"

namespace {

using engine::ScriptedInput;
using velmora::GamepadMultiRowMenu;
using velmora::MenuManager;
using velmora::PlayerInputAxes;

class GridTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine::Canvas* canvas = engine::Canvas::CreateRoot("Canvas");
        gridObject = engine::RectTransform::Create("Grid", canvas->GetGameObject())->GetGameObject();
        grid = gridObject->AddComponent<GamepadMultiRowMenu>();
    }
    void TearDown() override {
        // Axis values are set through static calls and outlast the fixture, so a stick left pushed
        // would steer the menu of the next test.
        ScriptedInput::SetAxis(PlayerInputAxes::GetHMovementAxis(), 0.0f);
        ScriptedInput::SetAxis(PlayerInputAxes::GetVMovementAxis(), 0.0f);
        ScriptedInput::SetAxis(PlayerInputAxes::GetHScrollAxis(), 0.0f);
        ScriptedInput::SetAxis(PlayerInputAxes::GetVScrollAxis(), 0.0f);
        MenuTest::TearDown();
    }

    // The counter in the name runs across rows, which keeps names unique: after four buttons in
    // row 0, the first one in row 1 is B1_4. A counter passed as clicks is captured by pointer and
    // must outlive the last click.
    engine::Button* AddButton(int row, int* clicks = nullptr) {
        const std::string name = "B" + std::to_string(row) + "_" + std::to_string(buttons++);
        engine::RectTransform* rect = engine::RectTransform::Create(name, gridObject);
        rect->GetGameObject()->AddComponent<engine::Image>();
        auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
        // Added before the button goes into the grid, so the component is already in place when
        // the grid receives it.
        rect->GetGameObject()->AddComponent<velmora::MultirowMenuButton>();
        if (clicks) button->OnClick().AddListener([clicks] { ++*clicks; });
        grid->Add(button, row);
        return button;
    }
    void AddRow(int row, int count) {
        for (int i = 0; i < count; ++i) AddButton(row);
    }
    // Pushed on the stack and given the frame it needs to take input.
    void Open() {
        // A failed assertion here ends only this helper, as usual for a fatal assertion in a void
        // function; the calling test carries on.
        MenuManager::AttemptOpen(grid, false);
        host->Step(1);
        ASSERT_TRUE(grid->IsInteractable());
    }
    void Stick(float h, float v) {
        ScriptedInput::SetAxis(PlayerInputAxes::GetHMovementAxis(), h);
        ScriptedInput::SetAxis(PlayerInputAxes::GetVMovementAxis(), v);
    }

    engine::GameObject* gridObject = nullptr;
    GamepadMultiRowMenu* grid = nullptr;
    int buttons = 0;
};

TEST_F(GridTest, HoldingRightMovesAtOnceThenEveryQuarterSecondAndWraps) {
    AddRow(0, 5);
    Open();
    Stick(1.0f, 0.0f);
    std::vector<int> seen;
    for (int frame = 0; frame < 9; ++frame) {
        host->Step(1);  // 1/8 s
        seen.push_back(grid->GetXIndex());
    }
    // A quarter second is two frames of 1/8 s, so steps fall on frames 1, 3, 5, 7 and 9, and the
    // last one wraps from index 4 to 0.
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 0}));
}

TEST_F(GridTest, AHeldDirectionRepeatsEveryQuarterSecondAtRealFrameRates) {
    // Forty buttons leave room for the four expected steps, so no wrap can blur the count.
    AddRow(0, 40);
    Open();
    for (const int fps : {60, 144}) {
        host->SetFrameTime(1.0f / static_cast<float>(fps));
        grid->SetX(0);
        Stick(0.0f, 0.0f);
        host->Step(4);  // let the repeat wait run out
        Stick(1.0f, 0.0f);
        std::vector<int> movedOn;
        int last = grid->GetXIndex();
        // The loop ends on the frame of the fourth step: at 60 fps a quarter is 15 frames, giving
        // steps on 1, 16, 31 and 46; at 144 fps it is 36, giving 1, 37, 73 and 109.
        for (int frame = 1; frame <= 3 * fps / 4 + 1; ++frame) {
            host->Step(1);
            if (grid->GetXIndex() != last) movedOn.push_back(frame);
            last = grid->GetXIndex();
        }
        const int quarter = fps / 4;
        EXPECT_EQ(movedOn, (std::vector<int>{1, 1 + quarter, 1 + 2 * quarter, 1 + 3 * quarter})) << fps << " fps";
    }
}

TEST_F(GridTest, AReleasedDirectionActsAtOnceWhenPushedAgain) {
    AddRow(0, 5);
    Open();
    Stick(1.0f, 0.0f);
    host->Step(1);
    Stick(0.0f, 0.0f);
    host->Step(1);
    Stick(1.0f, 0.0f);
    host->Step(1);
    // Each push adds one step, 0 to 1 and then 1 to 2, and the neutral frame between them adds
    // none.
    EXPECT_EQ(grid->GetXIndex(), 2);
}

TEST_F(GridTest, NavigationKeepsWorkingWhileTheGameIsPaused) {
    AddRow(0, 2);
    AddRow(1, 2);
    // With a scale of 0 scaled time stands still, so a repeat wait measured in it would never run
    // out.
    engine::Time::SetTimeScale(0.0f);
    Open();
    Stick(0.0f, -1.0f);
    host->Step(1);
    EXPECT_EQ(grid->GetYIndex(), 1);
    // The time scale is global state and has to be put back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(GridTest, PushesInsideTheDeadZoneMoveNothing) {
    AddRow(0, 3);
    AddRow(1, 3);
    Open();
    struct Case {
        float h, v;
        int x, y;
    };
    // The threshold lies between 0.33 and 0.34 on both axes. A negative vertical value moves down,
    // so -0.34 raises y to 1.
    for (const Case& c : {Case{0.33f, 0.0f, 0, 0}, Case{0.0f, -0.33f, 0, 0}, Case{0.34f, 0.0f, 1, 0},
                          Case{0.0f, -0.34f, 0, 1}}) {
        grid->SetX(0);
        grid->SetY(0);
        Stick(0.0f, 0.0f);
        host->Step(4);  // let the repeat wait run out
        Stick(c.h, c.v);
        host->Step(1);
        EXPECT_EQ(grid->GetXIndex(), c.x) << c.h << "," << c.v;
        EXPECT_EQ(grid->GetYIndex(), c.y) << c.h << "," << c.v;
    }
}

TEST_F(GridTest, TheSecondStickNavigatesWhenTheFirstRestsInsideTheDeadZone) {
    AddRow(0, 1);
    AddRow(1, 1);
    Open();
    Stick(0.2f, 0.2f);
    // The first stick reads 0.2 on both axes, below the dead zone, so the menu must fall through
    // to the scroll axes.
    ScriptedInput::SetAxis(PlayerInputAxes::GetVScrollAxis(), -1.0f);
    host->Step(1);
    EXPECT_EQ(grid->GetYIndex(), 1);
}

TEST_F(GridTest, ADiagonalMovesBothWaysUnlessDirectionsAreStrict) {
    for (bool strict : {false, true}) {
        // The grid is emptied and refilled on each pass, so the cursor has two rows of two to move
        // in both times.
        grid->ClearButtons(true, false);
        AddRow(0, 2);
        AddRow(1, 2);
        grid->strictDirectionControls = strict;
        MenuManager::AttemptClose(grid);
        // The stick is centred before Open because Open steps a frame, which would otherwise read
        // the diagonal left by the previous pass.
        Stick(0.0f, 0.0f);
        Open();
        host->Step(3);
        Stick(0.5f, -0.5f);
        host->Step(1);
        EXPECT_EQ(grid->GetXIndex(), strict ? 0 : 1) << strict;
        EXPECT_EQ(grid->GetYIndex(), strict ? 0 : 1) << strict;
    }
}

TEST_F(GridTest, AOneRowMenuWrapsOntoItselfOrReportsItsBorders) {
    AddRow(0, 3);
    int up = 0, down = 0, top = 0, bottom = 0;
    grid->onUpButton = [&] { ++up; };
    grid->onDownButton = [&] { ++down; };
    grid->onTopBorderReached = [&] { ++top; };
    grid->onBottomBorderReached = [&] { ++bottom; };
    grid->SetX(2);
    grid->GoUp();
    grid->GoDown();
    EXPECT_EQ(grid->GetYIndex(), 0);
    EXPECT_EQ(grid->GetXIndex(), 2);
    // Wrapping within a single row still counts as a move: each direction fires its own callback,
    // no border is reported, and the column stays at 2.
    EXPECT_EQ((std::vector<int>{up, down, top, bottom}), (std::vector<int>{1, 1, 0, 0}));

    grid->circular = false;
    grid->GoUp();
    grid->GoUp();
    grid->GoDown();
    // Without wrapping, every blocked push reports its border again, so two pushes up give 2 and
    // one down gives 1. The move callbacks keep their earlier counts.
    EXPECT_EQ((std::vector<int>{up, down, top, bottom}), (std::vector<int>{1, 1, 2, 1}));
}

TEST_F(GridTest, MovingOntoAShorterRowTakesItsLastButton) {
    AddRow(0, 4);
    AddRow(1, 2);
    AddRow(3, 1);  // leaves row 2 empty
    grid->SetX(3);
    grid->GoDown();
    EXPECT_EQ(grid->GetYIndex(), 1);
    // Column 3 does not exist in a row of two, so the cursor is clamped to that row's last index,
    // 1.
    EXPECT_EQ(grid->GetXIndex(), 1);
    // An empty row leaves no column, and from there moves only warn.
    grid->GoDown();
    EXPECT_EQ(grid->GetXIndex(), -1);
    engine::LogCapture log;
    grid->GoUp();
    // With x at -1 the move is refused and logged, so the cursor stays on row 2 instead of
    // indexing a button that is not there.
    EXPECT_EQ(log.Count("Wrong navigation index x: -1 index y: 2 at Grid"), 1);
    EXPECT_EQ(grid->GetYIndex(), 2);
}

TEST_F(GridTest, ASliderUnderTheCursorTakesLeftAndRight) {
    engine::RectTransform* rect = engine::RectTransform::Create("Volume", gridObject);
    auto* slider = rect->GetGameObject()->AddComponent<engine::Slider>();
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(2.0f);
    slider->SetValue(1.0f);
    grid->Add(slider, 0);
    AddButton(0);
    grid->GoRight();
    EXPECT_EQ(grid->GetXIndex(), 0);
    // One push moves the value by a tenth of the range: 2 / 10 takes 1.0 to 1.2. With a maximum of
    // 10 and whole numbers the step is 1, from 5 to 4.
    EXPECT_FLOAT_EQ(slider->Value(), 1.2f);
    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(5.0f);
    grid->GoLeft();
    EXPECT_FLOAT_EQ(slider->Value(), 4.0f);
}

TEST_F(GridTest, ConfirmClicksAnInteractableButtonAndFlipsEvenADisabledToggle) {
    int clicks = 0;
    engine::Button* button = AddButton(0, &clicks);
    engine::RectTransform* rect = engine::RectTransform::Create("Toggle", gridObject);
    auto* toggle = rect->GetGameObject()->AddComponent<engine::Toggle>();
    // Unlike the button above it, the toggle is disabled from the start, and confirm is still
    // expected to flip it.
    toggle->SetInteractable(false);
    grid->Add(toggle, 1);
    Open();

    ScriptedInput::TapAction("Confirm");
    host->Step(1);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    ScriptedInput::TapAction("Confirm");
    host->Step(1);
    EXPECT_EQ(clicks, 1) << "a disabled button ignores confirm";

    grid->SetY(1);
    ScriptedInput::TapAction("Confirm");
    host->Step(1);
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(GridTest, OneButtonEventAFrameInItsOrder) {
    AddRow(0, 1);
    std::vector<std::string> fired;
    grid->onCancelButton = [&] { fired.push_back("cancel"); };
    grid->onPauseButton = [&] { fired.push_back("pause"); };
    grid->onYButton = [&] { fired.push_back("y"); };
    grid->onL2Button = [&] { fired.push_back("l2"); };
    Open();
    ScriptedInput::TapAction("Cancel");
    ScriptedInput::TapAction("Pause");
    host->Step(1);
    ScriptedInput::TapAction("L2Special");
    ScriptedInput::TapAction("YSpecial");
    host->Step(1);
    // Two actions are tapped in each frame but only one callback runs. The menu's own order
    // decides, not the order of the taps: y wins although L2 was tapped first. The losing action
    // is dropped, since pause does not appear on the second frame.
    EXPECT_EQ(fired, (std::vector<std::string>{"cancel", "y"}));
}

TEST_F(GridTest, ThePressThatOpensAMenuDoesNotActInIt) {
    int clicks = 0;
    AddButton(0, &clicks);
    // Open is not used here because it steps a frame; the press has to arrive before the menu has
    // had its first one.
    MenuManager::AttemptOpen(grid, false);
    ScriptedInput::PressAction("Confirm");
    host->Step(1);
    host->Step(1);  // still held: no new press
    ScriptedInput::ReleaseAction("Confirm");
    host->Step(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(GridTest, TheStackTurnsTheMenuOnAndOffAndHidesItWhenRemoved) {
    AddRow(0, 3);
    Open();
    grid->SetX(2);
    // The stack is given the address of this local, so it must be closed before the test returns.
    menutest::RecordingMenu cover("Cover");
    // With this off, a covered menu stops taking input but stays visible, so the two states are
    // checked separately.
    grid->hideOnMinimize = false;
    MenuManager::AttemptOpen(&cover, false);
    EXPECT_FALSE(grid->IsInteractable());
    EXPECT_TRUE(gridObject->IsActiveSelf());
    MenuManager::AttemptClose(&cover);
    host->Step(1);
    EXPECT_TRUE(grid->IsInteractable());
    EXPECT_EQ(grid->GetXIndex(), 2) << "the cursor survives being covered";

    // The end of a slide-in turns it on again with the cursor back at the start.
    grid->SetInteractable(false);
    grid->SetInteractable(true);
    EXPECT_EQ(grid->GetXIndex(), 0);

    MenuManager::AttemptClose(grid);
    EXPECT_FALSE(gridObject->IsActiveSelf());
}

TEST_F(GridTest, ThePointerMovesTheCursorOnlyOverUsableButtons) {
    AddRow(0, 2);
    engine::Button* second = AddButton(1);
    Open();
    auto* place = second->GetGameObject()->GetComponent<velmora::MultirowMenuButton>();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->x, 0);
    EXPECT_EQ(place->y, 1);
    engine::PointerEventData data;
    second->SetInteractable(false);
    place->OnPointerEnter(data);
    // Hovering over a disabled button leaves the cursor on row 0. Once enabled, the same event
    // moves the cursor and also the event system's selection, and the two must agree.
    EXPECT_EQ(grid->GetYIndex(), 0);
    second->SetInteractable(true);
    place->OnPointerEnter(data);
    EXPECT_EQ(grid->GetYIndex(), 1);
    EXPECT_EQ(engine::EventSystem::Current().SelectedGameObject(), second->GetGameObject());
}

TEST_F(GridTest, MissingButtonsAreReportedAndReadAsNothing) {
    AddRow(0, 1);
    engine::LogCapture log;
    EXPECT_EQ(grid->GetButtonObject(3, 0), nullptr);
    EXPECT_EQ(grid->GetButtonPosition(0, 4).x, 0.0f);
    // The two messages do not contain each other, so each count of 1 belongs to exactly one of the
    // lookups above.
    EXPECT_EQ(log.Count("Button not found"), 1);
    EXPECT_EQ(log.Count("Button position not found"), 1);
}

TEST(PlayerInputAxesNames, EveryReaderAsksForTheBoundNames) {
    EXPECT_EQ(PlayerInputAxes::GetHMovementAxis(), "Move Horizontal");
    EXPECT_EQ(PlayerInputAxes::GetVScrollAxis(), "Scroll Vertical");
    EXPECT_EQ(PlayerInputAxes::GetConfirmButtonName(3), "Confirm");
    EXPECT_EQ(PlayerInputAxes::GetNewCaravanButtonHotkey(), "New Caravan Objective");
    // Player two's names follow player one's, offset by TOTAL_CONTROLS. The spelling is part of
    // the name and must match to the letter; std::string makes the comparison go by characters,
    // not by pointer.
    EXPECT_EQ(PlayerInputAxes::AXIS_NAMES[PlayerInputAxes::SPECIAL + PlayerInputAxes::TOTAL_CONTROLS], std::string("P2_Speacial"));
    EXPECT_EQ(PlayerInputAxes::GetXboxKeyNames("Attack"), "<sprite name=\"xbox_a\">");
    EXPECT_EQ(PlayerInputAxes::GetSwitchKeyNames("Confirm", 2), "N/A/N/A");
}

}  // namespace
