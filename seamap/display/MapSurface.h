#pragma once
// The sea map's water as the pointer sees it: presses and releases on it go to the sea-map
// window, which tells a click (a route) from a drag (the camera).
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace velmora {

class MapWindow;

class MapSurface : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    MapWindow* window = nullptr;
};

}  // namespace velmora
