#pragma once
// The defeat screen. A final defeat (game over) ends the game: its button fades to black, empties
// the slot, saves and goes back to the main menu. After a bank bail-out the same screen only
// tells the player what the bank covered and what is still owed; its button closes it and the
// game goes on.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Canvas;
class Label;
class RectTransform;
}

namespace velmora {

class GamepadMultiRowMenu;

class DefeatMenu : public engine::Component {
public:
    static constexpr engine::Vector2 HIDDEN_POS{0.0f, -1500.0f};

    // The screen slides in; bail is what the bank is still owed after a bail-out (0 or less:
    // fully covered). Ignored while the return to the main menu runs.
    void Show(bool isGameOver, int32_t bail);
    // The screen's button.
    void BackToMenu();

    bool IsReturning() const { return returning; }

    engine::Handle<engine::Canvas> canvas;  // the fade parent
    bool isGameOver = false;                // the kind of the last defeat shown
    engine::Handle<GamepadMultiRowMenu> defeatMenu;
    engine::Handle<engine::RectTransform> defeatMenuContainer;  // the sliding panel
    engine::Handle<engine::Label> defeatMessage;
    // The header and the button's caption, which say whether the game is over or goes on.
    engine::Handle<engine::Label> defeatTitle;
    engine::Handle<engine::Label> backButtonText;

private:
    // Set once the game-over return has begun: a second press must not fade, save or load again.
    bool returning = false;
    // Set while the bail-out screen slides out, so a second press does not close it twice.
    bool closing = false;
};

}  // namespace velmora
