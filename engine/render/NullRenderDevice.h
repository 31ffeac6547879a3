#pragma once
// A render device that draws nothing and records every draw of the current frame, for tests and
// headless runs. Its textures are plain pixel buffers.
#include <optional>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

class NullRenderDevice final : public RenderDevice {
public:
    enum class DrawKind { Quad, Batch, LineStrip };

    struct DrawRecord {
        DrawKind kind = DrawKind::Quad;
        const Texture* texture = nullptr;
        QuadCorners corners{};  // the quad's corners; for batches and lines the bounding box
        RectF uv{};
        Color color;
        float oneColorStrength = 0.0f;
        Color oneColor;
        BlendMode blend = BlendMode::Alpha;
        std::optional<RectF> clip;  // the clip in force when it was drawn
        std::vector<Vertex> vertices;  // batches only
        std::vector<PointF> points;    // line strips only
        bool closed = false;
    };

    explicit NullRenderDevice(SizeI outputSize = {1920, 1080});

    void BeginFrame(const Color& clear) override;
    void EndFrame() override;
    SizeI OutputSize() const override { return size_; }
    void SetOutputSize(SizeI size) { size_ = size; }
    TexturePtr CreateTexture(int width, int height, std::span<const uint8_t> rgba = {},
                             TextureFilter filter = TextureFilter::Linear) override;
    bool ReadPixels(std::vector<uint8_t>& rgba, SizeI& size) override;

    // Draws recorded since the last BeginFrame, in order.
    const std::vector<DrawRecord>& Draws() const { return draws_; }
    const DrawRecord* LastDraw() const { return draws_.empty() ? nullptr : &draws_.back(); }
    const Color& LastClearColor() const { return clear_; }
    bool InFrame() const { return inFrame_; }
    // Keep records off for benchmarks of the calling side alone.
    void SetRecording(bool on) { recording_ = on; }

protected:
    void SubmitQuad(const Quad& quad) override;
    void SubmitQuads(const Texture* texture, std::span<const Vertex> vertices, BlendMode blend) override;
    void SubmitLineStrip(std::span<const PointF> points, const Color& color, bool closed) override;
    void ApplyClip(const std::optional<RectF>& clip) override { clip_ = clip; }

private:
    SizeI size_;
    Color clear_ = Color::Black();
    std::optional<RectF> clip_;
    std::vector<DrawRecord> draws_;
    bool inFrame_ = false;
    bool recording_ = true;
};

}  // namespace engine
