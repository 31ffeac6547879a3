/*
 * Works out camera positions from map points, scrolls and drags, and keeps them within the
 * borders. Scrolls and drags go through FocusMap, which clamps the target; a move that isn't
 * instant is then finished by calling Approach each frame. SetLimits has to run first, as borders
 * of zero pin the target to the origin.
 */
#include "seamap/parts/MapCamera.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void MapCamera::SetLimits(engine::Vector2 referenceResolution, float mapW, float mapH) {
    const float rx = referenceResolution.x;
    const float ry = referenceResolution.y;
    leftBorder = rx / 2.f + 10.f;
    rightBorder = rx / 2.f - mapW;
    // At a reference height of 1080 the camera's y runs from 405 - mapH to 720, which puts the
    // centre of an equally high window between mapH + 135 and -180.
    topBorder = 3.f * ry / 8.f - mapH;
    bottomBorder = 2.f * ry / 3.f;
}

engine::Vector2 MapCamera::Clamp(engine::Vector2 camera) const {
    return {std::max(std::min(camera.x, leftBorder), rightBorder), std::max(std::min(camera.y, bottomBorder), topBorder)};
}

void MapCamera::FocusMap(engine::Vector2 point, bool centerOnPoint, bool instant, float scale) {
    const float w = windowSize.x;
    const float h = windowSize.y;
    engine::Vector2 target;
    if (centerOnPoint) {
        rawFocusPos = point;
        target = {(w / 2.f - point.x) * scale, (h / 2.f - point.y) * scale};
    } else {
        target = point;
        // This uses the unclamped target, so rawFocusPos may lie beyond the limits; scale must not
        // be zero here.
        rawFocusPos = {(w / 2.f - point.x) / scale, (h / 2.f - point.y) / scale};
    }
    targetCameraFocus = Clamp(target);
    if (instant) position = targetCameraFocus;
}

void MapCamera::Approach(float dt) {
    const engine::Vector2 towards = targetCameraFocus - position;
    const float distance = towards.Length();
    if (distance <= APPROACH_EPSILON) return;
    const float step = SCROLLING_PER_SEC * dt;
    position = distance <= step ? targetCameraFocus : position + towards * (step / distance);
}

void MapCamera::ScrollCameraBy(bool accumulateRatio, float dx, float dy, float dt) {
    if (accumulateRatio) {
        // An axis held for one second gains 650, so at full deflection it then scrolls at 1300
        // units per second; letting go drops the gain to 0.
        xScrollRatio = std::fabs(dx) > 0.1f ? xScrollRatio + SCROLLING_PER_SEC * dt : 0.f;
        yScrollRatio = std::fabs(dy) > 0.1f ? yScrollRatio + SCROLLING_PER_SEC * dt : 0.f;
    }
    const engine::Vector2 moved{position.x + dt * (xScrollRatio + SCROLLING_PER_SEC) * dx,
                                position.y + dt * (yScrollRatio + SCROLLING_PER_SEC) * dy};
    FocusMap(moved, false, true, 1.f);
}

void MapCamera::Drag(engine::Vector2 pressCamera, engine::Vector2 pointerDelta) {
    FocusMap(pressCamera + pointerDelta * DRAG_FACTOR, false, true, 1.f);
}

engine::Vector2 MapCamera::CentreOf(engine::Vector2 camera) const {
    return {windowSize.x / 2.f - camera.x, windowSize.y / 2.f - camera.y};
}

}  // namespace velmora
