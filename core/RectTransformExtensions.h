#pragma once
// Tests on where UI rectangles sit on screen: containment for lists and scroll views, overlap
// for drag targets. Every test is false when either rectangle is missing. With `debug` set each
// test records both rectangles' outlines for the frame's debug overlay.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRect.h"

namespace velmora {

class RectTransformExtensions {
public:
    static inline bool debug = false;

    struct DebugLine {
        engine::Vector2 from;
        engine::Vector2 to;
        engine::Color color;
    };

    // Corner at the first world corner (bottom left), size = local size times the world scale.
    static engine::UiRect GetWorldRect(const engine::RectTransform* rect);
    // Both the child's minimum and maximum corner inside the container (lower edges inside,
    // upper edges outside).
    static bool IsFullyWithin(const engine::RectTransform* child, const engine::RectTransform* container);
    // The child's bottom and top, taken at the container's left edge, inside the container.
    static bool IsWithinHeight(const engine::RectTransform* child, const engine::RectTransform* container);
    // The two world rectangles overlap (edges touching do not count); with allowInverse,
    // rectangles with negative sizes are turned the right way round first.
    static bool Overlaps(const engine::RectTransform* a, const engine::RectTransform* b, bool allowInverse = false);

    static void DrawRectOutline(const engine::UiRect& rect, const engine::Color& color);
    // Outlines recorded since the last clear; the overlay draws and clears them.
    static std::vector<DebugLine>& DebugLines();

private:
    static bool Contains(const engine::UiRect& rect, engine::Vector2 point);
    static bool Report(const engine::UiRect& first, const engine::UiRect& second, bool passed);
};

}  // namespace velmora
