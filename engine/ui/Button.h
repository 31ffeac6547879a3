#pragma once
// A clickable control: a left click while interactable invokes OnClick's listeners.
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiAction.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    UiAction<>& OnClick() { return onClick_; }
    // A click from code (a pad's confirm on the selected button); ignored when not interactable.
    void Press();

    void OnPointerClick(PointerEventData& data) override;

private:
    UiAction<> onClick_;
};

}  // namespace engine
