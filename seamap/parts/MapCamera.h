#pragma once
// The sea map's camera, without the window: the camera is the anchored position of the map
// content, so the map point at the window's centre is (window width / 2 - camera x,
// window height / 2 - camera y). It holds the limits that keep that centre point on the map,
// the target it glides to, and the scroll acceleration of keys and sticks.
#include "engine/math/Vector2.h"

namespace velmora {

class MapCamera {
public:
    // Camera speed in map units per second, and the gain per second a scroll is held.
    static constexpr float SCROLLING_PER_SEC = 650.f;
    // A drag moves the map by this share of the pointer's movement.
    static constexpr float DRAG_FACTOR = 0.5f;
    // Closer than this to its target, the camera stops gliding.
    static constexpr float APPROACH_EPSILON = 1.f;

    // The limits of a map of mapW x mapH map units seen through a canvas of the reference
    // resolution: the window's centre stays between the map's left edge (less 10) and its right
    // edge, and a little above and below it.
    void SetLimits(engine::Vector2 referenceResolution, float mapW, float mapH);
    // A camera position kept within the limits; where a pair of limits crosses, the right and
    // the top one win.
    engine::Vector2 Clamp(engine::Vector2 camera) const;

    // Aims the camera. With centerOnPoint the point is a map point to bring to the window's
    // centre (times scale); otherwise it is itself a camera position. With instant the camera
    // jumps there at once.
    void FocusMap(engine::Vector2 point, bool centerOnPoint, bool instant, float scale);
    // One frame of the glide towards the target, at most SCROLLING_PER_SEC x dt.
    void Approach(float dt);
    // Moves the camera at once by a scroll of dx, dy (-1 to 1); with accumulateRatio a scroll
    // held along an axis speeds up by SCROLLING_PER_SEC every second.
    void ScrollCameraBy(bool accumulateRatio, float dx, float dy, float dt);
    // A drag that began with the camera at pressCamera and has moved the pointer by delta
    // (screen units).
    void Drag(engine::Vector2 pressCamera, engine::Vector2 pointerDelta);

    // The map point at the window's centre for a camera position.
    engine::Vector2 CentreOf(engine::Vector2 camera) const;
    engine::Vector2 Centre() const { return CentreOf(position); }

    // The window's own size, in map units (canvas units).
    engine::Vector2 windowSize{1920.f, 1080.f};
    engine::Vector2 position;
    engine::Vector2 targetCameraFocus;
    // The last map point the camera was centred on.
    engine::Vector2 rawFocusPos;
    float leftBorder = 0.f;
    float rightBorder = 0.f;
    float topBorder = 0.f;
    float bottomBorder = 0.f;
    float xScrollRatio = 0.f;
    float yScrollRatio = 0.f;
};

}  // namespace velmora
