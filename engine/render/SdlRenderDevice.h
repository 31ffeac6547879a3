#pragma once
// The SDL2 render device: an SDL_Renderer on a window, or SDL's software renderer on an
// offscreen surface (works with SDL_VIDEODRIVER=dummy; used for screenshots and benchmarks).
// The window itself (creation, resizing, full screen) belongs to the application's SDL backend.
#include <memory>
#include <vector>

#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
struct SDL_Vertex;

namespace engine {

class SdlRenderDevice final : public RenderDevice {
public:
    // A renderer on the window (accelerated when available, else software). Nothing, with a
    // logged error, when SDL cannot make one.
    static std::unique_ptr<SdlRenderDevice> ForWindow(SDL_Window* window, bool vsync);
    // SDL's software renderer drawing into a surface of this size kept in memory.
    static std::unique_ptr<SdlRenderDevice> Offscreen(SizeI size);

    ~SdlRenderDevice() override;

    void BeginFrame(const Color& clear) override;
    void EndFrame() override;
    SizeI OutputSize() const override;
    TexturePtr CreateTexture(int width, int height, std::span<const uint8_t> rgba = {},
                             TextureFilter filter = TextureFilter::Linear) override;
    bool ReadPixels(std::vector<uint8_t>& rgba, SizeI& size) override;

    SDL_Renderer* NativeRenderer() const { return renderer_; }
    bool IsOffscreen() const { return surface_ != nullptr; }

    struct Shared;  // what textures need of the device, outliving it safely

protected:
    void SubmitQuad(const Quad& quad) override;
    void SubmitQuads(const Texture* texture, std::span<const Vertex> vertices, BlendMode blend) override;
    void SubmitLineStrip(std::span<const PointF> points, const Color& color, bool closed) override;
    void ApplyClip(const std::optional<RectF>& clip) override;

private:
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface);
    void DrawCell(const Quad& quad, const QuadCorners& corners, const RectF& uv);
    void Geometry(const Texture* texture, bool silhouette, BlendMode blend, int quadCount);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target, owned
    std::shared_ptr<Shared> shared_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool reportedDrawFailure_ = false;
};

}  // namespace engine
