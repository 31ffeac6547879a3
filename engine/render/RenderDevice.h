#pragma once
// The render device the whole game draws through. Coordinates are output pixels, origin at the
// top-left, y growing down. Implementations: NullRenderDevice (records draws, for tests and
// headless runs) and SdlRenderDevice (SDL_Renderer on a window or on an offscreen surface).
//
// A frame is BeginFrame(clear colour) ... draws ... EndFrame(). Clip rectangles nest (each push
// is intersected with the one below) and are reset at BeginFrame.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

enum class BlendMode { Alpha, Additive };

// Corners of a quad in drawing order: top-left, top-right, bottom-right, bottom-left of the
// picture (after rotation they may sit anywhere on screen).
using QuadCorners = std::array<PointF, 4>;

struct Quad {
    const Texture* texture = nullptr;  // none: a solid quad of `color`
    QuadCorners corners{};
    // The part of the texture shown, in 0..1 texture units (u right, v down). Ranges past 0..1
    // repeat the texture (raw images with a UV rectangle, tiled panels).
    RectF uv{0.0f, 0.0f, 1.0f, 1.0f};
    Color color = Color::White();  // multiplies the sampled colour
    // Blends the (multiplied) sampled colour toward `oneColor` by this 0..1 factor, keeping the
    // picture's alpha: 0 draws the picture, 1 draws its silhouette in oneColor.
    float oneColorStrength = 0.0f;
    Color oneColor = Color::White();
    BlendMode blend = BlendMode::Alpha;
};

// One vertex of a quad batch (text, particles): every four vertices make one quad in the
// corner order of QuadCorners.
struct Vertex {
    PointF position;
    PointF uv;  // 0..1 texture units, no repeat
    Color color = Color::White();
};

class RenderDevice {
public:
    struct FrameStats {
        int drawCalls = 0;  // quads, batches and line strips submitted to the device
        int quads = 0;      // quads including those inside batches
        int culled = 0;     // draws skipped because they lay outside the clip or the output
    };

    virtual ~RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    virtual void BeginFrame(const Color& clear);
    virtual void EndFrame() = 0;
    virtual SizeI OutputSize() const = 0;
    int FrameCount() const { return frameCount_; }
    const FrameStats& Stats() const { return stats_; }

    // A texture from RGBA8 pixels (Width*Height*4 bytes, row by row); empty pixels start it
    // fully transparent. Nothing (and a logged error) when the size is not valid.
    virtual TexturePtr CreateTexture(int width, int height, std::span<const uint8_t> rgba = {},
                                     TextureFilter filter = TextureFilter::Linear) = 0;

    void DrawQuad(const Quad& quad);
    void DrawRect(const RectF& destination, const Color& color);
    // The whole texture, or a part of it given in texels, into a destination rectangle, turned
    // by `rotationDegrees` (clockwise on screen) about `pivot` (0..1 inside the destination).
    void DrawTexture(const Texture& texture, const RectF& destination, const Color& color = Color::White());
    void DrawTextureRegion(const Texture& texture, const RectF& sourceTexels, const RectF& destination,
                           const Color& color = Color::White(), float rotationDegrees = 0.0f,
                           PointF pivot = {0.5f, 0.5f});
    // Quads sharing one texture in one call; vertices.size() must be a multiple of 4.
    void DrawQuads(const Texture* texture, std::span<const Vertex> vertices, BlendMode blend = BlendMode::Alpha);
    void DrawLine(PointF from, PointF to, const Color& color, float width = 1.0f);
    // Joined segments through the points; `closed` joins the last back to the first.
    void DrawLineStrip(std::span<const PointF> points, const Color& color, float width = 1.0f, bool closed = false);

    void PushClip(const RectF& rect);
    void PopClip();
    // The effective clip (intersection of everything pushed), or nothing when not clipping.
    std::optional<RectF> CurrentClip() const;
    int ClipDepth() const { return static_cast<int>(clipStack_.size()); }

    // The pixels drawn so far this frame, RGBA8 row by row. False when the device keeps none.
    virtual bool ReadPixels(std::vector<uint8_t>& rgba, SizeI& size) = 0;

    static QuadCorners RectCorners(const RectF& rect, float rotationDegrees = 0.0f, PointF pivot = {0.5f, 0.5f});

protected:
    RenderDevice() = default;

    virtual void SubmitQuad(const Quad& quad) = 0;
    virtual void SubmitQuads(const Texture* texture, std::span<const Vertex> vertices, BlendMode blend) = 0;
    // Hairlines (width 1); wider lines arrive as quads.
    virtual void SubmitLineStrip(std::span<const PointF> points, const Color& color, bool closed) = 0;
    virtual void ApplyClip(const std::optional<RectF>& clip) = 0;

private:
    bool Visible(std::span<const PointF> points);

    std::vector<RectF> clipStack_;
    FrameStats stats_;
    int frameCount_ = 0;
};

}  // namespace engine
