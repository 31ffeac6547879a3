/*
 * Turns scripted calls into input for the Input class. Keys, mouse actions and pad buttons become
 * SDL events passed to Input::HandleEvent, while named actions, pad connections and stick
 * positions go through Input's private setters, which ScriptedInput can reach as a friend. The
 * state itself lives in Input; the one thing kept here is the counter for fake pad ids.
 */
#include "engine/input/ScriptedInput.h"

#include <SDL_events.h>

#include <cmath>

#include "engine/input/Input.h"

namespace engine {
namespace {

// Fake pads count from here so they never meet the ids SDL gives real ones.
int nextFakePadId = 1 << 20;

void KeyEvent(SDL_Scancode key, bool down) {
    // Zeroing the event leaves its repeat field at 0, so a press counts as a fresh one and not as
    // an auto-repeat.
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = key;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    Input::HandleEvent(e);
}

// The position comes in as a parameter because Input::LiveMousePosition is private and this free
// function is not a friend.
void MouseEvent(MouseButton button, bool down, Input::Vec2 at) {
    // Follows the order of MouseButton, so the two must change together. A cast plus 1 would not
    // do: SDL numbers middle 2 and right 3, while the enum puts Right before Middle.
    static constexpr uint8_t kSdlButtons[kMouseButtonCount] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE,
                                                               SDL_BUTTON_X1, SDL_BUTTON_X2};
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = kSdlButtons[static_cast<int>(button)];
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    // Rounds to the nearest pixel, where a plain cast would cut 10.7 down to 10.
    e.button.x = static_cast<int>(std::lround(at.x));
    e.button.y = static_cast<int>(std::lround(at.y));
    Input::HandleEvent(e);
}

void PadButtonEvent(int id, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = id;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    Input::HandleEvent(e);
}

}  // namespace

void ScriptedInput::NextFrame() { Input::NewFrame(); }

void ScriptedInput::PressKey(SDL_Scancode key) { KeyEvent(key, true); }
void ScriptedInput::ReleaseKey(SDL_Scancode key) { KeyEvent(key, false); }
void ScriptedInput::TapKey(SDL_Scancode key) {
    KeyEvent(key, true);
    KeyEvent(key, false);
}

void ScriptedInput::MoveMouse(float x, float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    // Just the absolute position is filled in; the relative fields xrel and yrel stay 0.
    e.motion.x = static_cast<int>(std::lround(x));
    e.motion.y = static_cast<int>(std::lround(y));
    Input::HandleEvent(e);
}

// SDL button events carry coordinates, so the current pointer position is sent along; zeros would
// put the click in the window's top left corner.
void ScriptedInput::PressMouseButton(MouseButton b) { MouseEvent(b, true, Input::LiveMousePosition()); }
void ScriptedInput::ReleaseMouseButton(MouseButton b) { MouseEvent(b, false, Input::LiveMousePosition()); }
void ScriptedInput::TapMouseButton(MouseButton b) {
    MouseEvent(b, true, Input::LiveMousePosition());
    MouseEvent(b, false, Input::LiveMousePosition());
}

void ScriptedInput::ScrollWheel(float x, float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseX = x;
    e.wheel.preciseY = y;
    // The whole-number fields drop the fraction, so a scroll of 0.5 is 0 here and survives only in
    // preciseY or preciseX.
    e.wheel.x = static_cast<Sint32>(x);
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Input::HandleEvent(e);
}

// A scripted action is a value: 1 for pressed, 0 for released, or whatever SetAxis passes. A tap
// sends 0 with the tap flag set, so it asks for no held value.
void ScriptedInput::PressAction(std::string_view action) { Input::SetActionOverride(action, 1.0f, false); }
void ScriptedInput::ReleaseAction(std::string_view action) { Input::SetActionOverride(action, 0.0f, false); }
void ScriptedInput::TapAction(std::string_view action) { Input::SetActionOverride(action, 0.0f, true); }
void ScriptedInput::SetAxis(std::string_view action, float value) { Input::SetActionOverride(action, value, false); }

int ScriptedInput::ConnectJoystick(PadType type) {
    // Ids are not reused: the first pad gets 1048576 and the next 1048577, even if the first was
    // disconnected in between.
    const int id = nextFakePadId++;
    Input::AttachJoystick(id, type, nullptr);
    return id;
}

void ScriptedInput::DisconnectJoystick(int id) { Input::DetachJoystick(id); }

void ScriptedInput::PressJoystickButton(int id, SDL_GameControllerButton button) { PadButtonEvent(id, button, true); }
void ScriptedInput::ReleaseJoystickButton(int id, SDL_GameControllerButton button) { PadButtonEvent(id, button, false); }

// Set directly rather than through a 16-bit event, so tests can use exact values like 0.33.
void ScriptedInput::SetJoystickAxis(int id, SDL_GameControllerAxis axis, float value) {
    Input::SetPadAxis(id, axis, value);
}

}  // namespace engine
