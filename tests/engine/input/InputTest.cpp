/*
 * Exercises the input state through scripted devices and a few raw SDL events. The tests follow
 * one rhythm: queue some input, start a frame with NextFrame, then read buttons, axes, mouse and
 * active device, because changes show up when a frame starts. Edges last for a single frame while
 * held states persist. Later tests replace the bindings, script actions without a device and check
 * that the default bindings can be reached with a pad.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/platform/LogCapture.h"

using engine::Input;
using engine::InputDevice;
using engine::MouseButton;
using engine::PadType;
using engine::ScriptedInput;

// Input is static state shared by the whole process, so it is reset on both sides of a test;
// otherwise held keys, connected pads or custom bindings would leak into the next one.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, KeyPressHoldReleaseEdges) {
    ScriptedInput::PressKey(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(Input::GetButton("Confirm"));  // nothing shows before the frame starts
    ScriptedInput::NextFrame();
    EXPECT_TRUE(Input::GetButtonDown("Confirm"));
    EXPECT_TRUE(Input::GetButton("Confirm"));
    EXPECT_FALSE(Input::GetButtonUp("Confirm"));
    EXPECT_TRUE(Input::GetKeyDown(SDL_SCANCODE_RETURN));

    ScriptedInput::NextFrame();
    EXPECT_FALSE(Input::GetButtonDown("Confirm"));
    EXPECT_TRUE(Input::GetButton("Confirm"));
    EXPECT_TRUE(Input::GetKey(SDL_SCANCODE_RETURN));
    EXPECT_FALSE(Input::GetKeyDown(SDL_SCANCODE_RETURN));

    ScriptedInput::ReleaseKey(SDL_SCANCODE_RETURN);
    ScriptedInput::NextFrame();
    EXPECT_TRUE(Input::GetButtonUp("Confirm"));
    EXPECT_FALSE(Input::GetButton("Confirm"));
    EXPECT_TRUE(Input::GetKeyUp(SDL_SCANCODE_RETURN));

    // With no new events the release edge must be gone again one frame later.
    ScriptedInput::NextFrame();
    EXPECT_FALSE(Input::GetButtonUp("Confirm"));
    EXPECT_FALSE(Input::GetKeyUp(SDL_SCANCODE_RETURN));
}

// Press and release arrive before the same frame starts, so both edges show at once while the held
// state is already false. Code that compared only the held state of two frames would miss the tap.
TEST_F(InputTest, TapInsideOneFrameIsNotLost) {
    ScriptedInput::TapKey(SDL_SCANCODE_ESCAPE);
    ScriptedInput::NextFrame();
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    EXPECT_TRUE(Input::GetButtonUp("Cancel"));
    EXPECT_FALSE(Input::GetButton("Cancel"));
    EXPECT_TRUE(Input::GetKeyDown(SDL_SCANCODE_ESCAPE));
    ScriptedInput::NextFrame();
    EXPECT_FALSE(Input::GetButtonDown("Cancel"));
    EXPECT_FALSE(Input::GetButtonUp("Cancel"));
}

// An action is held as long as one of its keys is down, and its edges come from that combined
// state. Return and Space overlap here, so the second press is no new edge and letting go of the
// first is no release.
TEST_F(InputTest, SecondKeyOfAnActionKeepsItHeld) {
    ScriptedInput::PressKey(SDL_SCANCODE_RETURN);
    ScriptedInput::NextFrame();
    ScriptedInput::PressKey(SDL_SCANCODE_SPACE);
    ScriptedInput::NextFrame();
    EXPECT_FALSE(Input::GetButtonDown("Confirm"));  // still the same press
    ScriptedInput::ReleaseKey(SDL_SCANCODE_RETURN);
    ScriptedInput::NextFrame();
    EXPECT_TRUE(Input::GetButton("Confirm"));
    EXPECT_FALSE(Input::GetButtonUp("Confirm"));
}

TEST_F(InputTest, KeyRepeatEventsMakeNoNewPress) {
    // The zeroed event has repeat 0 and counts as a real press. Setting repeat to 1 below makes it
    // look like the events a held key generates.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_P;
    Input::HandleEvent(e);
    ScriptedInput::NextFrame();
    EXPECT_TRUE(Input::GetButtonDown("Pause"));
    e.key.repeat = 1;
    Input::HandleEvent(e);
    Input::HandleEvent(e);
    ScriptedInput::NextFrame();
    EXPECT_FALSE(Input::GetButtonDown("Pause"));
    EXPECT_TRUE(Input::GetButton("Pause"));
}

// An axis also acts as two buttons, one for each direction. D gives +1 and presses the positive
// one, S gives -1 and presses the negative one, and neither sets the other.
TEST_F(InputTest, MovementKeysMakeAxesAndNegativeButtons) {
    ScriptedInput::PressKey(SDL_SCANCODE_D);
    ScriptedInput::PressKey(SDL_SCANCODE_S);
    ScriptedInput::NextFrame();
    EXPECT_EQ(Input::GetAxis("Move Horizontal"), 1.0f);
    EXPECT_EQ(Input::GetAxis("Move Vertical"), -1.0f);
    EXPECT_TRUE(Input::GetButton("Move Horizontal"));
    EXPECT_FALSE(Input::GetNegativeButton("Move Horizontal"));
    EXPECT_TRUE(Input::GetNegativeButton("Move Vertical"));
    EXPECT_TRUE(Input::GetNegativeButtonDown("Move Vertical"));
    EXPECT_FALSE(Input::GetButton("Move Vertical"));
    EXPECT_TRUE(Input::AnyNegativeButtonHeld());

    ScriptedInput::PressKey(SDL_SCANCODE_LEFT);  // opposite keys cancel out
    ScriptedInput::PressKey(SDL_SCANCODE_UP);
    // S is still down, so the vertical keys add up to -1 + 1 + 1 = 1. The axis jumps from -1 to 1
    // within one frame, which is why the negative release and the positive press are both expected
    // below.
    ScriptedInput::PressKey(SDL_SCANCODE_W);     // two keys one way still give 1
    ScriptedInput::NextFrame();
    EXPECT_EQ(Input::GetAxis("Move Horizontal"), 0.0f);
    EXPECT_TRUE(Input::GetButtonUp("Move Horizontal"));
    EXPECT_EQ(Input::GetAxis("Move Vertical"), 1.0f);
    EXPECT_TRUE(Input::GetNegativeButtonUp("Move Vertical"));
    EXPECT_TRUE(Input::GetButtonDown("Move Vertical"));
}

// Small deflections such as 0.19 read as zero, while 0.2 already passes. Values past the dead zone
// are not rescaled, so 0.33 stays 0.33, and 3.0 is held to 1.
TEST_F(InputTest, StickValuesAndDeadZone) {
    const int pad = ScriptedInput::ConnectJoystick();
    const std::pair<float, float> cases[] = {
        {0.0f, 0.0f}, {0.1f, 0.0f}, {-0.19f, 0.0f}, {0.2f, 0.2f},  {0.33f, 0.33f},
        {0.5f, 0.5f}, {-0.6f, -0.6f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {3.0f, 1.0f},
    };
    for (const auto& [raw, expected] : cases) {
        ScriptedInput::SetJoystickAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, raw);
        ScriptedInput::SetJoystickAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, raw);  // down on the stick
        ScriptedInput::NextFrame();
        EXPECT_FLOAT_EQ(Input::GetAxis("Move Horizontal"), expected) << raw;
        EXPECT_FLOAT_EQ(Input::GetAxis("Move Vertical"), -expected) << raw;
        // The button threshold is inclusive: 0.5 counts as pressed and 0.33 does not, although the
        // axis reports it.
        EXPECT_EQ(Input::GetButton("Move Horizontal"), expected >= 0.5f) << raw;
        EXPECT_EQ(Input::GetNegativeButton("Move Horizontal"), expected <= -0.5f) << raw;
    }
}

TEST_F(InputTest, TriggersAndSecondStick) {
    const int pad = ScriptedInput::ConnectJoystick();
    ScriptedInput::SetJoystickAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.4f);
    ScriptedInput::SetJoystickAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, -0.7f);  // pushed up
    ScriptedInput::NextFrame();
    // The trigger reports 0.4 as an axis value but is still short of the button threshold. Going
    // to 0.9 crosses it, which gives the press edge at the end.
    EXPECT_FLOAT_EQ(Input::GetAxis("R2Special"), 0.4f);
    EXPECT_FALSE(Input::GetButton("R2Special"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Scroll Vertical"), 0.7f);
    // The right stick must not leak into the action bound to the left one.
    EXPECT_EQ(Input::GetAxis("Move Vertical"), 0.0f);
    ScriptedInput::SetJoystickAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.9f);
    ScriptedInput::NextFrame();
    EXPECT_TRUE(Input::GetButtonDown("R2Special"));
}

TEST_F(InputTest, KeyAndStickTogetherStayInRange) {
    const int pad = ScriptedInput::ConnectJoystick();
    ScriptedInput::SetJoystickAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0.6f);
    ScriptedInput::PressKey(SDL_SCANCODE_RIGHT);
    ScriptedInput::NextFrame();
    // Key and stick are added and then limited: 1 + 0.6 = 1.6 becomes 1. With the opposite key the
    // sum is -1 + 0.6 = -0.4, so the stick still has its share.
    EXPECT_EQ(Input::GetAxis("Move Horizontal"), 1.0f);
    ScriptedInput::ReleaseKey(SDL_SCANCODE_RIGHT);
    ScriptedInput::PressKey(SDL_SCANCODE_LEFT);
    ScriptedInput::NextFrame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Move Horizontal"), -0.4f);
}

// The active device changes on input that shows somebody using it, and stays as it is in a frame
// without any. The steps build on each other, since each expects the device left by the one
// before.
TEST_F(InputTest, ActiveDeviceFollowsTheLastRealInput) {
    EXPECT_EQ(Input::ActiveDevice(), InputDevice::None);
    const int pad = ScriptedInput::ConnectJoystick(PadType::PS4);
    ScriptedInput::NextFrame();
    EXPECT_EQ(Input::ActiveDevice(), InputDevice::None);  // connecting is not using

    ScriptedInput::PressKey(SDL_SCANCODE_A);
    ScriptedInput::NextFrame();
    EXPECT_EQ(Input::ActiveDevice(), InputDevice::MouseKeyboard);

    ScriptedInput::PressJoystickButton(pad, SDL_CONTROLLER_BUTTON_A);
    ScriptedInput::NextFrame();
    EXPECT_EQ(Input::ActiveDevice(), InputDevice::Gamepad);
    EXPECT_EQ(Input::ActivePadType(), PadType::PS4);

    ScriptedInput::NextFrame();  // held keys and buttons alone switch nothing
    EXPECT_EQ(Input::ActiveDevice(), InputDevice::Gamepad);

    ScriptedInput::MoveMouse(10, 10);
    ScriptedInput::NextFrame();
    EXPECT_EQ(Input::ActiveDevice(), InputDevice::MouseKeyboard);

    // 0.3 lies beyond the dead zone and would move an axis, yet it is too weak to switch the
    // device; -0.8 below is enough.
    ScriptedInput::SetJoystickAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0.3f);  // drift of a resting stick
    ScriptedInput::NextFrame();
    EXPECT_EQ(Input::ActiveDevice(), InputDevice::MouseKeyboard);
    ScriptedInput::SetJoystickAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -0.8f);
    ScriptedInput::NextFrame();
    EXPECT_EQ(Input::ActiveDevice(), InputDevice::Gamepad);

    // Within one frame the later event wins.
    const int sw = ScriptedInput::ConnectJoystick(PadType::Switch);
    ScriptedInput::PressMouseButton(MouseButton::Left);
    // The pad button comes after the mouse press, so the pad wins, and the pad type changes from
    // PS4 to that of the pad just pressed.
    ScriptedInput::PressJoystickButton(sw, SDL_CONTROLLER_BUTTON_B);
    ScriptedInput::NextFrame();
    EXPECT_EQ(Input::ActiveDevice(), InputDevice::Gamepad);
    EXPECT_EQ(Input::ActivePadType(), PadType::Switch);

    ScriptedInput::PressAction("Confirm");  // scripted actions belong to no device
    ScriptedInput::NextFrame();
    EXPECT_EQ(Input::ActiveDevice(), InputDevice::Gamepad);
}

TEST_F(InputTest, JoysticksAreListedWithTheirButtons) {
    const int xbox = ScriptedInput::ConnectJoystick(PadType::Xbox);
    const int joycon = ScriptedInput::ConnectJoystick(PadType::SwitchLeftJoycon);
    ScriptedInput::NextFrame();
    // The ids come back in the order of connection.
    EXPECT_EQ(Input::JoystickIds(), (std::vector<int>{xbox, joycon}));
    EXPECT_EQ(Input::JoystickPadType(joycon), PadType::SwitchLeftJoycon);
    EXPECT_FALSE(Input::JoystickAnyButtonHeld(xbox));

    ScriptedInput::PressJoystickButton(joycon, SDL_CONTROLLER_BUTTON_A);
    ScriptedInput::NextFrame();
    // Held buttons are tracked per pad, whereas Confirm and AnyButtonHeld take in both pads. A pad
    // button does not count as a key or mouse button.
    EXPECT_FALSE(Input::JoystickAnyButtonHeld(xbox));
    EXPECT_TRUE(Input::JoystickAnyButtonHeld(joycon));
    EXPECT_TRUE(Input::GetButtonDown("Confirm"));
    EXPECT_TRUE(Input::AnyButtonHeld());
    EXPECT_FALSE(Input::AnyKeyOrMouseButtonHeld());

    // Pulling the pad out mid-press releases what it held.
    ScriptedInput::DisconnectJoystick(joycon);
    ScriptedInput::NextFrame();
    EXPECT_EQ(Input::JoystickIds(), (std::vector<int>{xbox}));
    EXPECT_TRUE(Input::GetButtonUp("Confirm"));
    // Asking about an id that is no longer connected gives false.
    EXPECT_FALSE(Input::JoystickAnyButtonHeld(joycon));
    ScriptedInput::PressJoystickButton(joycon, SDL_CONTROLLER_BUTTON_A);  // a gone pad is ignored
    ScriptedInput::NextFrame();
    EXPECT_FALSE(Input::GetButton("Confirm"));
}

TEST_F(InputTest, MousePositionButtonsAndWheel) {
    ScriptedInput::MoveMouse(100, 50);
    ScriptedInput::NextFrame();
    ScriptedInput::MoveMouse(130, 40);
    ScriptedInput::PressMouseButton(MouseButton::Right);
    // The second move is queued but its frame has not started, so the old position still shows.
    EXPECT_EQ(Input::MousePosition().x, 100.0f);
    ScriptedInput::NextFrame();
    EXPECT_EQ(Input::MousePosition().x, 130.0f);
    EXPECT_EQ(Input::MousePosition().y, 40.0f);
    // The delta is measured from the previous frame's position: 130 - 100 = 30 and 40 - 50 = -10.
    EXPECT_EQ(Input::MouseDelta().x, 30.0f);
    EXPECT_EQ(Input::MouseDelta().y, -10.0f);
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Right));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Right));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_TRUE(Input::AnyKeyOrMouseButtonHeld());
    EXPECT_FALSE(Input::AnyKeyHeld());

    ScriptedInput::ReleaseMouseButton(MouseButton::Right);
    // Wheel steps within a frame add up, 1 + 2 = 3, and the total starts again from zero in the
    // next frame.
    ScriptedInput::ScrollWheel(0, 1);
    ScriptedInput::ScrollWheel(0, 2);
    ScriptedInput::NextFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Right));
    EXPECT_EQ(Input::MouseWheel().y, 3.0f);
    EXPECT_EQ(Input::MouseDelta().x, 0.0f);
    ScriptedInput::NextFrame();
    EXPECT_EQ(Input::MouseWheel().y, 0.0f);

    SDL_Event flipped{};
    flipped.type = SDL_MOUSEWHEEL;
    flipped.wheel.preciseY = 1.0f;
    // SDL marks a reversed wheel with this direction, and Input turns the sign around, so +1 reads
    // as -1.
    flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Input::HandleEvent(flipped);
    ScriptedInput::NextFrame();
    EXPECT_EQ(Input::MouseWheel().y, -1.0f);
}

TEST_F(InputTest, LosingFocusReleasesEverything) {
    ScriptedInput::PressKey(SDL_SCANCODE_D);
    ScriptedInput::PressMouseButton(MouseButton::Left);
    ScriptedInput::NextFrame();
    // No key or mouse release is sent here. The focus event alone has to clear what was held, and
    // it still produces a normal release edge for the action.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::HandleEvent(e);
    ScriptedInput::NextFrame();
    EXPECT_FALSE(Input::GetKey(SDL_SCANCODE_D));
    EXPECT_TRUE(Input::GetButtonUp("Move Horizontal"));
    EXPECT_FALSE(Input::AnyKeyOrMouseButtonHeld());
}

// A scripted action stays down, and a scripted axis keeps its value, until changed. The axis goes
// through the same button logic as a real one: -0.7 presses the negative side, and 0 releases it.
TEST_F(InputTest, ScriptedActionsAndAxes) {
    ScriptedInput::PressAction("YSpecial");
    ScriptedInput::SetAxis("Move Horizontal", -0.7f);
    ScriptedInput::NextFrame();
    EXPECT_TRUE(Input::GetButtonDown("YSpecial"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Move Horizontal"), -0.7f);
    EXPECT_TRUE(Input::GetNegativeButtonDown("Move Horizontal"));
    ScriptedInput::NextFrame();
    EXPECT_TRUE(Input::GetButton("YSpecial"));
    EXPECT_FALSE(Input::GetButtonDown("YSpecial"));
    ScriptedInput::ReleaseAction("YSpecial");
    ScriptedInput::SetAxis("Move Horizontal", 0.0f);
    ScriptedInput::TapAction("Cancel");
    ScriptedInput::NextFrame();
    EXPECT_TRUE(Input::GetButtonUp("YSpecial"));
    EXPECT_TRUE(Input::GetNegativeButtonUp("Move Horizontal"));
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    EXPECT_TRUE(Input::GetButtonUp("Cancel"));
    ScriptedInput::NextFrame();
    EXPECT_FALSE(Input::GetButtonDown("Cancel"));
}

TEST_F(InputTest, UnknownActionsReadIdleAndWarnOnce) {
    engine::LogCapture log;
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    // Two lookups through different getters share one warning for the name.
    EXPECT_EQ(log.Count("Input: no action named \"Jump\""), 1);
}

TEST_F(InputTest, CustomBindingsForMouseAndWheel) {
    engine::InputBindings b;
    b.Bind("Zoom", engine::InputBindings::Source::WheelY(0.5f));
    b.Bind("Cancel", engine::InputBindings::Source::Mouse(MouseButton::Right));
    // The new set replaces the defaults instead of adding to them, so Escape no longer cancels and
    // Confirm is not found at all.
    Input::SetBindings(b);
    ScriptedInput::ScrollWheel(0, -1);
    ScriptedInput::TapMouseButton(MouseButton::Right);
    ScriptedInput::NextFrame();
    // The wheel step is multiplied by the factor of the binding: -1 * 0.5 = -0.5. Later 5 * 0.5 =
    // 2.5 is limited to 1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Zoom"), -0.5f);
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    ScriptedInput::ScrollWheel(0, 5);
    ScriptedInput::NextFrame();
    EXPECT_EQ(Input::GetAxis("Zoom"), 1.0f);
    ScriptedInput::PressKey(SDL_SCANCODE_ESCAPE);  // no longer bound
    ScriptedInput::NextFrame();
    EXPECT_FALSE(Input::GetButton("Cancel"));
    EXPECT_EQ(Input::Bindings().Find("Confirm"), nullptr);
}

TEST_F(InputTest, DefaultsBindEveryActionOfTheGame) {
    const char* names[] = {"Move Horizontal", "Move Vertical", "Scroll Horizontal", "Scroll Vertical", "Confirm",
                           "Cancel",          "Pause",         "XSpecial",          "YSpecial",        "R1Special",
                           "R2Special",       "L1Special",     "L2Special",         "New Caravan Objective",
                           "CharacterMenu",   "Attack",        "Special",           "Pickup",          "Formation Change"};
    const auto defaults = engine::InputBindings::Defaults();
    for (const char* name : names) {
        const auto* action = defaults.Find(name);
        // This stops the test before a missing action is dereferenced below.
        ASSERT_NE(action, nullptr) << name;
        bool pad = false;
        for (const auto& s : action->sources) {
            // One pad button or pad axis among the sources is enough.
            pad = pad || s.kind == engine::InputBindings::Source::Kind::PadButton ||
                  s.kind == engine::InputBindings::Source::Kind::PadAxis;
        }
        EXPECT_TRUE(pad) << name << " cannot be reached with a pad";
    }
    // The names are distinct and were all found, so equal counts mean that the defaults hold
    // nothing else. A new default action has to be added to the list above, where its pad binding
    // is then checked too.
    EXPECT_EQ(defaults.Actions().size(), std::size(names));
}
