#pragma once
// What a UI graphic needs while drawing: the device, the way from UI space (origin bottom-left,
// y up) to device pixels (origin top-left, y down) and the alpha of the canvas groups above it.
#include <array>

#include "engine/math/Vector2.h"
#include "engine/render/RenderDevice.h"

namespace engine {

struct UiDrawContext {
    RenderDevice& device;
    float screenHeight = 0.0f;
    float groupAlpha = 1.0f;

    PointF ToDevice(Vector2 uiPoint) const { return {uiPoint.x, screenHeight - uiPoint.y}; }
    // UI corners (lower-left, upper-left, upper-right, lower-right) in the device's quad order
    // (top-left, top-right, bottom-right, bottom-left).
    QuadCorners ToQuad(const std::array<Vector2, 4>& ui) const {
        return {ToDevice(ui[1]), ToDevice(ui[2]), ToDevice(ui[3]), ToDevice(ui[0])};
    }
};

}  // namespace engine
