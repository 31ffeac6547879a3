/*
 * Draws quads, line strips and clips through an SDL renderer, on a window or on an in-memory
 * surface. SubmitQuad splits repeating texture coordinates into cells, DrawCell turns a cell into
 * one or two passes, and Geometry sends vertices_ to SDL; SubmitQuads fills the same buffer and
 * goes straight to Geometry. vertices_ is overwritten by each of them, so it has to be filled
 * right before Geometry runs. Textures may outlive the device, and learn of its end through the
 * Shared block.
 */
#include "engine/render/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

// Owned jointly by the device and its textures, so it stays readable whichever of them goes first.
struct SdlRenderDevice::Shared {
    SDL_Renderer* renderer = nullptr;  // cleared when the device goes, so late textures do not touch it
};

namespace {

// Every SDL texture and the offscreen surface use one 32-bit format so the software renderer
// stays on its fast blitters; our pixels are RGBA bytes and are swizzled on upload.
constexpr Uint32 kNativeFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_Color ToSdl(const Color& c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

// Owns the SDL handles for one picture. The base class's pixels stay RGBA, and Upload and
// Silhouette build ARGB words from them.
class SdlTexture final : public Texture {
public:
    SdlTexture(std::shared_ptr<SdlRenderDevice::Shared> shared, SDL_Texture* native, int w, int h,
               TextureFilter filter)
        : Texture(w, h, filter), shared_(std::move(shared)), native_(native) {
        ApplyFilter();
    }
    ~SdlTexture() override {
        // Destroying the renderer has already freed both handles, so they must not be destroyed
        // again.
        if (!shared_->renderer) return;
        if (native_) SDL_DestroyTexture(native_);
        if (silhouette_) SDL_DestroyTexture(silhouette_);
    }

    SDL_Texture* Native() const { return shared_->renderer ? native_ : nullptr; }

    // The picture's alpha with white colour, drawn additively to push a picture toward a flat
    // colour without shaders. Built on first use and again after the pixels change.
    SDL_Texture* Silhouette() {
        if (!shared_->renderer) return nullptr;
        if (!silhouette_) {
            silhouette_ = SDL_CreateTexture(shared_->renderer, kNativeFormat, SDL_TEXTUREACCESS_STATIC, Width(), Height());
            if (!silhouette_) return nullptr;
            SDL_SetTextureBlendMode(silhouette_, SDL_BLENDMODE_ADD);
            silhouetteVersion_ = -1;
        }
        if (silhouetteVersion_ != Version()) {
            std::vector<Uint32> argb(static_cast<size_t>(Width()) * static_cast<size_t>(Height()));
            const uint8_t* src = Pixels().data();
            // Keeps the alpha and makes the colour white: alpha 0x80 becomes 0x80FFFFFF. The
            // vertex colour then decides what is added.
            for (size_t i = 0; i < argb.size(); ++i) argb[i] = (Uint32{src[i * 4 + 3]} << 24) | 0x00FFFFFFu;
            SDL_UpdateTexture(silhouette_, nullptr, argb.data(), Width() * 4);
            SDL_SetTextureScaleMode(silhouette_, ScaleMode());
            silhouetteVersion_ = Version();
        }
        return silhouette_;
    }

protected:
    // Packs one rectangle of the full picture into tight rows and sends just that part. The
    // rectangle has to lie inside the picture. scratch_ keeps its memory between uploads.
    void Upload(int x, int y, int w, int h) override {
        if (!Native() || w <= 0 || h <= 0) return;
        scratch_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        const uint8_t* pixels = Pixels().data();
        for (int row = 0; row < h; ++row) {
            // Offset of the row's first pixel: in a picture 100 wide, x 10 on row 2 starts at byte
            // (2 * 100 + 10) * 4 = 840.
            const uint8_t* src = pixels + (static_cast<size_t>(y + row) * static_cast<size_t>(Width()) + static_cast<size_t>(x)) * 4u;
            Uint32* dst = scratch_.data() + static_cast<size_t>(row) * static_cast<size_t>(w);
            for (int col = 0; col < w; ++col, src += 4) {
                // The bytes 11 22 33 44 (hex) become the word 0x44112233. ARGB8888 is defined on
                // the word, so the shifts hold on either byte order.
                dst[col] = (Uint32{src[3]} << 24) | (Uint32{src[0]} << 16) | (Uint32{src[1]} << 8) | Uint32{src[2]};
            }
        }
        const SDL_Rect rect{x, y, w, h};
        if (SDL_UpdateTexture(native_, &rect, scratch_.data(), w * 4) != 0) {
            Log::Error(std::string("SdlRenderDevice.UpdateTexture: ") + SDL_GetError());
        }
    }
    void ApplyFilter() override {
        if (native_ && shared_->renderer) SDL_SetTextureScaleMode(native_, ScaleMode());
        if (silhouette_ && shared_->renderer) SDL_SetTextureScaleMode(silhouette_, ScaleMode());
    }

private:
    SDL_ScaleMode ScaleMode() const {
        return Filter() == TextureFilter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    }

    std::shared_ptr<SdlRenderDevice::Shared> shared_;
    SDL_Texture* native_ = nullptr;
    SDL_Texture* silhouette_ = nullptr;
    int silhouetteVersion_ = -1;
    std::vector<Uint32> scratch_;
};

// Maps s across and t down a quad. Corners run around the edge, so the bottom side goes from c[3]
// to c[2]. As it just blends corners, it serves rotated quads too.
PointF Bilinear(const QuadCorners& c, float s, float t) {
    const PointF top{c[0].x + (c[1].x - c[0].x) * s, c[0].y + (c[1].y - c[0].y) * s};
    const PointF bottom{c[3].x + (c[2].x - c[3].x) * s, c[3].y + (c[2].y - c[3].y) * s};
    return {top.x + (bottom.x - top.x) * t, top.y + (bottom.y - top.y) * t};
}

// The whole cells (repeats of the texture) that a range of texture coordinates spans.
struct CellRange {
    int first = 0;
    int last = 0;
};
CellRange CellsOf(float from, float to) {
    const float lo = std::min(from, to);
    const float hi = std::max(from, to);
    // A tiny tolerance so ranges like 0..1 computed in float stay one cell.
    constexpr float eps = 1e-4f;
    // Both ends are inclusive: 0 to 1 gives cell 0 alone, 0.5 to 2.5 gives cells 0 to 2. The max
    // keeps an empty range such as 1 to 1 at one cell.
    const int first = static_cast<int>(std::floor(lo + eps));
    const int last = std::max(first, static_cast<int>(std::ceil(hi - eps)) - 1);
    return {first, last};
}

// A quad spanning more repeats than this is drawn in one piece, which bounds the draw calls a
// single SubmitQuad can cause.
constexpr int kMaxRepeatCells = 4096;

}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForWindow(SDL_Window* window, bool vsync) {
    if (!window) {
        Log::Error("SdlRenderDevice.ForWindow: no window");
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // Second try for machines without a usable accelerated driver; vsync is not requested here.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("SdlRenderDevice.ForWindow: cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    // The null surface is what marks a window device for EndFrame and OutputSize.
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, nullptr));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Offscreen(SizeI size) {
    if (size.width <= 0 || size.height <= 0) {
        Log::Error("SdlRenderDevice.Offscreen: size must be positive");
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, kNativeFormat);
    if (!surface) {
        Log::Error(std::string("SdlRenderDevice.Offscreen: cannot create the surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("SdlRenderDevice.Offscreen: cannot create the software renderer: ") + SDL_GetError());
        // No device exists yet whose destructor would free it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, surface));
}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), shared_(std::make_shared<Shared>()) {
    shared_->renderer = renderer;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderDevice::~SdlRenderDevice() {
    // SDL frees the renderer's textures with it; textures still held elsewhere must not.
    shared_->renderer = nullptr;
    SDL_DestroyRenderer(renderer_);
    // The software renderer draws into this surface without owning it, so the surface goes last.
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderDevice::BeginFrame(const Color& clear) {
    RenderDevice::BeginFrame(clear);
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::EndFrame() {
    if (surface_) {
        // There is nothing to present offscreen; the flush runs SDL's queued commands so that the
        // surface holds the finished picture.
        SDL_RenderFlush(renderer_);
    } else {
        SDL_RenderPresent(renderer_);
    }
}

SizeI SdlRenderDevice::OutputSize() const {
    if (surface_) return {surface_->w, surface_->h};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

TexturePtr SdlRenderDevice::CreateTexture(int width, int height, std::span<const uint8_t> rgba, TextureFilter filter) {
    if (width <= 0 || height <= 0) {
        Log::Error("SdlRenderDevice.CreateTexture: texture size must be positive");
        return nullptr;
    }
    // Empty data is accepted and means a transparent texture. Otherwise it must be four bytes per
    // pixel, so 64 by 32 needs 8192.
    if (!rgba.empty() && rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4u) {
        Log::Error("SdlRenderDevice.CreateTexture: pixel data does not match the texture size");
        return nullptr;
    }
    SDL_Texture* native = SDL_CreateTexture(renderer_, kNativeFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!native) {
        Log::Error(std::string("SdlRenderDevice.CreateTexture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    auto texture = std::make_shared<SdlTexture>(shared_, native, width, height, filter);
    if (!rgba.empty()) {
        texture->Update(rgba);
    } else {
        // Start transparent rather than with whatever the driver hands out.
        std::vector<uint8_t> zero(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u, 0);
        texture->Update(zero);
    }
    return texture;
}

bool SdlRenderDevice::ReadPixels(std::vector<uint8_t>& rgba, SizeI& size) {
    size = OutputSize();
    if (size.width <= 0 || size.height <= 0) return false;
    rgba.resize(static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 4u);
    // RGBA32 means the bytes R, G, B, A in memory on either byte order, so SDL converts from the
    // native format here.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), size.width * 4) != 0) {
        Log::Error(std::string("SdlRenderDevice.ReadPixels: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlRenderDevice::SubmitQuad(const Quad& quad) {
    const RectF& uv = quad.uv;
    const CellRange us = CellsOf(uv.x, uv.x + uv.w);
    const CellRange vs = CellsOf(uv.y, uv.y + uv.h);
    const long cells = static_cast<long>(us.last - us.first + 1) * static_cast<long>(vs.last - vs.first + 1);
    if (!quad.texture || cells == 1 || cells > kMaxRepeatCells) {
        // One cell: texture coordinates relative to it (a UV rect 1..2 is the same as 0..1).
        const float du = quad.texture ? static_cast<float>(us.first) : 0.0f;
        const float dv = quad.texture ? static_cast<float>(vs.first) : 0.0f;
        // Shifting by whole cells moves the coordinates and keeps their extent: 1.25 to 1.75
        // becomes 0.25 to 0.75.
        DrawCell(quad, quad.corners, {uv.x - du, uv.y - dv, uv.w, uv.h});
        return;
    }
    // Repeating: one sub-quad per whole repeat of the texture, each sampling 0..1 of it.
    for (int cu = us.first; cu <= us.last; ++cu) {
        // The cell's edges are cut to the range, so 0.5 to 2.5 is drawn as 0.5 to 1, 1 to 2 and 2
        // to 2.5.
        const float ua = std::clamp(static_cast<float>(cu), std::min(uv.x, uv.x + uv.w), std::max(uv.x, uv.x + uv.w));
        const float ub = std::clamp(static_cast<float>(cu + 1), std::min(uv.x, uv.x + uv.w), std::max(uv.x, uv.x + uv.w));
        for (int cv = vs.first; cv <= vs.last; ++cv) {
            const float va = std::clamp(static_cast<float>(cv), std::min(uv.y, uv.y + uv.h), std::max(uv.y, uv.y + uv.h));
            const float vb = std::clamp(static_cast<float>(cv + 1), std::min(uv.y, uv.y + uv.h), std::max(uv.y, uv.y + uv.h));
            // Where those texture coordinates fall along the quad (flipped ranges work too).
            const float s0 = (ua - uv.x) / uv.w, s1 = (ub - uv.x) / uv.w;
            const float t0 = (va - uv.y) / uv.h, t1 = (vb - uv.y) / uv.h;
            // With uv.x 0.5 and uv.w 2, cell 1 covers s 0.25 to 0.75. With uv.x 2 and uv.w -2,
            // cell 0 runs from s 1 back to 0.5, so the corners swap sides and the texture is
            // mirrored.
            QuadCorners sub{Bilinear(quad.corners, s0, t0), Bilinear(quad.corners, s1, t0),
                            Bilinear(quad.corners, s1, t1), Bilinear(quad.corners, s0, t1)};
            DrawCell(quad, sub, {ua - static_cast<float>(cu), va - static_cast<float>(cv), ub - ua, vb - va});
        }
    }
}

void SdlRenderDevice::DrawCell(const Quad& quad, const QuadCorners& corners, const RectF& uv) {
    const float s = std::clamp(quad.oneColorStrength, 0.0f, 1.0f);
    const PointF uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    auto emit = [&](const Color& colour) {
        vertices_.resize(4);
        const SDL_Color c = ToSdl(colour);
        for (int i = 0; i < 4; ++i) {
            vertices_[i].position = {corners[i].x, corners[i].y};
            vertices_[i].color = c;
            vertices_[i].tex_coord = {uvs[i].x, uvs[i].y};
        }
    };
    // One pass is enough without a texture, since the mixed colour is known up front; the quad
    // keeps its own alpha.
    if (!quad.texture) {
        // A solid quad blends its colour directly.
        emit(Color::Lerp(quad.color, quad.oneColor.WithAlpha(quad.color.a), s));
        Geometry(nullptr, false, quad.blend, 1);
        return;
    }
    // Pass one: the picture with its colour scaled by (1 - s); it also covers what lies below
    // by the picture's alpha. Pass two adds oneColor * s through the picture's alpha, which
    // together give lerp(picture, oneColor, s) over the background.
    const Color& m = quad.color;
    // With s 0.6 a tint of 1.0 drops to 0.4, and the second pass adds 0.6 of oneColor. Alpha is
    // not scaled, so the background is covered as before.
    emit({m.r * (1.0f - s), m.g * (1.0f - s), m.b * (1.0f - s), m.a});
    Geometry(quad.texture, false, quad.blend, 1);
    // At strength 0 the second pass would add black; skipping it also avoids building a silhouette
    // for plain pictures.
    if (s > 0.0f) {
        emit({quad.oneColor.r * s, quad.oneColor.g * s, quad.oneColor.b * s, m.a});
        Geometry(quad.texture, true, BlendMode::Additive, 1);
    }
}

// Draws the first quadCount * 4 entries of vertices_. A null texture means solid colour, blended
// by the renderer's draw mode instead of a texture's.
void SdlRenderDevice::Geometry(const Texture* texture, bool silhouette, BlendMode blend, int quadCount) {
    SDL_Texture* native = nullptr;
    if (texture) {
        auto* sdl = static_cast<SdlTexture*>(const_cast<Texture*>(texture));
        native = silhouette ? sdl->Silhouette() : sdl->Native();
        // Handing a null texture on to SDL would paint solid quads in place of the picture.
        if (!native) return;
        // Set on each draw, as one texture can be drawn with either blend. The silhouette was made
        // additive when created and keeps that.
        if (!silhouette) SDL_SetTextureBlendMode(native, blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
    const size_t indexCount = static_cast<size_t>(quadCount) * 6u;
    // The index pattern depends on the quad's number alone, so the buffer is kept and just grows.
    // Going from 1 quad to 3 writes quads 1 and 2; quad 1 gets 4, 5, 6, 4, 6, 7.
    if (indices_.size() < indexCount) {
        const size_t had = indices_.size() / 6u;
        indices_.resize(indexCount);
        for (size_t q = had; q < static_cast<size_t>(quadCount); ++q) {
            const int base = static_cast<int>(q * 4);
            const int pattern[6] = {0, 1, 2, 0, 2, 3};
            for (int i = 0; i < 6; ++i) indices_[q * 6 + static_cast<size_t>(i)] = base + pattern[i];
        }
    }
    if (SDL_RenderGeometry(renderer_, native, vertices_.data(), quadCount * 4, indices_.data(),
                           static_cast<int>(indexCount)) != 0 && !reportedDrawFailure_) {
        // Once: a renderer that cannot draw fails every frame, and the log must stay readable.
        reportedDrawFailure_ = true;
        Log::Error(std::string("SdlRenderDevice.DrawQuad: ") + SDL_GetError());
    }
}

void SdlRenderDevice::SubmitQuads(const Texture* texture, std::span<const Vertex> vertices, BlendMode blend) {
    vertices_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices_[i].position = {vertices[i].position.x, vertices[i].position.y};
        vertices_[i].color = ToSdl(vertices[i].color);
        vertices_[i].tex_coord = {vertices[i].uv.x, vertices[i].uv.y};
    }
    // Four vertices make a quad, in the corner order the index pattern expects. The integer
    // division ignores a remainder, so 10 vertices draw 2 quads.
    Geometry(texture, false, blend, static_cast<int>(vertices.size() / 4));
}

void SdlRenderDevice::SubmitLineStrip(std::span<const PointF> points, const Color& color, bool closed) {
    std::vector<SDL_FPoint> line;
    line.reserve(points.size() + 1);
    for (const PointF& p : points) line.push_back({p.x, p.y});
    // Returning to the first point draws the closing edge. A closed strip needs at least one point
    // for front() to be valid.
    if (closed) line.push_back({points.front().x, points.front().y});
    const SDL_Color c = ToSdl(color);
    // Geometry may have left the draw mode additive, so it is set again here.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLinesF(renderer_, line.data(), static_cast<int>(line.size()));
}

void SdlRenderDevice::ApplyClip(const std::optional<RectF>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Whole pixels that the clip covers at least half of.
    const int left = static_cast<int>(std::lround(clip->x));
    const int top = static_cast<int>(std::lround(clip->y));
    const int right = static_cast<int>(std::lround(clip->Right()));
    const int bottom = static_cast<int>(std::lround(clip->Bottom()));
    // Rounding the edges and not the width lets clips that share an edge meet exactly: 10.4 to
    // 20.6 becomes 10 to 21. The max turns an inverted clip into one of zero size.
    const SDL_Rect rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace engine
