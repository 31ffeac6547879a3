#pragma once
// Decides each frame whether the player is using mouse and keyboard or a gamepad, so menus,
// scenes and button hints can pick pointer or pad behaviour. Lives for the whole run.
#include <array>
#include <cstdint>
#include <functional>

#include "core/SingletonTemplate.h"
#include "engine/render/Cursor.h"

namespace velmora {

class ControllerEngine : public SingletonTemplate<ControllerEngine> {
public:
    static constexpr int32_t MAX_PLAYER_AMOUNT = 1;

    enum class CONTROL_TYPE : int32_t { UNDETERMINED = 0, MOUSE_AND_KEYBOARD = 1, GAMEPAD = 2 };
    enum class GAMEPAD_TYPE : int32_t {
        XBOX = 0,
        PS4 = 1,
        SWITCH = 2,
        SWITCH_LEFT_JOYCON_ONLY = 3,
        SWITCH_RIGHT_JOYCON_ONLY = 4,
        OTHER = 5
    };

    static constexpr const char* CONTROLLER_CHANNEL = "CONTROLLERS";
    static constexpr const char* CONTROLLER_CHANGE = "CHANGE_CONTROLLER";
    static constexpr int32_t NEW_CONTROLLER_TYPE = 0;
    static constexpr int32_t NEW_GAMEPAD_TYPE = 1;

    ControllerEngine() = default;

    CONTROL_TYPE activeControllerType(int32_t player = 0) const;
    GAMEPAD_TYPE activeGamepadType(int32_t player = 0) const;

    // Mouse or key held: mouse and keyboard. Otherwise a pad press (taking a free pad first
    // when the player has none) switches to gamepad.
    void PollForControllerChange(int32_t player);
    // Stores the type and announces it on "CONTROLLERS"; nothing when it is already current.
    void AssignNewControlType(int32_t player, CONTROL_TYPE type);
    // Gives the player the first connected pad with a button down that nobody owns; true also
    // when the pressed pad is already the player's.
    bool AssignFreeController(int32_t player);
    // The pad the player owns; -1 for none.
    int32_t AssignedJoystick(int32_t player = 0) const;

    // Whether the window is full screen, which confines the mouse cursor to it; the screen's own
    // answer unless replaced (tests, or a window mode that is about to change).
    static void SetFullScreenQuery(std::function<bool()> query);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct Player {
        int32_t joystickId = -1;
    };

    static bool IsFullScreen();
    bool ValidPlayer(int32_t player) const { return player >= 0 && player < MAX_PLAYER_AMOUNT; }
    // The mouse's cursor: shown, and kept inside a full-screen window.
    static void FreeCursor();
    void SwitchToGamepad(int32_t player);

    std::array<CONTROL_TYPE, MAX_PLAYER_AMOUNT> activeControllerTypes{};
    std::array<GAMEPAD_TYPE, MAX_PLAYER_AMOUNT> activeGamepadTypes{};
    std::array<Player, MAX_PLAYER_AMOUNT> players{};
};

}  // namespace velmora
