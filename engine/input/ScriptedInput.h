#pragma once
// Scripted input for tests: presses, releases, pointer moves and fake pads go through the same
// paths as real events and show from the next Input::NewFrame on (NextFrame calls it).
// Keys, mouse and pad buttons make the matching device the active one; scripted actions and
// axes stand for no device and leave it alone.
#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <string_view>

#include "engine/input/MouseButton.h"
#include "engine/input/PadType.h"

namespace engine {

class ScriptedInput {
public:
    static void NextFrame();

    static void PressKey(SDL_Scancode key);
    static void ReleaseKey(SDL_Scancode key);
    // Down and up before the next frame: reads as pressed and released in that one frame.
    static void TapKey(SDL_Scancode key);

    static void MoveMouse(float x, float y);
    static void PressMouseButton(MouseButton button);
    static void ReleaseMouseButton(MouseButton button);
    static void TapMouseButton(MouseButton button);
    static void ScrollWheel(float x, float y);

    // Holds an action at full strength (or a chosen value for axes) until released or set again.
    static void PressAction(std::string_view action);
    static void ReleaseAction(std::string_view action);
    static void TapAction(std::string_view action);
    static void SetAxis(std::string_view action, float value);

    // A pad with no SDL device behind it; returns its id.
    static int ConnectJoystick(PadType type = PadType::Xbox);
    static void DisconnectJoystick(int id);
    static void PressJoystickButton(int id, SDL_GameControllerButton button);
    static void ReleaseJoystickButton(int id, SDL_GameControllerButton button);
    static void SetJoystickAxis(int id, SDL_GameControllerAxis axis, float value);
};

}  // namespace engine
