#pragma once
// A rectangle in UI space: x and y are the lower-left corner, y grows upwards (the UI's
// screen space has its origin at the bottom-left of the screen, in output pixels).
#include <algorithm>

#include "engine/math/Vector2.h"

namespace engine {

struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    // Lower and upper edges are both inside, so a point on a shared edge hits both neighbours;
    // the topmost wins in a raycast anyway.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    constexpr bool Empty() const { return width <= 0.0f || height <= 0.0f; }

    static constexpr UiRect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    // The common part; zero-sized when the two do not meet.
    static constexpr UiRect Intersect(const UiRect& a, const UiRect& b) {
        const float left = std::max(a.x, b.x);
        const float bottom = std::max(a.y, b.y);
        const float right = std::min(a.XMax(), b.XMax());
        const float top = std::min(a.YMax(), b.YMax());
        return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    }
    friend constexpr bool operator==(const UiRect&, const UiRect&) = default;
};

// Layout code works one axis at a time: 0 is horizontal (x), 1 vertical (y).
constexpr float AxisValue(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
constexpr void SetAxisValue(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace engine
