/*
 * Clears the resource slot selection when the button on the same object is clicked.
 */
#include "trade/HideResourceSlotPopupsOnClick.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "trade/ResourceSlotUI.h"

namespace velmora {

void HideResourceSlotPopupsOnClick::Awake() {
    auto* button = GetGameObject()->GetComponent<engine::Button>();
    if (!button) return;
    // The listener holds a handle, not a bare pointer, so a click after this component is gone
    // does nothing.
    const engine::Handle<HideResourceSlotPopupsOnClick> self(this);
    button->OnClick().AddListener([self] {
        if (self) self->OnClick();
    });
}

void HideResourceSlotPopupsOnClick::OnClick() { ResourceSlotUI::DeselectLastResourceSlot(); }

}  // namespace velmora
