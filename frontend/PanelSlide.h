#pragma once
// How the main menu's panels come and go: each panel is a grid menu whose parent object is its
// overlay; it slides in from below the screen to its place and out again to below, with the
// overlay fading and the slide sound, its selection frame hidden while it moves.
#include <functional>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class RectTransform;
}

namespace velmora {

class GamepadMultiRowMenu;

class PanelSlide {
public:
    static constexpr engine::Vector2 HIDDEN_POS{0.0f, -1500.0f};

    static engine::GameObject* OverlayOf(GamepadMultiRowMenu* panel);
    static engine::RectTransform* ContainerOf(GamepadMultiRowMenu* panel);

    // Slides the panel in to `to`; opened runs once it takes input (after its frame is back).
    static void Open(GamepadMultiRowMenu* panel, std::function<void()> opened, engine::Vector2 to = {0.0f, 0.0f});
    // Slides the panel away; closed runs once it has left the menu stack.
    static void Close(GamepadMultiRowMenu* panel, std::function<void()> closed);
    // One panel away, then the other in.
    static void Swap(GamepadMultiRowMenu* from, GamepadMultiRowMenu* to, std::function<void()> opened);
};

}  // namespace velmora
