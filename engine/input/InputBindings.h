#pragma once
// The table from named actions of player 0 to physical sources. An action's value is the sum of
// its sources' contributions, clamped to [-1, 1]: a held key or button gives its scale, a stick
// or trigger gives its position times the scale, the wheel gives this frame's clicks times the
// scale. Movement axes bind a key with scale +1 and its opposite with -1.
#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/MouseButton.h"

namespace engine {

class InputBindings {
public:
    struct Source {
        enum class Kind { Key, Mouse, WheelX, WheelY, PadButton, PadAxis };
        Kind kind = Kind::Key;
        int code = 0;  // scancode, mouse button, pad button or pad axis, by kind
        float scale = 1.0f;

        static Source Key(SDL_Scancode key, float scale = 1.0f) { return {Kind::Key, key, scale}; }
        static Source Mouse(MouseButton b, float scale = 1.0f) { return {Kind::Mouse, static_cast<int>(b), scale}; }
        static Source WheelX(float scale = 1.0f) { return {Kind::WheelX, 0, scale}; }
        static Source WheelY(float scale = 1.0f) { return {Kind::WheelY, 0, scale}; }
        static Source PadButton(SDL_GameControllerButton b, float scale = 1.0f) { return {Kind::PadButton, b, scale}; }
        static Source PadAxis(SDL_GameControllerAxis a, float scale = 1.0f) { return {Kind::PadAxis, a, scale}; }
        // Digital sources have edges of their own, so a press and release inside one frame counts.
        bool IsDigital() const { return kind == Kind::Key || kind == Kind::Mouse || kind == Kind::PadButton; }
    };

    struct Action {
        std::string name;
        std::vector<Source> sources;
    };

    // Adds the source to the action, creating the action when it is new.
    void Bind(std::string_view action, Source source);
    // Removes every source of the action; the action stays, reading 0.
    void Unbind(std::string_view action);
    const Action* Find(std::string_view action) const;
    const std::vector<Action>& Actions() const { return actions_; }

    // Arrows and WASD move, Enter or Space confirm, Escape cancels, P pauses; the pad's face
    // buttons, shoulders, triggers, sticks and d-pad mirror them.
    static InputBindings Defaults();

private:
    std::vector<Action> actions_;
};

}  // namespace engine
