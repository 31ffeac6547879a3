/*
 * Drives Input with events that SDL itself produces for a virtual controller, not with hand-made
 * ones. The pad is attached, opened, pressed, and finally detached while its button is still down,
 * and each change is pumped through before Input is asked about it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using engine::Input;

namespace {

// Pumps SDL's queue into Input, as the frame loop's event stage does.
void PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Input::HandleEvent(e);
    // The frame starts after the queue is empty, so that everything just handled belongs to it.
    Input::NewFrame();
}

}  // namespace

// A virtual pad through SDL's own controller layer: device added, buttons, axes, removed.
TEST(InputSdlTest, VirtualControllerThroughSdlEvents) {
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
    Input::Reset();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    PumpEvents();
    ASSERT_EQ(Input::JoystickIds().size(), 1u);
    const int id = Input::JoystickIds()[0];
    EXPECT_EQ(id, SDL_JoystickInstanceID(joystick));

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    // Virtual values are applied at the next joystick update, which then queues the events for
    // PumpEvents to drain.
    SDL_JoystickUpdate();
    PumpEvents();
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    EXPECT_EQ(Input::GetAxis("Move Horizontal"), -1.0f);
    EXPECT_TRUE(Input::JoystickAnyButtonHeld(id));
    EXPECT_EQ(Input::ActiveDevice(), engine::InputDevice::Gamepad);

    SDL_JoystickClose(joystick);
    // B was not let go, so the button-up seen below comes from the removal itself.
    SDL_JoystickDetachVirtual(device);
    PumpEvents();
    EXPECT_TRUE(Input::JoystickIds().empty());
    EXPECT_TRUE(Input::GetButtonUp("Cancel"));
    Input::Reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}
