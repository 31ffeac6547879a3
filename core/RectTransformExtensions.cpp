/*
 * Reduces UI elements to axis-aligned world rectangles and compares their edges. Each test returns
 * early on a null element, builds both rectangles through GetWorldRect and passes its verdict
 * through Report, which hands it back unchanged. While debug is on, Report also appends outlines
 * to one shared list that grows until a caller clears it.
 */
#include "core/RectTransformExtensions.h"

#include <utility>

namespace velmora {
namespace {

constexpr engine::Color kFirstColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr engine::Color kPassColor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kFailColor{1.0f, 0.0f, 0.0f, 1.0f};

engine::UiRect Normalised(engine::UiRect r) {
    // The origin moves before the sign flips, since it needs the negative width: x 10 with width
    // -4 becomes x 6 with width 4, covering the same span.
    if (r.width < 0.0f) r.x += r.width, r.width = -r.width;
    if (r.height < 0.0f) r.y += r.height, r.height = -r.height;
    return r;
}

}  // namespace

engine::UiRect RectTransformExtensions::GetWorldRect(const engine::RectTransform* rect) {
    if (!rect) return {};
    const engine::Vector2 corner = rect->WorldCorners()[0];
    const engine::Vector2 size = rect->Size();
    const engine::Vector3 scale = rect->LossyScale();
    // A negative scale on one axis gives a negative width or height here, which Overlaps can turn
    // round on request.
    return {corner.x, corner.y, size.x * scale.x, size.y * scale.y};
}

bool RectTransformExtensions::Contains(const engine::UiRect& rect, engine::Vector2 p) {
    // Half-open on both axes: for x 0 and width 100, a point at 0 is inside and one at 100 is not.
    return p.x >= rect.x && p.x < rect.XMax() && p.y >= rect.y && p.y < rect.YMax();
}

bool RectTransformExtensions::IsFullyWithin(const engine::RectTransform* child, const engine::RectTransform* container) {
    if (!child || !container) return false;
    const engine::UiRect inner = GetWorldRect(child);
    const engine::UiRect outer = GetWorldRect(container);
    return Report(inner, outer, Contains(outer, inner.Min()) && Contains(outer, inner.Max()));
}

bool RectTransformExtensions::IsWithinHeight(const engine::RectTransform* child, const engine::RectTransform* container) {
    if (!child || !container) return false;
    const engine::UiRect inner = GetWorldRect(child);
    const engine::UiRect outer = GetWorldRect(container);
    // Using the container's own left edge as x satisfies the horizontal check whenever its width
    // is above zero, so only the heights decide.
    const bool within = Contains(outer, {outer.x, inner.y}) && Contains(outer, {outer.x, inner.YMax()});
    return Report(inner, outer, within);
}

bool RectTransformExtensions::Overlaps(const engine::RectTransform* a, const engine::RectTransform* b, bool allowInverse) {
    if (!a || !b) return false;
    engine::UiRect first = GetWorldRect(a);
    engine::UiRect second = GetWorldRect(b);
    if (allowInverse) {
        first = Normalised(first);
        second = Normalised(second);
    }
    const bool overlap = second.XMax() > first.x && second.x < first.XMax() && second.YMax() > first.y &&
                         second.y < first.YMax();
    return Report(first, second, overlap);
}

bool RectTransformExtensions::Report(const engine::UiRect& first, const engine::UiRect& second, bool passed) {
    if (debug) {
        DrawRectOutline(first, kFirstColor);
        // Only the second rectangle's colour shows the result; the first keeps its own.
        DrawRectOutline(second, passed ? kPassColor : kFailColor);
    }
    return passed;
}

void RectTransformExtensions::DrawRectOutline(const engine::UiRect& rect, const engine::Color& color) {
    const engine::Vector2 bl = rect.Min();
    const engine::Vector2 tr = rect.Max();
    const engine::Vector2 tl{bl.x, tr.y};
    const engine::Vector2 br{tr.x, bl.y};
    auto& lines = DebugLines();
    lines.push_back({bl, tl, color});
    lines.push_back({tl, tr, color});
    lines.push_back({tr, br, color});
    lines.push_back({br, bl, color});
}

std::vector<RectTransformExtensions::DebugLine>& RectTransformExtensions::DebugLines() {
    // Created on the first call and returned by reference, so additions and clearing act on the
    // same list.
    static std::vector<DebugLine> lines;
    return lines;
}

}  // namespace velmora
