#pragma once
// A button's place in a grid menu, and the grid's reaction to the pointer: entering the button
// moves the grid's cursor there. Screens that need the place of a clicked, hovered or selected
// button (the journal) set the callbacks.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
}

namespace velmora {

class GamepadMultiRowMenu;

class MultirowMenuButton : public engine::Component,
                           public engine::PointerEnterHandler,
                           public engine::SelectHandler {
public:
    using ButtonPressed = std::function<void(int x, int y)>;

    int x = 0;
    int y = 0;
    engine::Handle<GamepadMultiRowMenu> parentMenu;
    engine::Handle<engine::Button> button;
    ButtonPressed buttonPressed;
    ButtonPressed buttonHovered;
    ButtonPressed buttonSelected;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnSelect() override { OnSelected(); }

    void OnClick();
    void OnHover();
    void OnSelected();

protected:
    void Start() override;

private:
    bool clickBound_ = false;
};

}  // namespace velmora
