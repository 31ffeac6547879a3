#pragma once
// Marks an area of the screen where the wheel and drags scroll the map: hovered while the
// pointer is over it.
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace velmora {

class UIMapScrollArea : public engine::Component,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler {
public:
    bool hovered = false;

    void OnPointerEnter(engine::PointerEventData&) override { hovered = true; }
    void OnPointerExit(engine::PointerEventData&) override { hovered = false; }
};

}  // namespace velmora
