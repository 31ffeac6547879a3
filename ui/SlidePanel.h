#pragma once
// The slide of the panels that open over the game (tip, pause menu, weekly summary, captain
// panel, dialogue box): the panel's own object is the dimming overlay, its grid menu slides in
// from below and out again, and the grid's selection frame can be shrunk away during a slide.
#include "engine/math/Vector2.h"
#include "ui/MenuManager.h"

namespace engine {
class GameObject;
}

namespace velmora {

class GamepadMultiRowMenu;

class SlidePanel {
public:
    static constexpr engine::Vector2 BELOW_SCREEN{0.0f, -1500.0f};

    static void Open(engine::GameObject* overlay, GamepadMultiRowMenu* menu, engine::Vector2 from,
                     MenuManager::OnActionCallback onOpened, engine::Vector2 to = {0.0f, 0.0f});
    static void Close(engine::GameObject* overlay, GamepadMultiRowMenu* menu, engine::Vector2 to,
                      MenuManager::OnActionCallback onClosed);
    // Scale 0 hides the frame during a slide; scale 1 brings it back.
    static void ShrinkFrame(GamepadMultiRowMenu* menu, bool shrink);
};

}  // namespace velmora
