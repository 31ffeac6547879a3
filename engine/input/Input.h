#pragma once
// Player 0's input, sampled once per frame. The frame loop feeds every SDL event to HandleEvent,
// then calls NewFrame once before the updates; all queries answer for that frame, so every
// reader in a frame sees the same presses. Edges are kept from the events themselves: a key
// pressed and released between two frames still reads as pressed (and released) in the next.
// Works without SDL video: tests drive it through ScriptedInput.
#include <SDL_events.h>
#include <SDL_scancode.h>

#include <string_view>
#include <vector>

#include "engine/input/InputBindings.h"
#include "engine/input/InputDevice.h"
#include "engine/input/MouseButton.h"
#include "engine/input/PadType.h"

namespace engine {

class Input {
public:
    // Sticks and triggers closer to rest than this read as 0.
    static constexpr float kStickDeadZone = 0.2f;
    // An action (or its negative side) is held while its value is at least this far from 0.
    static constexpr float kButtonThreshold = 0.5f;

    struct Vec2 {
        float x = 0.0f;
        float y = 0.0f;
    };

    static void HandleEvent(const SDL_Event& event);
    static void NewFrame();
    // Forgets every device, press and scripted value and restores the default bindings.
    static void Reset();

    static void SetBindings(InputBindings bindings);
    static const InputBindings& Bindings();

    // Named actions and axes. An unknown name reads as idle and logs one warning.
    static bool GetButton(std::string_view action);
    static bool GetButtonDown(std::string_view action);
    static bool GetButtonUp(std::string_view action);
    static float GetAxis(std::string_view action);
    static bool GetNegativeButton(std::string_view action);
    static bool GetNegativeButtonDown(std::string_view action);
    static bool GetNegativeButtonUp(std::string_view action);
    static bool AnyButtonHeld();
    static bool AnyNegativeButtonHeld();

    // Raw keyboard and mouse. Positions are window pixels, origin top left, y down.
    static bool GetKey(SDL_Scancode key);
    static bool GetKeyDown(SDL_Scancode key);
    static bool GetKeyUp(SDL_Scancode key);
    static bool AnyKeyHeld();
    static bool AnyKeyPressed();
    static bool AnyKeyOrMouseButtonHeld();
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    static Vec2 MousePosition();
    static Vec2 MouseDelta();
    // Wheel clicks this frame; y positive away from the player, whatever the system's scroll setting.
    static Vec2 MouseWheel();

    // Connected pads, in the order they were connected, by id.
    static std::vector<int> JoystickIds();
    static bool JoystickAnyButtonHeld(int id);
    static PadType JoystickPadType(int id);

    static InputDevice ActiveDevice();
    // The type of the pad that was used last (Other before any pad was used).
    static PadType ActivePadType();

private:
    friend class ScriptedInput;
    static void AttachJoystick(int id, PadType type, void* controller);
    static void DetachJoystick(int id);
    static void SetPadButton(int id, int button, bool down);
    static void SetPadAxis(int id, int axis, float value);
    static void SetActionOverride(std::string_view action, float value, bool tap);
    static Vec2 LiveMousePosition();
};

}  // namespace engine
