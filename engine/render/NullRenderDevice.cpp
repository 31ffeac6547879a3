/*
 * Stands in for a real device by appending one record per submitted draw. The base class culls and
 * validates before its Draw calls reach the Submit methods here, so culled draws leave no record.
 * Each record takes the clip last handed over through ApplyClip. BeginFrame empties the list,
 * while EndFrame leaves it readable.
 */
#include "engine/render/NullRenderDevice.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

namespace {

class NullTexture final : public Texture {
public:
    using Texture::Texture;

protected:
    // Nothing to send anywhere, as there is no device-side copy of the pixels.
    void Upload(int, int, int, int) override {}
};

// Returns the axis-aligned bounding box in QuadCorners order. The range must not be empty, since
// the first item seeds the box; the base class returns early for empty batches and for strips
// under two points.
template <typename Range, typename Position>
QuadCorners BoxOf(const Range& items, Position position) {
    PointF first = position(*items.begin());
    float l = first.x, t = first.y, r = first.x, b = first.y;
    for (const auto& item : items) {
        const PointF p = position(item);
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
    }
    return {PointF{l, t}, PointF{r, t}, PointF{r, b}, PointF{l, b}};
}

}  // namespace

NullRenderDevice::NullRenderDevice(SizeI outputSize) : size_(outputSize) {}

void NullRenderDevice::BeginFrame(const Color& clear) {
    // The base call resets the clip through ApplyClip, so clip_ starts each frame empty.
    RenderDevice::BeginFrame(clear);
    clear_ = clear;
    draws_.clear();
    inFrame_ = true;
}

void NullRenderDevice::EndFrame() { inFrame_ = false; }

TexturePtr NullRenderDevice::CreateTexture(int width, int height, std::span<const uint8_t> rgba, TextureFilter filter) {
    if (width <= 0 || height <= 0) {
        Log::Error("NullRenderDevice.CreateTexture: texture size must be positive");
        return nullptr;
    }
    auto texture = std::make_shared<NullTexture>(width, height, filter);
    // Empty pixels skip the upload step; given pixels that Update refuses yield no texture at all.
    if (!rgba.empty() && !texture->Update(rgba)) {
        Log::Error("NullRenderDevice.CreateTexture: pixel data does not match the texture size");
        return nullptr;
    }
    return texture;
}

bool NullRenderDevice::ReadPixels(std::vector<uint8_t>&, SizeI&) { return false; }

void NullRenderDevice::SubmitQuad(const Quad& quad) {
    if (!recording_) return;
    DrawRecord r;
    r.kind = DrawKind::Quad;
    // A plain pointer: the record does not keep the texture alive.
    r.texture = quad.texture;
    r.corners = quad.corners;
    r.uv = quad.uv;
    r.color = quad.color;
    r.oneColorStrength = quad.oneColorStrength;
    r.oneColor = quad.oneColor;
    r.blend = quad.blend;
    r.clip = clip_;
    draws_.push_back(std::move(r));
}

void NullRenderDevice::SubmitQuads(const Texture* texture, std::span<const Vertex> vertices, BlendMode blend) {
    if (!recording_) return;
    DrawRecord r;
    r.kind = DrawKind::Batch;
    r.texture = texture;
    r.corners = BoxOf(vertices, [](const Vertex& v) { return v.position; });
    r.blend = blend;
    r.clip = clip_;
    // Copied because the span is only borrowed, and callers such as ParticleEmitter refill their
    // vertex buffer.
    r.vertices.assign(vertices.begin(), vertices.end());
    draws_.push_back(std::move(r));
}

void NullRenderDevice::SubmitLineStrip(std::span<const PointF> points, const Color& color, bool closed) {
    if (!recording_) return;
    DrawRecord r;
    r.kind = DrawKind::LineStrip;
    r.corners = BoxOf(points, [](PointF p) { return p; });
    r.color = color;
    r.clip = clip_;
    r.points.assign(points.begin(), points.end());
    r.closed = closed;
    draws_.push_back(std::move(r));
}

}  // namespace engine
