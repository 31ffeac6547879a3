/*
 * Implements the device-independent half of drawing. The public Draw calls reject what cannot be
 * seen, update the frame statistics and pass the rest to the Submit methods of the concrete
 * device. Rectangles, textures and wide lines are all reduced to quads and go through DrawQuad,
 * while batches and hairlines have their own path. The clip stack stores rectangles already
 * intersected with those below, so its top is the whole effective clip, used both for culling here
 * and by the device through ApplyClip.
 */
#include "engine/render/RenderDevice.h"

#include <cmath>
#include <limits>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Starts inverted, with the largest float as left and top and the lowest as right and bottom, so
// the first point added sets all four sides.
struct Bounds {
    float left = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::lowest();
    void Add(PointF p) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
};

}  // namespace

// An override must call this, as it resets the clip and the statistics for the new frame.
void RenderDevice::BeginFrame(const Color& clear) {
    (void)clear;
    if (!clipStack_.empty()) {
        Log::Warning("RenderDevice.BeginFrame: clip rectangles left pushed by the last frame");
        clipStack_.clear();
    }
    ApplyClip(std::nullopt);
    stats_ = {};
    ++frameCount_;
}

// Tests the bounding box, not the exact shape, so a rotated quad may pass while only its box
// touches the area. A failed test also counts one culled draw, so call it once per draw.
bool RenderDevice::Visible(std::span<const PointF> points) {
    Bounds b;
    for (const PointF& p : points) b.Add(p);
    const SizeI out = OutputSize();
    RectF area{0.0f, 0.0f, static_cast<float>(out.width), static_cast<float>(out.height)};
    if (const auto clip = CurrentClip()) area = RectF::Intersect(area, *clip);
    // Hairlines have zero-size bounds; treat the box as closed so they still count as inside.
    const bool inside = !area.Empty() && b.left <= area.Right() && b.right >= area.x &&
                        b.top <= area.Bottom() && b.bottom >= area.y;
    if (!inside) ++stats_.culled;
    return inside;
}

void RenderDevice::DrawQuad(const Quad& quad) {
    // Fully transparent quads are dropped before the visibility test and so do not count as
    // culled.
    if (quad.color.a <= 0.0f) return;
    if (!Visible(quad.corners)) return;
    ++stats_.drawCalls;
    ++stats_.quads;
    SubmitQuad(quad);
}

void RenderDevice::DrawRect(const RectF& destination, const Color& color) {
    Quad q;
    q.corners = RectCorners(destination);
    q.color = color;
    DrawQuad(q);
}

void RenderDevice::DrawTexture(const Texture& texture, const RectF& destination, const Color& color) {
    Quad q;
    q.texture = &texture;
    q.corners = RectCorners(destination);
    q.color = color;
    DrawQuad(q);
}

void RenderDevice::DrawTextureRegion(const Texture& texture, const RectF& sourceTexels, const RectF& destination,
                                     const Color& color, float rotationDegrees, PointF pivot) {
    if (texture.Width() <= 0 || texture.Height() <= 0) return;
    Quad q;
    q.texture = &texture;
    q.corners = RectCorners(destination, rotationDegrees, pivot);
    const float tw = static_cast<float>(texture.Width());
    const float th = static_cast<float>(texture.Height());
    // Texels become 0..1 units: x 32 and width 64 in a texture 128 wide give u 0.25 and width 0.5.
    q.uv = {sourceTexels.x / tw, sourceTexels.y / th, sourceTexels.w / tw, sourceTexels.h / th};
    q.color = color;
    DrawQuad(q);
}

void RenderDevice::DrawQuads(const Texture* texture, std::span<const Vertex> vertices, BlendMode blend) {
    if (vertices.size() % 4 != 0) {
        Log::Error("RenderDevice.DrawQuads: vertex count is not a multiple of 4");
        return;
    }
    if (vertices.empty()) return;
    Bounds b;
    for (const Vertex& v : vertices) b.Add(v.position);
    // Two opposite corners are enough, because Visible only takes the minimum and maximum of its
    // points.
    const PointF box[2] = {{b.left, b.top}, {b.right, b.bottom}};
    // The batch is culled as a whole; one visible quad is enough to submit all of them.
    if (!Visible(box)) return;
    ++stats_.drawCalls;
    stats_.quads += static_cast<int>(vertices.size() / 4);
    SubmitQuads(texture, vertices, blend);
}

void RenderDevice::DrawLine(PointF from, PointF to, const Color& color, float width) {
    const PointF points[2] = {from, to};
    DrawLineStrip(points, color, width, false);
}

void RenderDevice::DrawLineStrip(std::span<const PointF> points, const Color& color, float width, bool closed) {
    if (points.size() < 2 || color.a <= 0.0f || width <= 0.0f) return;
    // Up to one pixel wide, the strip is submitted whole and the exact width is not passed on.
    if (width <= 1.0f) {
        if (!Visible(points)) return;
        ++stats_.drawCalls;
        SubmitLineStrip(points, color, closed);
        return;
    }
    // Wide lines as one quad a segment; the joints overlap, which at these widths reads fine.
    const size_t segments = closed ? points.size() : points.size() - 1;
    const float half = width * 0.5f;
    for (size_t i = 0; i < segments; ++i) {
        const PointF a = points[i];
        // The modulo only matters for a closed strip, where the last segment runs back to point 0.
        const PointF b = points[(i + 1) % points.size()];
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        // Repeated points have no direction, and the division below would be by zero.
        if (len <= 0.0f) continue;
        // The normal scaled to half the width: from (0,0) to (10,0) at width 4 it is (0,2), so the
        // quad spans y from -2 to 2.
        const float nx = -dy / len * half;
        const float ny = dx / len * half;
        Quad q;
        q.corners = {PointF{a.x + nx, a.y + ny}, PointF{b.x + nx, b.y + ny}, PointF{b.x - nx, b.y - ny},
                     PointF{a.x - nx, a.y - ny}};
        q.color = color;
        // Each segment is culled and counted on its own.
        DrawQuad(q);
    }
}

void RenderDevice::PushClip(const RectF& rect) {
    const auto current = CurrentClip();
    // Pushing (50,50,100,100) over (0,0,100,100) stores (50,50,50,50). Rectangles that do not meet
    // store an empty one, and everything is culled until it is popped.
    clipStack_.push_back(current ? RectF::Intersect(*current, rect) : rect);
    ApplyClip(clipStack_.back());
}

void RenderDevice::PopClip() {
    if (clipStack_.empty()) {
        Log::Warning("RenderDevice.PopClip: no clip rectangle to pop");
        return;
    }
    clipStack_.pop_back();
    // Restores the clip below, or none once the stack is empty.
    ApplyClip(CurrentClip());
}

std::optional<RectF> RenderDevice::CurrentClip() const {
    if (clipStack_.empty()) return std::nullopt;
    return clipStack_.back();
}

QuadCorners RenderDevice::RectCorners(const RectF& rect, float rotationDegrees, PointF pivot) {
    QuadCorners c{PointF{rect.x, rect.y}, PointF{rect.Right(), rect.y}, PointF{rect.Right(), rect.Bottom()},
                  PointF{rect.x, rect.Bottom()}};
    // Unrotated rectangles keep their exact corners, free of rounding from the trigonometry.
    if (rotationDegrees == 0.0f) return c;
    // The pivot is a fraction of the rectangle: 0.5, 0.5 turns it about its centre, 0, 0 about its
    // top-left corner.
    const float px = rect.x + rect.w * pivot.x;
    const float py = rect.y + rect.h * pivot.y;
    const float rad = rotationDegrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(rad);
    const float sn = std::sin(rad);
    for (PointF& p : c) {
        const float dx = p.x - px;
        const float dy = p.y - py;
        // y grows down, so this standard rotation turns clockwise as seen on screen.
        p = {px + dx * cs - dy * sn, py + dx * sn + dy * cs};
    }
    return c;
}

}  // namespace engine
