/*
 * Reports a button's clicks, hovers and selection, with its place in the grid, to optional
 * callbacks, and passes pointer entry on to the parent grid.
 */
#include "ui/MultirowMenuButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/GamepadMultiRowMenu.h"

namespace velmora {

void MultirowMenuButton::Start() {
    button = GetGameObject()->GetComponent<engine::Button>();
    if (engine::Button* b = button.Get(); b && !clickBound_) {
        // Keeps a repeated Start from adding a second listener, which would report each click
        // twice.
        clickBound_ = true;
        engine::Handle<MultirowMenuButton> self(this);
        b->OnClick().AddListener([self] {
            if (MultirowMenuButton* me = self.Get()) me->OnClick();
        });
    }
}

void MultirowMenuButton::OnPointerEnter(engine::PointerEventData&) {
    OnHover();
    GamepadMultiRowMenu* menu = parentMenu.Get();
    if (!menu) return;
    engine::Button* b = button.Get();
    // A disabled button still reports the hover above but leaves the grid's cursor alone; without
    // a Button the cursor moves.
    if (!b || b->IsInteractable()) menu->SelectedByMouse(x, y);
}

void MultirowMenuButton::OnClick() {
    if (buttonPressed) buttonPressed(x, y);
}

void MultirowMenuButton::OnHover() {
    if (buttonHovered) buttonHovered(x, y);
}

void MultirowMenuButton::OnSelected() {
    if (buttonSelected) buttonSelected(x, y);
}

}  // namespace velmora
