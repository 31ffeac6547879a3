#include "engine/render/SoftwareRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/platform/Log.h"

namespace engine {

namespace {

class SoftwareTexture final : public Texture {
public:
    SoftwareTexture(std::shared_ptr<SoftwareRenderDevice*> device, int w, int h, TextureFilter filter)
        : Texture(w, h, filter), device_(std::move(device)) {}
    // Queued draws may still read these pixels.
    ~SoftwareTexture() override { FlushDevice(); }

protected:
    // Sampling reads Pixels() directly; the draws queued so far must still see the old ones.
    void Upload(int, int, int, int) override {}
    void BeforeChange() override { FlushDevice(); }

private:
    void FlushDevice() {
        if (*device_) (*device_)->Flush();
    }
    std::shared_ptr<SoftwareRenderDevice*> device_;
};

inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Rounds down without a library call (no SSE4.1 floor in the baseline instruction set).
inline int FastFloor(float x) {
    const int i = static_cast<int>(x);
    return i - (x < static_cast<float>(i) ? 1 : 0);
}

inline int Channel(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// One quad to fill: a parallelogram from corner p0 along u and v, its texture range and colour.
struct SoftwareRenderDevice::Fill {
    int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    int lineFirst = -1, lineCount = 0;  // a hairline strip in linePoints_ instead of a quad
    bool closed = false;
    const Texture* texture = nullptr;
    PointF p0, u, v;
    float u0 = 0, v0 = 0, uw = 1, vh = 1;
    Color color;
    float oneColorStrength = 0;
    Color oneColor;
    BlendMode blend = BlendMode::Alpha;
};

SoftwareRenderDevice::SoftwareRenderDevice(SizeI size, int threads)
    : size_({std::max(1, size.width), std::max(1, size.height)}),
      pixels_(static_cast<size_t>(size_.width) * static_cast<size_t>(size_.height) * 4u, 0),
      self_(std::make_shared<SoftwareRenderDevice*>(this)) {
    threads_ = threads > 0 ? threads : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    ApplyClip(std::nullopt);
}

SoftwareRenderDevice::~SoftwareRenderDevice() { *self_ = nullptr; }

void SoftwareRenderDevice::Queue(Fill fill) {
    fill.clipLeft = clipLeft_;
    fill.clipTop = clipTop_;
    fill.clipRight = clipRight_;
    fill.clipBottom = clipBottom_;
    queue_.push_back(fill);
}

void SoftwareRenderDevice::Flush() {
    if (queue_.empty()) return;
    // Small queues are not worth the threads.
    const int bands = queue_.size() < 32 ? 1 : std::min(threads_, size_.height);
    if (bands <= 1) {
        RunBand(0, size_.height);
    } else {
        std::vector<std::thread> workers;
        workers.reserve(static_cast<size_t>(bands - 1));
        const int rows = (size_.height + bands - 1) / bands;
        for (int b = 1; b < bands; ++b) {
            workers.emplace_back([this, b, rows] { RunBand(b * rows, std::min(size_.height, (b + 1) * rows)); });
        }
        RunBand(0, std::min(size_.height, rows));
        for (std::thread& w : workers) w.join();
    }
    queue_.clear();
    linePoints_.clear();
}

void SoftwareRenderDevice::RunBand(int top, int bottom) {
    for (const Fill& f : queue_) {
        if (f.lineFirst >= 0) {
            Plot(f, top, bottom);
        } else {
            Rasterise(f, top, bottom);
        }
    }
}

void SoftwareRenderDevice::BeginFrame(const Color& clear) {
    Flush();
    RenderDevice::BeginFrame(clear);
    const uint8_t c[4] = {static_cast<uint8_t>(Channel(clear.r)), static_cast<uint8_t>(Channel(clear.g)),
                          static_cast<uint8_t>(Channel(clear.b)), static_cast<uint8_t>(Channel(clear.a))};
    uint32_t word;
    std::memcpy(&word, c, 4);
    auto* words = reinterpret_cast<uint32_t*>(pixels_.data());
    std::fill(words, words + pixels_.size() / 4, word);
}

TexturePtr SoftwareRenderDevice::CreateTexture(int width, int height, std::span<const uint8_t> rgba, TextureFilter filter) {
    if (width <= 0 || height <= 0) {
        Log::Error("SoftwareRenderDevice.CreateTexture: texture size must be positive");
        return nullptr;
    }
    auto texture = std::make_shared<SoftwareTexture>(self_, width, height, filter);
    if (!rgba.empty() && !texture->Update(rgba)) {
        Log::Error("SoftwareRenderDevice.CreateTexture: pixel data does not match the texture size");
        return nullptr;
    }
    return texture;
}

bool SoftwareRenderDevice::ReadPixels(std::vector<uint8_t>& rgba, SizeI& size) {
    Flush();
    rgba = pixels_;
    size = size_;
    return true;
}

void SoftwareRenderDevice::ApplyClip(const std::optional<RectF>& clip) {
    clipLeft_ = 0;
    clipTop_ = 0;
    clipRight_ = size_.width;
    clipBottom_ = size_.height;
    if (!clip) return;
    clipLeft_ = std::max(clipLeft_, static_cast<int>(std::lround(clip->x)));
    clipTop_ = std::max(clipTop_, static_cast<int>(std::lround(clip->y)));
    clipRight_ = std::min(clipRight_, static_cast<int>(std::lround(clip->Right())));
    clipBottom_ = std::min(clipBottom_, static_cast<int>(std::lround(clip->Bottom())));
}

namespace {

inline void BlendPixel(uint8_t* d, uint32_t r, uint32_t g, uint32_t b, uint32_t a, BlendMode blend) {
    if (blend == BlendMode::Additive) {
        d[0] = static_cast<uint8_t>(std::min<uint32_t>(255, d[0] + Div255(r * a)));
        d[1] = static_cast<uint8_t>(std::min<uint32_t>(255, d[1] + Div255(g * a)));
        d[2] = static_cast<uint8_t>(std::min<uint32_t>(255, d[2] + Div255(b * a)));
        return;
    }
    if (a >= 255) {
        d[0] = static_cast<uint8_t>(r);
        d[1] = static_cast<uint8_t>(g);
        d[2] = static_cast<uint8_t>(b);
        d[3] = 255;
        return;
    }
    const uint32_t ia = 255 - a;
    d[0] = static_cast<uint8_t>(Div255(r * a + d[0] * ia));
    d[1] = static_cast<uint8_t>(Div255(g * a + d[1] * ia));
    d[2] = static_cast<uint8_t>(Div255(b * a + d[2] * ia));
    d[3] = static_cast<uint8_t>(a + Div255(d[3] * ia));
}

}  // namespace

void SoftwareRenderDevice::Rasterise(const Fill& f, int bandTop, int bandBottom) {
    const float det = f.u.x * f.v.y - f.u.y * f.v.x;
    if (std::abs(det) < 1e-6f) return;
    // Bounds of the parallelogram, inside the clip.
    const PointF c1{f.p0.x + f.u.x, f.p0.y + f.u.y};
    const PointF c2{c1.x + f.v.x, c1.y + f.v.y};
    const PointF c3{f.p0.x + f.v.x, f.p0.y + f.v.y};
    const float minY = std::min({f.p0.y, c1.y, c2.y, c3.y});
    const float maxY = std::max({f.p0.y, c1.y, c2.y, c3.y});
    const float minX = std::min({f.p0.x, c1.x, c2.x, c3.x});
    const float maxX = std::max({f.p0.x, c1.x, c2.x, c3.x});
    const int top = std::max({f.clipTop, bandTop, static_cast<int>(std::ceil(minY - 0.5f))});
    const int bottom = std::min({f.clipBottom, bandBottom, static_cast<int>(std::ceil(maxY - 0.5f))});
    const int left = std::max(f.clipLeft, static_cast<int>(std::ceil(minX - 0.5f)));
    const int right = std::min(f.clipRight, static_cast<int>(std::ceil(maxX - 0.5f)));
    if (top >= bottom || left >= right) return;

    // s and t (0..1 across the quad) as linear functions of the pixel centre.
    const float sx = f.v.y / det, sy = -f.v.x / det;
    const float tx = -f.u.y / det, ty = f.u.x / det;
    const float s0 = -(f.p0.x * sx + f.p0.y * sy);
    const float t0 = -(f.p0.x * tx + f.p0.y * ty);

    // Colour: lerp(sample * color, oneColor, strength) as fixed-point factor and offset.
    const float keep = 1.0f - std::clamp(f.oneColorStrength, 0.0f, 1.0f);
    const float add = 1.0f - keep;
    const uint32_t kr = static_cast<uint32_t>(Channel(f.color.r * keep));
    const uint32_t kg = static_cast<uint32_t>(Channel(f.color.g * keep));
    const uint32_t kb = static_cast<uint32_t>(Channel(f.color.b * keep));
    const uint32_t ka = static_cast<uint32_t>(Channel(f.color.a));
    const uint32_t orr = static_cast<uint32_t>(Channel(f.oneColor.r * add));
    const uint32_t og = static_cast<uint32_t>(Channel(f.oneColor.g * add));
    const uint32_t ob = static_cast<uint32_t>(Channel(f.oneColor.b * add));

    const bool plain = kr == 255 && kg == 255 && kb == 255 && ka == 255 && orr == 0 && og == 0 && ob == 0 &&
                       f.blend == BlendMode::Alpha;
    const Texture* tex = f.texture && f.texture->Width() > 0 && f.texture->Height() > 0 ? f.texture : nullptr;
    const int tw = tex ? tex->Width() : 1;
    const int th = tex ? tex->Height() : 1;
    const uint8_t* texels = tex ? tex->Pixels().data() : nullptr;
    const float fw = static_cast<float>(tw), fh = static_cast<float>(th);
    // Texels per screen pixel: 1:1 drawing (and point filtering) samples the nearest texel.
    const float dux = sx * f.uw * fw, dvx = tx * f.vh * fh, duy = sy * f.uw * fw, dvy = ty * f.vh * fh;
    const auto near = [](float a, float b) { return std::abs(std::abs(a) - b) < 0.02f; };
    const bool nearest = !tex || tex->Filter() == TextureFilter::Point ||
                         (near(dux, 1.0f) && near(dvx, 0.0f) && near(duy, 0.0f) && near(dvy, 1.0f));
    const bool repeat = f.u0 < -1e-4f || f.v0 < -1e-4f || f.u0 + f.uw > 1.0001f || f.v0 + f.vh > 1.0001f ||
                        f.u0 + f.uw < -1e-4f || f.v0 + f.vh < -1e-4f || f.u0 > 1.0001f || f.v0 > 1.0001f;
    const auto wrap = [&](int i, int n) { return repeat ? ((i % n) + n) % n : std::clamp(i, 0, n - 1); };

    const size_t stride = static_cast<size_t>(size_.width) * 4u;
    for (int y = top; y < bottom; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        // The span of pixel centres with 0 <= s < 1 and 0 <= t < 1 on this row.
        float lo = static_cast<float>(left) + 0.5f, hi = static_cast<float>(right) + 0.5f;
        const auto narrow = [&](float a, float b) {  // value(X) = a X + b must lie in [0, 1)
            if (std::abs(a) < 1e-12f) {
                if (b < 0.0f || b >= 1.0f) hi = lo;
                return;
            }
            float x0 = -b / a, x1 = (1.0f - b) / a;
            if (x0 > x1) std::swap(x0, x1);
            lo = std::max(lo, x0);
            hi = std::min(hi, x1);
        };
        narrow(sx, s0 + sy * cy);
        narrow(tx, t0 + ty * cy);
        const int xStart = std::max(left, static_cast<int>(std::ceil(lo - 0.5f)));
        const int xEnd = std::min(right, static_cast<int>(std::ceil(hi - 0.5f)));
        if (xStart >= xEnd) continue;
        uint8_t* d = pixels_.data() + static_cast<size_t>(y) * stride + static_cast<size_t>(xStart) * 4u;
        float cx = static_cast<float>(xStart) + 0.5f;
        float s = s0 + sx * cx + sy * cy;
        float t = t0 + tx * cx + ty * cy;
        if (texels && nearest && !repeat && std::abs(dvx) < 1e-6f) {
            // The common case (sprites and glyphs, upright): one texel row for the whole span,
            // stepped in 16.16 fixed point.
            const int iv = std::clamp(FastFloor((f.v0 + t * f.vh) * fh), 0, th - 1);
            const uint8_t* row = texels + static_cast<size_t>(iv) * static_cast<size_t>(tw) * 4u;
            int64_t fu = static_cast<int64_t>((f.u0 + s * f.uw) * fw * 65536.0f);
            const int64_t step = static_cast<int64_t>(dux * 65536.0f);
            if (plain) {
                // Untinted pictures: copy opaque texels, blend the edges.
                for (int x = xStart; x < xEnd; ++x, d += 4, fu += step) {
                    const uint8_t* p = row + static_cast<size_t>(std::clamp(static_cast<int>(fu >> 16), 0, tw - 1)) * 4u;
                    if (p[3] == 255) {
                        std::memcpy(d, p, 4);
                    } else if (p[3] != 0) {
                        BlendPixel(d, p[0], p[1], p[2], p[3], BlendMode::Alpha);
                    }
                }
                continue;
            }
            for (int x = xStart; x < xEnd; ++x, d += 4, fu += step) {
                const int iu = std::clamp(static_cast<int>(fu >> 16), 0, tw - 1);
                const uint8_t* p = row + static_cast<size_t>(iu) * 4u;
                if (p[3] == 0) continue;
                const uint32_t a = Div255(p[3] * ka);
                if (a == 0) continue;
                BlendPixel(d, std::min<uint32_t>(255, Div255(p[0] * kr) + orr), std::min<uint32_t>(255, Div255(p[1] * kg) + og),
                           std::min<uint32_t>(255, Div255(p[2] * kb) + ob), a, f.blend);
            }
            continue;
        }
        for (int x = xStart; x < xEnd; ++x, d += 4, s += sx, t += tx) {
            uint32_t r = 255, g = 255, b = 255, a = 255;
            if (texels) {
                const float fu = (f.u0 + s * f.uw) * fw;
                const float fv = (f.v0 + t * f.vh) * fh;
                if (nearest) {
                    const int iu = wrap(static_cast<int>(FastFloor(fu)), tw);
                    const int iv = wrap(static_cast<int>(FastFloor(fv)), th);
                    const uint8_t* p = texels + (static_cast<size_t>(iv) * static_cast<size_t>(tw) + static_cast<size_t>(iu)) * 4u;
                    r = p[0], g = p[1], b = p[2], a = p[3];
                } else {
                    // Bilinear between the four texel centres around the sample point.
                    const float gu = fu - 0.5f, gv = fv - 0.5f;
                    const int iu = FastFloor(gu), iv = FastFloor(gv);
                    const uint32_t wu = static_cast<uint32_t>((gu - static_cast<float>(iu)) * 256.0f);
                    const uint32_t wv = static_cast<uint32_t>((gv - static_cast<float>(iv)) * 256.0f);
                    const int u0 = wrap(iu, tw), u1 = wrap(iu + 1, tw), v0 = wrap(iv, th), v1 = wrap(iv + 1, th);
                    const uint8_t* p00 = texels + (static_cast<size_t>(v0) * static_cast<size_t>(tw) + static_cast<size_t>(u0)) * 4u;
                    const uint8_t* p10 = texels + (static_cast<size_t>(v0) * static_cast<size_t>(tw) + static_cast<size_t>(u1)) * 4u;
                    const uint8_t* p01 = texels + (static_cast<size_t>(v1) * static_cast<size_t>(tw) + static_cast<size_t>(u0)) * 4u;
                    const uint8_t* p11 = texels + (static_cast<size_t>(v1) * static_cast<size_t>(tw) + static_cast<size_t>(u1)) * 4u;
                    // Weight colours by alpha so transparent texels do not darken the edges.
                    uint64_t acc[4] = {0, 0, 0, 0};
                    const uint32_t w[4] = {(256 - wu) * (256 - wv), wu * (256 - wv), (256 - wu) * wv, wu * wv};
                    const uint8_t* ps[4] = {p00, p10, p01, p11};
                    for (int k = 0; k < 4; ++k) {
                        const uint64_t wa = uint64_t{w[k]} * ps[k][3];  // weights sum to 65536
                        acc[0] += ps[k][0] * wa;
                        acc[1] += ps[k][1] * wa;
                        acc[2] += ps[k][2] * wa;
                        acc[3] += wa;
                    }
                    if (acc[3] == 0) continue;
                    a = static_cast<uint32_t>((acc[3] + 32768) >> 16);
                    r = static_cast<uint32_t>(acc[0] / acc[3]);
                    g = static_cast<uint32_t>(acc[1] / acc[3]);
                    b = static_cast<uint32_t>(acc[2] / acc[3]);
                }
                if (a == 0) continue;
            }
            a = Div255(a * ka);
            if (a == 0) continue;
            BlendPixel(d, std::min<uint32_t>(255, Div255(r * kr) + orr), std::min<uint32_t>(255, Div255(g * kg) + og),
                       std::min<uint32_t>(255, Div255(b * kb) + ob), a, f.blend);
        }
    }
}

void SoftwareRenderDevice::SubmitQuad(const Quad& quad) {
    Fill f;
    f.texture = quad.texture;
    f.p0 = quad.corners[0];
    f.u = {quad.corners[1].x - quad.corners[0].x, quad.corners[1].y - quad.corners[0].y};
    f.v = {quad.corners[3].x - quad.corners[0].x, quad.corners[3].y - quad.corners[0].y};
    f.u0 = quad.uv.x;
    f.v0 = quad.uv.y;
    f.uw = quad.uv.w;
    f.vh = quad.uv.h;
    f.color = quad.color;
    f.oneColorStrength = quad.oneColorStrength;
    f.oneColor = quad.oneColor;
    f.blend = quad.blend;
    Queue(f);
}

void SoftwareRenderDevice::SubmitQuads(const Texture* texture, std::span<const Vertex> vertices, BlendMode blend) {
    Fill f;
    f.texture = texture;
    f.blend = blend;
    for (size_t i = 0; i + 3 < vertices.size(); i += 4) {
        const Vertex* q = &vertices[i];
        f.p0 = q[0].position;
        f.u = {q[1].position.x - q[0].position.x, q[1].position.y - q[0].position.y};
        f.v = {q[3].position.x - q[0].position.x, q[3].position.y - q[0].position.y};
        f.u0 = q[0].uv.x;
        f.v0 = q[0].uv.y;
        f.uw = q[1].uv.x - q[0].uv.x;
        f.vh = q[3].uv.y - q[0].uv.y;
        f.color = q[0].color;
        Queue(f);
    }
}

void SoftwareRenderDevice::SubmitLineStrip(std::span<const PointF> points, const Color& color, bool closed) {
    Fill f;
    f.lineFirst = static_cast<int>(linePoints_.size());
    f.lineCount = static_cast<int>(points.size());
    f.closed = closed;
    f.color = color;
    linePoints_.insert(linePoints_.end(), points.begin(), points.end());
    Queue(f);
}

void SoftwareRenderDevice::Plot(const Fill& line, int bandTop, int bandBottom) {
    const Color& color = line.color;
    const uint32_t r = static_cast<uint32_t>(Channel(color.r)), g = static_cast<uint32_t>(Channel(color.g));
    const uint32_t b = static_cast<uint32_t>(Channel(color.b)), a = static_cast<uint32_t>(Channel(color.a));
    const PointF* points = linePoints_.data() + line.lineFirst;
    const size_t count = static_cast<size_t>(line.lineCount);
    const size_t segments = line.closed ? count : count - 1;
    const int top = std::max(line.clipTop, bandTop), bottom = std::min(line.clipBottom, bandBottom);
    for (size_t i = 0; i < segments; ++i) {
        const PointF p = points[i];
        const PointF q = points[(i + 1) % count];
        const float dx = q.x - p.x, dy = q.y - p.y;
        const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::abs(dx), std::abs(dy)))));
        // The end pixel belongs to the next segment, so joints are not blended twice.
        const int last = (i + 1 == segments && !line.closed) ? steps : steps - 1;
        for (int k = 0; k <= last; ++k) {
            const int x = FastFloor(p.x + dx * static_cast<float>(k) / static_cast<float>(steps));
            const int y = FastFloor(p.y + dy * static_cast<float>(k) / static_cast<float>(steps));
            if (x < line.clipLeft || x >= line.clipRight || y < top || y >= bottom) continue;
            BlendPixel(pixels_.data() + (static_cast<size_t>(y) * static_cast<size_t>(size_.width) + static_cast<size_t>(x)) * 4u,
                       r, g, b, a, BlendMode::Alpha);
        }
    }
}

}  // namespace engine
