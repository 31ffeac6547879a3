/*
 * Left clicks and calls from code share Press, so both pass the interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (!IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::Button::Left) return;
    Press();
}

}  // namespace engine
