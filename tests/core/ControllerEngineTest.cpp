/*
 * Drives the controller engine with scripted keyboard, mouse and joystick input, then checks the
 * active control type, the cursor, the assigned joystick and the change messages sent to
 * listeners. Each test scripts input first and then runs a frame, because the engine reacts to
 * what the frame sampled. Input, cursor state and the full-screen query are static and shared
 * between tests, so the fixture resets them both before and after each test. The fixture also
 * loads an empty scene and registers its recorder before it fetches the engine singleton.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/ControllerEngine.h"
#include "core/ObserverEngine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneTestSupport.h"

using engine::ScriptedInput;
using velmora::ControllerEngine;
using velmora::ObserverEngine;
using Type = ControllerEngine::CONTROL_TYPE;
using Pad = ControllerEngine::GAMEPAD_TYPE;
using Lock = engine::CursorLockMode;
using engine::Cursor;

namespace {

class ChangeRecorder : public ObserverEngine::ObserverListener {
public:
    std::vector<std::pair<Type, Pad>> changes;
    // Stores each change in arrival order, so tests can check both the number of messages and
    // their content. The assertion returns from this method on a foreign key, so such a message is
    // not unpacked as a controller change.
    void Receive(const ObserverEngine::ObserverMessage& message) override {
        ASSERT_EQ(message.key, "CHANGE_CONTROLLER");
        changes.emplace_back(message.Get<Type>(ControllerEngine::NEW_CONTROLLER_TYPE),
                             message.Get<Pad>(ControllerEngine::NEW_GAMEPAD_TYPE));
    }
};

class ControllerEngineTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::Input::Reset();
        ControllerEngine::SetFullScreenQuery(nullptr);
        Cursor::SetVisible(true);
        Cursor::SetLockMode(Lock::None);
        engine::SceneManager::RegisterScene("ControllerTestScene", [] {});
        engine::SceneManager::LoadScene("ControllerTestScene");
        // The listener is added before the engine is fetched, so a change posted from that point
        // on is not missed. The recorder is a member of the fixture and still exists while
        // TearDown runs.
        ObserverEngine::instance()->AddListener("CONTROLLERS", &recorder);
        controller = ControllerEngine::instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // pointer without checking it again.
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override {
        engine::Input::Reset();
        ControllerEngine::SetFullScreenQuery(nullptr);
        Cursor::SetVisible(true);
        Cursor::SetLockMode(Lock::None);
        SceneTest::TearDown();
    }
    // The frame's input stage samples what was scripted, then the updates run.
    void Step() { Frame(); }
    // Holds the key for exactly one sampled frame and uses a second frame to let it go. Without
    // the second frame the key would count as held, and held keys beat later pad presses.
    void TapKey() {
        ScriptedInput::PressKey(SDL_SCANCODE_A);
        Step();
        ScriptedInput::ReleaseKey(SDL_SCANCODE_A);
        Step();
    }
    // Same two-frame pattern as TapKey, for one button of the given joystick.
    void TapPad(int id) {
        ScriptedInput::PressJoystickButton(id, SDL_CONTROLLER_BUTTON_A);
        Step();
        ScriptedInput::ReleaseJoystickButton(id, SDL_CONTROLLER_BUTTON_A);
        Step();
    }

    ChangeRecorder recorder;
    ControllerEngine* controller = nullptr;
};

}  // namespace

TEST_F(ControllerEngineTest, StartsUndeterminedWithAFreeCursor) {
    EXPECT_EQ(controller->activeControllerType(), Type::UNDETERMINED);
    EXPECT_EQ(controller->activeGamepadType(), Pad::OTHER);
    EXPECT_TRUE(Cursor::IsVisible());
    EXPECT_EQ(Cursor::LockMode(), Lock::None);
    EXPECT_EQ(controller->AssignedJoystick(), -1);
    // Idle frames must post nothing, since a message is due only when the control type changes.
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_TRUE(recorder.changes.empty());
}

TEST_F(ControllerEngineTest, AKeySwitchesToMouseAndKeyboardOnceAndMoreKeysPostNothing) {
    TapKey();
    EXPECT_EQ(controller->activeControllerType(), Type::MOUSE_AND_KEYBOARD);
    TapKey();
    // Left held on purpose: a mouse button belongs to the same control type as the keys, so the
    // count stays at one.
    ScriptedInput::PressMouseButton(engine::MouseButton::Left);
    Step();
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_EQ(recorder.changes[0], std::make_pair(Type::MOUSE_AND_KEYBOARD, Pad::OTHER));
}

TEST_F(ControllerEngineTest, APadPressSwitchesToGamepadAndAKeySwitchesBackInTheSameFrame) {
    const int pad = ScriptedInput::ConnectJoystick(engine::PadType::PS4);
    // Plugging a pad in is not enough to switch; a button has to be pressed.
    Step();
    EXPECT_EQ(controller->activeControllerType(), Type::UNDETERMINED);

    ScriptedInput::PressJoystickButton(pad, SDL_CONTROLLER_BUTTON_A);
    Step();
    EXPECT_EQ(controller->activeControllerType(), Type::GAMEPAD);
    // Every pad is shown with the same button pictures.
    EXPECT_EQ(controller->activeGamepadType(), Pad::XBOX);
    EXPECT_EQ(controller->AssignedJoystick(), pad);
    EXPECT_FALSE(Cursor::IsVisible());
    EXPECT_EQ(Cursor::LockMode(), Lock::Locked);
    ScriptedInput::ReleaseJoystickButton(pad, SDL_CONTROLLER_BUTTON_A);
    Step();

    ScriptedInput::PressKey(SDL_SCANCODE_SPACE);
    // One frame is enough: the switch is visible right after the frame that sampled the key.
    Step();
    EXPECT_EQ(controller->activeControllerType(), Type::MOUSE_AND_KEYBOARD);
    EXPECT_TRUE(Cursor::IsVisible());
    // The keyboard message still carries XBOX, because switching back leaves the last gamepad type
    // in place. Before any pad was used the same message carries OTHER.
    EXPECT_EQ(recorder.changes, (std::vector<std::pair<Type, Pad>>{{Type::GAMEPAD, Pad::XBOX},
                                                                   {Type::MOUSE_AND_KEYBOARD, Pad::XBOX}}));
}

TEST_F(ControllerEngineTest, TapsShorterThanAFrameCountToo) {
    const int pad = ScriptedInput::ConnectJoystick();
    TapPad(pad);
    ASSERT_EQ(controller->activeControllerType(), Type::GAMEPAD);
    // Unlike the fixture's TapKey, press and release both come before a single Step, so the key is
    // already up when the frame ends.
    ScriptedInput::TapKey(SDL_SCANCODE_ESCAPE);
    Step();
    EXPECT_EQ(controller->activeControllerType(), Type::MOUSE_AND_KEYBOARD);
    TapPad(pad);
    ScriptedInput::TapMouseButton(engine::MouseButton::Right);
    Step();
    EXPECT_EQ(controller->activeControllerType(), Type::MOUSE_AND_KEYBOARD);
    // Pad, key, pad, mouse: each of the four taps flips the type and posts one message.
    EXPECT_EQ(recorder.changes.size(), 4u);
}

TEST_F(ControllerEngineTest, HeldKeysWinOverPadPresses) {
    const int pad = ScriptedInput::ConnectJoystick();
    // Key and pad button stay down together for two frames. If the pad won in either frame, or the
    // type flipped between them, more than one change would be recorded.
    ScriptedInput::PressKey(SDL_SCANCODE_W);
    ScriptedInput::PressJoystickButton(pad, SDL_CONTROLLER_BUTTON_B);
    Step();
    Step();
    EXPECT_EQ(controller->activeControllerType(), Type::MOUSE_AND_KEYBOARD);
    EXPECT_EQ(recorder.changes.size(), 1u);
}

TEST_F(ControllerEngineTest, FullScreenConfinesTheMouseCursor) {
    // Headless, the screen is never full screen.
    TapKey();
    EXPECT_EQ(Cursor::LockMode(), Lock::None);
    // Leaves keyboard mode, so the next key makes a real switch while the query reports full
    // screen.
    TapPad(ScriptedInput::ConnectJoystick());
    ControllerEngine::SetFullScreenQuery([] { return true; });
    TapKey();
    EXPECT_EQ(Cursor::LockMode(), Lock::Confined);
    ControllerEngine::SetFullScreenQuery([] { return false; });
    // No pad press comes before this tap, so the type does not change here. The lock mode must
    // still follow the new answer of the query.
    TapKey();
    EXPECT_EQ(Cursor::LockMode(), Lock::None);
}

TEST_F(ControllerEngineTest, AssignFreeControllerTakesThePressedPad) {
    const int idle = ScriptedInput::ConnectJoystick();
    const int pressed = ScriptedInput::ConnectJoystick();
    Step();
    // With no button down there is no pad to claim, even though two are connected.
    EXPECT_FALSE(controller->AssignFreeController(0));
    EXPECT_EQ(controller->AssignedJoystick(), -1);

    ScriptedInput::PressJoystickButton(pressed, SDL_CONTROLLER_BUTTON_X);
    ScriptedInput::NextFrame();  // sampled without running the frame's own poll
    // The pad with the pressed button is taken, not the one that was connected first.
    EXPECT_TRUE(controller->AssignFreeController(0));
    EXPECT_EQ(controller->AssignedJoystick(), pressed);
    // Pressing the pad the player already owns still counts.
    EXPECT_TRUE(controller->AssignFreeController(0));
    EXPECT_EQ(controller->AssignedJoystick(), pressed);
    // If both ids were equal, the checks above could not tell the pressed pad from the idle one.
    EXPECT_NE(idle, pressed);
    // The only pressed pad already belongs to player 0, so another player cannot take it.
    EXPECT_FALSE(controller->AssignFreeController(1));
}

TEST_F(ControllerEngineTest, APadPulledOutIsReleasedAndAnotherCanBeClaimed) {
    const int first = ScriptedInput::ConnectJoystick();
    TapPad(first);
    ASSERT_EQ(controller->AssignedJoystick(), first);
    // Puts the keyboard in charge before the pad is pulled out, which shows that the release does
    // not depend on the pad being the active control type.
    TapKey();
    ScriptedInput::DisconnectJoystick(first);
    Step();
    EXPECT_EQ(controller->AssignedJoystick(), -1);

    const int second = ScriptedInput::ConnectJoystick();
    TapPad(second);
    EXPECT_EQ(controller->AssignedJoystick(), second);
    EXPECT_EQ(controller->activeControllerType(), Type::GAMEPAD);
}

TEST_F(ControllerEngineTest, AScrollWheelActionDoesNotCountAsAPad) {
    engine::InputBindings bindings = engine::InputBindings::Defaults();
    bindings.Bind("ControllerTestScroll", engine::InputBindings::Source::WheelY());
    engine::Input::SetBindings(bindings);
    const int pad = ScriptedInput::ConnectJoystick();
    TapPad(pad);
    TapKey();
    ASSERT_EQ(controller->activeControllerType(), Type::MOUSE_AND_KEYBOARD);

    ScriptedInput::ScrollWheel(0.0f, 1.0f);
    Step();
    // Confirms that the wheel really registers as a held button through the binding. Without this
    // the next check would pass even if the scroll had been ignored.
    ASSERT_TRUE(engine::Input::AnyButtonHeld());
    EXPECT_EQ(controller->activeControllerType(), Type::MOUSE_AND_KEYBOARD);
}

TEST_F(ControllerEngineTest, SurvivesSceneLoadsAndStaysSingle) {
    Step();
    // The id is kept rather than just the pointer, because a newly created engine could end up at
    // the same address.
    const int32_t id = controller->GetInstanceId();
    engine::SceneManager::LoadScene("ControllerTestScene");
    // Checked first, so that a missing engine ends the test before its id is read.
    ASSERT_NE(ControllerEngine::existingInstance(), nullptr);
    EXPECT_EQ(ControllerEngine::instance()->GetInstanceId(), id);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<ControllerEngine>().size(), 1u);
}
