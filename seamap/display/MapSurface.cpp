/*
 * Hands presses and releases on the water to the window, and drops them without one.
 */
#include "seamap/display/MapSurface.h"

#include "seamap/MapWindow.h"

namespace velmora {

void MapSurface::OnPointerDown(engine::PointerEventData& data) {
    if (window) window->OnPointerDown(data);
}

void MapSurface::OnPointerUp(engine::PointerEventData& data) {
    if (window) window->OnPointerUp(data);
}

}  // namespace velmora
