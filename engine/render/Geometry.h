#pragma once
// Plain screen-space geometry for the render device: pixels, origin top-left, y growing down.
#include <algorithm>

namespace engine {

struct PointF {
    float x = 0.0f;
    float y = 0.0f;
    friend constexpr bool operator==(const PointF&, const PointF&) = default;
};

struct SizeI {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const SizeI&, const SizeI&) = default;
};

struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr bool Empty() const { return w <= 0.0f || h <= 0.0f; }
    constexpr bool Contains(PointF p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    constexpr bool Overlaps(const RectF& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    // The common part of two rectangles; empty (w or h 0) when they do not meet.
    static constexpr RectF Intersect(const RectF& a, const RectF& b) {
        const float left = std::max(a.x, b.x);
        const float top = std::max(a.y, b.y);
        const float right = std::min(a.Right(), b.Right());
        const float bottom = std::min(a.Bottom(), b.Bottom());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    friend constexpr bool operator==(const RectF&, const RectF&) = default;
};

}  // namespace engine
