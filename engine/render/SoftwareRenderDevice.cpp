#include "engine/render/SoftwareRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/platform/Log.h"

namespace engine {

namespace {

class SoftwareTexture final : public Texture {
public:
    SoftwareTexture(std::shared_ptr<SoftwareRenderDevice*> device, int w, int h, TextureFilter filter)
        : Texture(w, h, filter), device_(std::move(device)) {}
    // Queued draws may still read these pixels.
    ~SoftwareTexture() override {
        FlushDevice();
        if (*device_) (*device_)->ForgetTexture(this);
    }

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

// One quad to fill (as the triangles 0-1-2 and 0-2-3, like the SDL device), its texture
// coordinates per corner and its colour.
struct SoftwareRenderDevice::FillColour {
    Color color;
    float oneColorStrength = 0;
    Color oneColor;
    BlendMode blend = BlendMode::Alpha;
};

struct SoftwareRenderDevice::Fill : FillColour {
    int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    int textureVersion = 0;  // the texture's pixels as they were when queued
    int lineFirst = -1, lineCount = 0;  // a hairline strip in linePoints_ instead of a quad
    bool closed = false;
    const Texture* texture = nullptr;
    PointF p[4];
    PointF uv[4];
    Stretched* stretched = nullptr;  // an upright stretched picture drawn from the cache
};

// One stretched picture: the texture sampled bilinearly over the whole pixel rectangle the quad
// covers, before any tint. Rows are sampled when first drawn; each row belongs to one band of
// a frame, so the band threads never share one.
struct SoftwareRenderDevice::Stretched {
    const Texture* texture = nullptr;
    int version = 0;
    float key[8] = {};  // corners (left, top, right, bottom) and uv rectangle, as queued
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> rgba;  // alpha 0: nothing drawn there
    std::vector<uint8_t> rowReady;
    // Every row samples the same columns: the two texel columns (byte offsets in a texel row) and
    // the weight of the second, worked out once.
    struct Column {
        uint32_t c0, c1, wu;
    };
    std::vector<Column> columns;
    uint64_t lastUsed = 0;
};

SoftwareRenderDevice::SoftwareRenderDevice(SizeI size, int threads)
    : size_({std::max(1, size.width), std::max(1, size.height)}),
      pixels_(static_cast<size_t>(size_.width) * static_cast<size_t>(size_.height) * 4u, 0),
      self_(std::make_shared<SoftwareRenderDevice*>(this)) {
    threads_ = threads > 0 ? threads : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    ApplyClip(std::nullopt);
}

SoftwareRenderDevice::~SoftwareRenderDevice() {
    *self_ = nullptr;
    {
        std::lock_guard lock(jobMutex_);
        stopping_ = true;
    }
    jobReady_.notify_all();
    for (std::thread& w : workers_) w.join();
}

void SoftwareRenderDevice::StartWorkers() {
    for (int k = 1; k < threads_; ++k) workers_.emplace_back([this] { WorkerLoop(); });
}

void SoftwareRenderDevice::WorkerLoop() {
    uint64_t seen = 0;
    while (true) {
        {
            std::unique_lock lock(jobMutex_);
            jobReady_.wait(lock, [&] { return stopping_ || jobNumber_ != seen; });
            if (stopping_) return;
            seen = jobNumber_;
        }
        RunBands(seen);
    }
}

bool SoftwareRenderDevice::TakeBand(uint64_t job, int& band) {
    std::lock_guard lock(jobMutex_);
    // A worker that woke late finds its job over (and perhaps the next one's bands cut anew).
    if (job != jobNumber_ || bandsTaken_ >= jobBands_) return false;
    band = bandsTaken_++;
    return true;
}

void SoftwareRenderDevice::RunBands(uint64_t job) {
    int band = 0;
    while (TakeBand(job, band)) {
        RunBand(bandEdges_[static_cast<size_t>(band)], bandEdges_[static_cast<size_t>(band) + 1]);
        std::lock_guard lock(jobMutex_);
        if (++bandsDone_ == jobBands_) jobDone_.notify_one();
    }
}

void SoftwareRenderDevice::Queue(Fill fill) {
    fill.clipLeft = clipLeft_;
    fill.clipTop = clipTop_;
    fill.clipRight = clipRight_;
    fill.clipBottom = clipBottom_;
    fill.textureVersion = fill.texture ? fill.texture->Version() : 0;
    if (fill.lineFirst < 0) {
        // Rough work estimate (the box inside the clip) to decide how many threads pay off.
        const float l = std::max(static_cast<float>(clipLeft_), std::min({fill.p[0].x, fill.p[1].x, fill.p[2].x, fill.p[3].x}));
        const float r = std::min(static_cast<float>(clipRight_), std::max({fill.p[0].x, fill.p[1].x, fill.p[2].x, fill.p[3].x}));
        const float t = std::max(static_cast<float>(clipTop_), std::min({fill.p[0].y, fill.p[1].y, fill.p[2].y, fill.p[3].y}));
        const float b = std::min(static_cast<float>(clipBottom_), std::max({fill.p[0].y, fill.p[1].y, fill.p[2].y, fill.p[3].y}));
        if (r > l && b > t) pendingPixels_ += static_cast<double>(r - l) * static_cast<double>(b - t);
        fill.stretched = FindStretched(fill);
    }
    queue_.push_back(fill);
}

void SoftwareRenderDevice::Flush() {
    if (queue_.empty() && !clearPending_) return;
    // Drawn in the middle of a frame (a texture is about to change, the pixels are read): the
    // frame so far is drawn whole and the next one cannot be compared with it.
    DrawRegion(Region{0, 0, size_.width, size_.height});
    lastFrameKnown_ = false;
    lastFramePixels_ = static_cast<int64_t>(size_.width) * size_.height;
    EndFlush();
}

void SoftwareRenderDevice::FinishFrame() {
    if (!clearPending_) {
        // Part of the frame went out already: draw the rest on top.
        if (!queue_.empty()) DrawRegion(Region{0, 0, size_.width, size_.height});
        lastFrameKnown_ = false;
        lastFramePixels_ = static_cast<int64_t>(size_.width) * size_.height;
        EndFlush();
        return;
    }
    // The whole frame is queued. What the last frame drew stays where both frames agree: only
    // the box around the draws that differ is cleared and drawn again.
    Region dirty{0, 0, size_.width, size_.height};
    if (lastFrameKnown_ && clearWord_ == lastClearWord_) dirty = ChangedRegion();
    if (dirty.left < dirty.right && dirty.top < dirty.bottom) DrawRegion(dirty);
    lastFramePixels_ = dirty.left < dirty.right && dirty.top < dirty.bottom
                           ? static_cast<int64_t>(dirty.right - dirty.left) * (dirty.bottom - dirty.top)
                           : 0;
    std::swap(lastQueue_, queue_);
    std::swap(lastLinePoints_, linePoints_);
    lastClearWord_ = clearWord_;
    lastFrameKnown_ = true;
    EndFlush();
}

void SoftwareRenderDevice::EndFlush() {
    clearPending_ = false;
    queue_.clear();
    linePoints_.clear();
    pendingPixels_ = 0.0;
    ++flushes_;
    // Keep the cache within its budget, dropping what was drawn longest ago.
    if (stretchBytes_ > kStretchCacheBytes) {
        std::sort(stretched_.begin(), stretched_.end(),
                  [](const auto& a, const auto& b) { return a->lastUsed > b->lastUsed; });
        while (stretchBytes_ > kStretchCacheBytes / 2 && !stretched_.empty()) {
            stretchBytes_ -= stretched_.back()->rgba.size();
            stretched_.pop_back();
        }
    }
}

void SoftwareRenderDevice::DrawRegion(const Region& region) {
    region_ = region;
    const double share = static_cast<double>(region.right - region.left) * static_cast<double>(region.bottom - region.top) /
                         (static_cast<double>(size_.width) * static_cast<double>(size_.height));
    // A thread for every quarter million pixels or so; light frames are not worth waking them.
    constexpr double kPixelsPerThread = 250000.0;
    const double work = pendingPixels_ * share + (clearPending_ ? share * size_.width * size_.height : 0.0);
    const int height = region.bottom - region.top;
    const int wanted = static_cast<int>(work / kPixelsPerThread) + 1;
    const int bands = std::clamp(wanted, 1, std::min(threads_, height));
    if (bands <= 1) {
        RunBand(region.top, region.bottom);
        return;
    }
    if (workers_.empty()) StartWorkers();
    // A few bands a thread, so a band that costs more than its estimate holds up no one.
    constexpr int kBandsPerThread = 3;
    const int cut = std::min(height, bands * kBandsPerThread);
    CutBands(cut);
    uint64_t job = 0;
    {
        std::lock_guard lock(jobMutex_);
        jobBands_ = cut;
        bandsTaken_ = 0;
        bandsDone_ = 0;
        job = ++jobNumber_;
    }
    jobReady_.notify_all();
    RunBands(job);
    std::unique_lock lock(jobMutex_);
    jobDone_.wait(lock, [&] { return bandsDone_ == jobBands_; });
}

namespace {

bool SameDraw(const SoftwareRenderDevice::Fill& a, const SoftwareRenderDevice::Fill& b) {
    auto sameColor = [](const Color& x, const Color& y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
    if (a.texture != b.texture || a.textureVersion != b.textureVersion || a.blend != b.blend ||
        (a.lineFirst < 0) != (b.lineFirst < 0) || a.lineCount != b.lineCount || a.closed != b.closed ||
        a.clipLeft != b.clipLeft || a.clipTop != b.clipTop || a.clipRight != b.clipRight || a.clipBottom != b.clipBottom ||
        !sameColor(a.color, b.color) || a.oneColorStrength != b.oneColorStrength || !sameColor(a.oneColor, b.oneColor))
        return false;
    if (a.lineFirst >= 0) return true;  // the points are compared by the caller
    for (int k = 0; k < 4; ++k)
        if (a.p[k].x != b.p[k].x || a.p[k].y != b.p[k].y || a.uv[k].x != b.uv[k].x || a.uv[k].y != b.uv[k].y) return false;
    return true;
}

// Whole pixels from a coordinate, kept to the screen (and to a number at all).
int PixelBound(float v, int limit) {
    if (!(v > 0.0f)) return 0;
    if (!(v < static_cast<float>(limit))) return limit;
    return static_cast<int>(v);
}

}  // namespace

SoftwareRenderDevice::Region SoftwareRenderDevice::Footprint(const Fill& f, const std::vector<PointF>& points) const {
    // A box that holds every pixel the draw can touch: its corners' box grown by a pixel, inside
    // its clip.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    auto span = [&](const PointF* first, size_t count) {
        minX = maxX = first[0].x;
        minY = maxY = first[0].y;
        for (size_t i = 1; i < count; ++i) {
            minX = std::min(minX, first[i].x), maxX = std::max(maxX, first[i].x);
            minY = std::min(minY, first[i].y), maxY = std::max(maxY, first[i].y);
        }
    };
    if (f.lineFirst >= 0) {
        if (f.lineCount <= 0) return Region{0, 0, 0, 0};
        span(points.data() + f.lineFirst, static_cast<size_t>(f.lineCount));
    } else {
        span(f.p, 4);
    }
    for (float v : {minX, maxX, minY, maxY})
        if (!std::isfinite(v)) return Region{f.clipLeft, f.clipTop, f.clipRight, f.clipBottom};
    return Region{std::max(f.clipLeft, PixelBound(std::floor(minX) - 1.0f, size_.width)),
                  std::max(f.clipTop, PixelBound(std::floor(minY) - 1.0f, size_.height)),
                  std::min(f.clipRight, PixelBound(std::ceil(maxX) + 2.0f, size_.width)),
                  std::min(f.clipBottom, PixelBound(std::ceil(maxY) + 2.0f, size_.height))};
}

SoftwareRenderDevice::Region SoftwareRenderDevice::ChangedRegion() const {
    // Draws the same at both ends of the two lists leave the same pixels wherever the draws in
    // between do not reach: those pixels see the same draws in the same order on the same clear.
    auto same = [&](size_t i, size_t j) {
        const Fill& a = lastQueue_[i];
        const Fill& b = queue_[j];
        if (!SameDraw(a, b)) return false;
        if (a.lineFirst < 0) return true;
        return std::equal(lastLinePoints_.begin() + a.lineFirst, lastLinePoints_.begin() + a.lineFirst + a.lineCount,
                          linePoints_.begin() + b.lineFirst,
                          [](const PointF& x, const PointF& y) { return x.x == y.x && x.y == y.y; });
    };
    size_t head = 0;
    const size_t common = std::min(lastQueue_.size(), queue_.size());
    while (head < common && same(head, head)) ++head;
    size_t tail = 0;
    while (tail < common - head && same(lastQueue_.size() - 1 - tail, queue_.size() - 1 - tail)) ++tail;
    Region dirty{size_.width, size_.height, 0, 0};
    auto add = [&](const Fill& f, const std::vector<PointF>& points) {
        const Region r = Footprint(f, points);
        if (r.left >= r.right || r.top >= r.bottom) return;
        dirty.left = std::min(dirty.left, r.left);
        dirty.top = std::min(dirty.top, r.top);
        dirty.right = std::max(dirty.right, r.right);
        dirty.bottom = std::max(dirty.bottom, r.bottom);
    };
    for (size_t i = head; i + tail < lastQueue_.size(); ++i) add(lastQueue_[i], lastLinePoints_);
    for (size_t i = head; i + tail < queue_.size(); ++i) add(queue_[i], linePoints_);
    return dirty;
}

namespace {

// What the bands are cut by: rough costs in about a nanosecond each, measured on busy frames.
constexpr double kClearWork = 0.1;    // a pixel cleared
constexpr double kRowWork = 10.0;     // a draw's edges worked out on a row
constexpr double kSampleWork = 6.0;   // a kept picture's pixel sampled afresh

// A pixel of the draw: copied, blended or filtered.
double PixelWork(const SoftwareRenderDevice::Fill& f, float boxWidth) {
    if (!f.texture) return f.color.a >= 1.0f && f.blend == BlendMode::Alpha ? 0.2 : 1.0;
    if (f.stretched) return 0.6;
    if (f.texture->Filter() == TextureFilter::Point) return 1.0;
    // Drawn about its own size it takes the nearest texel, otherwise four.
    const float texels = std::abs(f.uv[1].x - f.uv[0].x) * static_cast<float>(f.texture->Width());
    return std::abs(texels - boxWidth) <= 0.05f * boxWidth + 1.0f ? 1.0 : 6.0;
}

}  // namespace

void SoftwareRenderDevice::CutBands(int count) {
    const Region& r = region_;
    const int height = r.bottom - r.top;
    // The work of each row, rough: pixels weighted by what they cost, added up as differences
    // (a draw adds its weight from its first row on and takes it off after its last).
    rowWork_.assign(static_cast<size_t>(height) + 1, 0.0);
    auto addRows = [&](int top, int bottom, double perRow) {
        top = std::max(top, r.top);
        bottom = std::min(bottom, r.bottom);
        if (top >= bottom) return;
        rowWork_[static_cast<size_t>(top - r.top)] += perRow;
        rowWork_[static_cast<size_t>(bottom - r.top)] -= perRow;
    };
    if (clearPending_) addRows(r.top, r.bottom, kClearWork * (r.right - r.left));
    for (const Fill& f : queue_) {
        if (f.lineFirst >= 0) continue;  // hairlines: a pixel or two a row
        const float minX = std::min({f.p[0].x, f.p[1].x, f.p[2].x, f.p[3].x});
        const float maxX = std::max({f.p[0].x, f.p[1].x, f.p[2].x, f.p[3].x});
        const float minY = std::min({f.p[0].y, f.p[1].y, f.p[2].y, f.p[3].y});
        const float maxY = std::max({f.p[0].y, f.p[1].y, f.p[2].y, f.p[3].y});
        if (!(minX < maxX && minY < maxY)) continue;
        const int left = std::max({f.clipLeft, r.left, PixelBound(minX, size_.width)});
        const int right = std::min({f.clipRight, r.right, PixelBound(maxX + 1.0f, size_.width)});
        const int top = std::max(f.clipTop, PixelBound(minY, size_.height));
        const int bottom = std::min(f.clipBottom, PixelBound(maxY + 1.0f, size_.height));
        if (left >= right) continue;
        addRows(top, bottom, kRowWork + PixelWork(f, maxX - minX) * (right - left));
        if (!f.stretched) continue;
        // Rows of a kept picture not sampled yet are sampled across its whole width.
        const Stretched& s = *f.stretched;
        for (int y = std::max({top, r.top, s.top}); y < std::min({bottom, r.bottom, s.top + s.height}); ++y) {
            if (s.rowReady[static_cast<size_t>(y - s.top)]) continue;
            rowWork_[static_cast<size_t>(y - r.top)] += kSampleWork * s.width;
            rowWork_[static_cast<size_t>(y - r.top) + 1] -= kSampleWork * s.width;
        }
    }
    double row = 0.0, total = 0.0;
    for (int y = 0; y < height; ++y) {
        row += rowWork_[static_cast<size_t>(y)];  // the work of row y
        total += row;
        rowWork_[static_cast<size_t>(y)] = total;  // now the work of rows 0..y
    }
    bandEdges_.assign(static_cast<size_t>(count) + 1, r.bottom);
    bandEdges_[0] = r.top;
    int y = 0;
    for (int k = 1; k < count; ++k) {
        const double share = total * k / count;
        while (y < height - 1 && rowWork_[static_cast<size_t>(y)] < share) ++y;
        // The band ends after the row that brings it to its share; every band keeps at least a
        // row and leaves one for each band after it.
        const int edge = std::clamp(r.top + y + 1, bandEdges_[static_cast<size_t>(k) - 1] + 1, r.bottom - (count - k));
        bandEdges_[static_cast<size_t>(k)] = edge;
        y = std::max(y, edge - r.top - 1);
    }
}

void SoftwareRenderDevice::ForgetTexture(const Texture* texture) {
    // Another texture may come to live at the same address.
    lastFrameKnown_ = false;
    std::erase_if(stretched_, [&](const std::unique_ptr<Stretched>& s) {
        if (s->texture != texture) return false;
        stretchBytes_ -= s->rgba.size();
        return true;
    });
}

void SoftwareRenderDevice::RunBand(int top, int bottom) {
    if (clearPending_) {
        const size_t stride = static_cast<size_t>(size_.width);
        auto* words = reinterpret_cast<uint32_t*>(pixels_.data());
        for (int y = top; y < bottom; ++y) {
            uint32_t* row = words + static_cast<size_t>(y) * stride;
            std::fill(row + region_.left, row + region_.right, clearWord_);
        }
    }
    for (const Fill& f : queue_) {
        if (f.lineFirst >= 0) {
            Plot(f, top, bottom);
        } else {
            Rasterise(f, top, bottom);
        }
    }
}

void SoftwareRenderDevice::BeginFrame(const Color& clear) {
    // A frame that was never ended is drawn now, as its end would have.
    if (clearPending_ || !queue_.empty()) FinishFrame();
    RenderDevice::BeginFrame(clear);
    const uint8_t c[4] = {static_cast<uint8_t>(Channel(clear.r)), static_cast<uint8_t>(Channel(clear.g)),
                          static_cast<uint8_t>(Channel(clear.b)), static_cast<uint8_t>(Channel(clear.a))};
    std::memcpy(&clearWord_, c, 4);
    // Cleared when the frame is drawn, and then only where it changed.
    clearPending_ = true;
}

void SoftwareRenderDevice::ForgetFrame() { lastFrameKnown_ = false; }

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

// Rows of pixels blended four at a time. Each gives bit for bit what BlendPixel gives pixel by
// pixel: the same products, and Div255 exact in 16-bit lanes (no sum passes 255 * 255 + 255).
#if defined(__SSE2__)
inline __m128i Div255x8(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Straight-alpha "over" of four source pixels on four screen pixels: colour lanes
// Div255(s * a + d * (255 - a)), alpha lane a + Div255(d * (255 - a)).
inline __m128i Over4(__m128i src, __m128i dst) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    auto half = [&](__m128i s, __m128i d) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
        const __m128i sa = _mm_and_si128(_mm_mullo_epi16(s, a), colourLanes);
        const __m128i mixed = Div255x8(_mm_add_epi16(sa, _mm_mullo_epi16(d, ia)));
        return _mm_add_epi16(mixed, _mm_andnot_si128(colourLanes, a));
    };
    const __m128i lo = half(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
    return _mm_packus_epi16(lo, hi);
}

// Four source pixels on the screen as the plain path draws them: opaque ones copied, clear ones
// skipped, the rest blended.
inline void Plain4(uint8_t* d, __m128i src) {
    const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi8(src, _mm_set1_epi8(-1))) & 0x8888;
    if (opaque == 0x8888) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), src);
        return;
    }
    const int clear = _mm_movemask_epi8(_mm_cmpeq_epi8(src, _mm_setzero_si128())) & 0x8888;
    if (clear == 0x8888) return;
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), Over4(src, dst));
}
#endif

// Untinted texels along a row, one per screen pixel.
inline void PlainRow(uint8_t* d, const uint8_t* p, int count) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= count; x += 4, d += 16, p += 16) Plain4(d, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
#endif
    for (; x < count; ++x, d += 4, p += 4) {
        if (p[3] == 255) {
            std::memcpy(d, p, 4);
        } else if (p[3] != 0) {
            BlendPixel(d, p[0], p[1], p[2], p[3], BlendMode::Alpha);
        }
    }
}

// One colour blended over a row: alpha blending with 0 < a < 255, or adding.
inline void SolidRow(uint8_t* d, int count, uint32_t r, uint32_t g, uint32_t b, uint32_t a, BlendMode blend) {
    int x = 0;
#if defined(__SSE2__)
    if (blend == BlendMode::Additive) {
        const __m128i add = _mm_set_epi8(0, static_cast<char>(Div255(b * a)), static_cast<char>(Div255(g * a)),
                                         static_cast<char>(Div255(r * a)), 0, static_cast<char>(Div255(b * a)),
                                         static_cast<char>(Div255(g * a)), static_cast<char>(Div255(r * a)), 0,
                                         static_cast<char>(Div255(b * a)), static_cast<char>(Div255(g * a)),
                                         static_cast<char>(Div255(r * a)), 0, static_cast<char>(Div255(b * a)),
                                         static_cast<char>(Div255(g * a)), static_cast<char>(Div255(r * a)));
        for (; x + 4 <= count; x += 4, d += 16) {
            const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_adds_epu8(dst, add));
        }
    } else {
        const short ia = static_cast<short>(255 - a);
        const __m128i src = _mm_set_epi16(0, static_cast<short>(b * a), static_cast<short>(g * a), static_cast<short>(r * a), 0,
                                          static_cast<short>(b * a), static_cast<short>(g * a), static_cast<short>(r * a));
        const __m128i alpha = _mm_set_epi16(static_cast<short>(a), 0, 0, 0, static_cast<short>(a), 0, 0, 0);
        const __m128i keep = _mm_set1_epi16(ia);
        const __m128i zero = _mm_setzero_si128();
        auto half = [&](__m128i dd) {
            return _mm_add_epi16(Div255x8(_mm_add_epi16(src, _mm_mullo_epi16(dd, keep))), alpha);
        };
        for (; x + 4 <= count; x += 4, d += 16) {
            const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
            const __m128i lo = half(_mm_unpacklo_epi8(dst, zero));
            const __m128i hi = half(_mm_unpackhi_epi8(dst, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(lo, hi));
        }
    }
#endif
    for (; x < count; ++x, d += 4) BlendPixel(d, r, g, b, a, blend);
}

// Bilinear mix of four texels with weights wu, wv in 1/256ths; false when fully transparent.
inline bool Bilinear(const uint8_t* p00, const uint8_t* p10, const uint8_t* p01, const uint8_t* p11, uint32_t wu,
                     uint32_t wv, uint32_t& r, uint32_t& g, uint32_t& b, uint32_t& a) {
    const uint8_t* ps[4] = {p00, p10, p01, p11};
    // Weights summing to exactly 256, so means need no division.
    const uint32_t w0 = ((256 - wu) * (256 - wv)) >> 8, w1 = (wu * (256 - wv)) >> 8;
    const uint32_t w2 = ((256 - wu) * wv) >> 8;
    const uint32_t w[4] = {w0, w1, w2, 256 - w0 - w1 - w2};
    if ((p00[3] & p10[3] & p01[3] & p11[3]) == 255) {
        // Opaque inside of a picture: a plain weighted mean.
        uint32_t acc[3] = {0, 0, 0};
        for (int k = 0; k < 4; ++k) {
            acc[0] += ps[k][0] * w[k];
            acc[1] += ps[k][1] * w[k];
            acc[2] += ps[k][2] * w[k];
        }
        r = acc[0] >> 8, g = acc[1] >> 8, b = acc[2] >> 8;
        a = 255;
        return true;
    }
    // Edges: weight colours by alpha so transparent texels do not darken them.
    uint32_t acc[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        const uint32_t wa = w[k] * ps[k][3];
        acc[0] += ps[k][0] * wa;
        acc[1] += ps[k][1] * wa;
        acc[2] += ps[k][2] * wa;
        acc[3] += wa;
    }
    a = (acc[3] + 128) >> 8;
    if (a == 0) return false;
    const float inv = 1.0f / static_cast<float>(acc[3]);
    r = std::min<uint32_t>(255, static_cast<uint32_t>(static_cast<float>(acc[0]) * inv + 0.5f));
    g = std::min<uint32_t>(255, static_cast<uint32_t>(static_cast<float>(acc[1]) * inv + 0.5f));
    b = std::min<uint32_t>(255, static_cast<uint32_t>(static_cast<float>(acc[2]) * inv + 0.5f));
    return true;
}

#if defined(__SSE2__)
// Bilinear's opaque mean of four whole texels (RGBA words) in one go, bit for bit: each weighted
// sum stays below 255 * 256, so 16-bit lanes hold it.
inline uint32_t OpaqueMean(uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, uint32_t wu, uint32_t wv) {
    const uint32_t w0 = ((256 - wu) * (256 - wv)) >> 8, w1 = (wu * (256 - wv)) >> 8;
    const uint32_t w2 = ((256 - wu) * wv) >> 8;
    const uint32_t w3 = 256 - w0 - w1 - w2;
    const __m128i zero = _mm_setzero_si128();
    auto pair = [&](uint32_t a, uint32_t b) {
        return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)), _mm_cvtsi32_si128(static_cast<int>(b))),
                                 zero);
    };
    auto weights = [](uint32_t a, uint32_t b) {
        const __m128i w = _mm_cvtsi32_si128(static_cast<int>(a | (b << 16)));
        const __m128i twice = _mm_unpacklo_epi16(w, w);
        return _mm_unpacklo_epi32(twice, twice);  // a four times, then b four times
    };
    __m128i sum = _mm_add_epi16(_mm_mullo_epi16(pair(t00, t10), weights(w0, w1)), _mm_mullo_epi16(pair(t01, t11), weights(w2, w3)));
    sum = _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_si128(sum, 8)), 8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum))) | 0xFF000000u;
}
#endif

}  // namespace

namespace {

// Colour: lerp(sample * color, oneColor, strength) as fixed-point factor and offset.
struct Tint {
    uint32_t kr, kg, kb, ka, orr, og, ob;
    bool plain;  // untinted and alpha-blended: texels go to the screen as they are
};

Tint TintOf(const SoftwareRenderDevice::FillColour& f) {
    Tint t{};
    const float keep = 1.0f - std::clamp(f.oneColorStrength, 0.0f, 1.0f);
    const float add = 1.0f - keep;
    t.kr = static_cast<uint32_t>(Channel(f.color.r * keep));
    t.kg = static_cast<uint32_t>(Channel(f.color.g * keep));
    t.kb = static_cast<uint32_t>(Channel(f.color.b * keep));
    t.ka = static_cast<uint32_t>(Channel(f.color.a));
    t.orr = static_cast<uint32_t>(Channel(f.oneColor.r * add));
    t.og = static_cast<uint32_t>(Channel(f.oneColor.g * add));
    t.ob = static_cast<uint32_t>(Channel(f.oneColor.b * add));
    t.plain = t.kr == 255 && t.kg == 255 && t.kb == 255 && t.ka == 255 && t.orr == 0 && t.og == 0 && t.ob == 0 &&
              f.blend == BlendMode::Alpha;
    return t;
}

}  // namespace

SoftwareRenderDevice::Stretched* SoftwareRenderDevice::FindStretched(const Fill& f) {
    const Texture* tex = f.texture;
    if (!tex || tex->Width() <= 0 || tex->Height() <= 0 || tex->Filter() == TextureFilter::Point) return nullptr;
    // Upright rectangles only, the picture's corners in drawing order, its uv a rectangle in 0..1.
    const float l = f.p[0].x, t = f.p[0].y, r = f.p[2].x, b = f.p[2].y;
    if (!(r > l && b > t) || f.p[1].x != r || f.p[1].y != t || f.p[3].x != l || f.p[3].y != b) return nullptr;
    const float u0 = f.uv[0].x, v0 = f.uv[0].y, u1 = f.uv[2].x, v1 = f.uv[2].y;
    if (f.uv[1].x != u1 || f.uv[1].y != v0 || f.uv[3].x != u0 || f.uv[3].y != v1) return nullptr;
    for (float c : {u0, v0, u1, v1})
        if (c < -1e-4f || c > 1.0001f) return nullptr;
    // Drawn at its own size it takes the nearest-texel path, which is cheap already.
    const float sx = (u1 - u0) * static_cast<float>(tex->Width()) / (r - l);
    const float sy = (v1 - v0) * static_cast<float>(tex->Height()) / (b - t);
    if (std::abs(std::abs(sx) - 1.0f) < 0.02f && std::abs(std::abs(sy) - 1.0f) < 0.02f) return nullptr;
    const int left = static_cast<int>(std::ceil(l - 0.5f)), right = static_cast<int>(std::ceil(r - 0.5f));
    const int top = static_cast<int>(std::ceil(t - 0.5f)), bottom = static_cast<int>(std::ceil(b - 0.5f));
    if (left >= right || top >= bottom) return nullptr;
    const size_t bytes = static_cast<size_t>(right - left) * static_cast<size_t>(bottom - top) * 4u;
    if (bytes > kStretchCacheBytes / 4) return nullptr;
    const float key[8] = {l, t, r, b, u0, v0, u1, v1};
    for (const auto& s : stretched_) {
        if (s->texture == tex && s->version == tex->Version() && std::memcmp(s->key, key, sizeof key) == 0) {
            s->lastUsed = flushes_;
            return s.get();
        }
    }
    auto entry = std::make_unique<Stretched>();
    entry->texture = tex;
    entry->version = tex->Version();
    std::memcpy(entry->key, key, sizeof key);
    entry->left = left;
    entry->top = top;
    entry->width = right - left;
    entry->height = bottom - top;
    entry->rgba.assign(bytes, 0);
    entry->rowReady.assign(static_cast<size_t>(entry->height), 0);
    // Stepped from the left column as a stretched quad drawn directly steps along a row.
    const int tw = tex->Width();
    const float fw = static_cast<float>(tw);
    const float dudx = (u1 - u0) / (r - l);
    float gu = (u0 + (static_cast<float>(left) + 0.5f - l) * dudx) * fw - 0.5f;
    const float gstep = dudx * fw;
    entry->columns.resize(static_cast<size_t>(entry->width));
    for (Stretched::Column& column : entry->columns) {
        const int iu = FastFloor(gu);
        column.wu = static_cast<uint32_t>((gu - static_cast<float>(iu)) * 256.0f);
        column.c0 = static_cast<uint32_t>(std::clamp(iu, 0, tw - 1)) * 4u;
        column.c1 = static_cast<uint32_t>(std::clamp(iu + 1, 0, tw - 1)) * 4u;
        gu += gstep;
    }
    entry->lastUsed = flushes_;
    stretchBytes_ += bytes;
    stretched_.push_back(std::move(entry));
    return stretched_.back().get();
}

void SoftwareRenderDevice::DrawStretched(const Fill& f, int bandTop, int bandBottom) {
    Stretched& s = *f.stretched;
    const int top = std::max({s.top, f.clipTop, bandTop});
    const int bottom = std::min({s.top + s.height, f.clipBottom, bandBottom});
    const int left = std::max({s.left, f.clipLeft, region_.left});
    const int right = std::min({s.left + s.width, f.clipRight, region_.right});
    if (top >= bottom || left >= right) return;

    const Texture& tex = *s.texture;
    const int tw = tex.Width(), th = tex.Height();
    const float fh = static_cast<float>(th);
    const uint8_t* texels = tex.Pixels().data();
    const float t = s.key[1], b = s.key[3];
    const float v0 = s.key[5], v1 = s.key[7];
    const float dvdy = (v1 - v0) / (b - t);

    const Tint tint = TintOf(f);
    const uint32_t kr = tint.kr, kg = tint.kg, kb = tint.kb, ka = tint.ka, orr = tint.orr, og = tint.og, ob = tint.ob;
    const bool plain = tint.plain;

    const size_t stride = static_cast<size_t>(size_.width) * 4u;
    const size_t cacheStride = static_cast<size_t>(s.width) * 4u;
    for (int y = top; y < bottom; ++y) {
        uint8_t* cached = s.rgba.data() + static_cast<size_t>(y - s.top) * cacheStride;
        uint8_t& ready = s.rowReady[static_cast<size_t>(y - s.top)];
        if (!ready) {
            // The same filter as a stretched quad drawn directly, over the whole row.
            const float cy = static_cast<float>(y) + 0.5f;
            const float gv = (v0 + (cy - t) * dvdy) * fh - 0.5f;
            const int iv = FastFloor(gv);
            const uint32_t wv = static_cast<uint32_t>((gv - static_cast<float>(iv)) * 256.0f);
            const uint8_t* row0 = texels + static_cast<size_t>(std::clamp(iv, 0, th - 1)) * static_cast<size_t>(tw) * 4u;
            const uint8_t* row1 = texels + static_cast<size_t>(std::clamp(iv + 1, 0, th - 1)) * static_cast<size_t>(tw) * 4u;
            uint8_t* out = cached;
            for (const Stretched::Column& column : s.columns) {
                const uint32_t wu = column.wu;
                const size_t c0 = column.c0, c1 = column.c1;
                uint32_t rr, gg, bb, aa;
#if defined(__SSE2__)
                uint32_t t00, t10, t01, t11;
                std::memcpy(&t00, row0 + c0, 4);
                std::memcpy(&t10, row0 + c1, 4);
                std::memcpy(&t01, row1 + c0, 4);
                std::memcpy(&t11, row1 + c1, 4);
                if ((t00 & t10 & t01 & t11) >> 24 == 255) {
                    const uint32_t word = OpaqueMean(t00, t10, t01, t11, wu, wv);
                    std::memcpy(out, &word, 4);
                    out += 4;
                    continue;
                }
#endif
                if (!Bilinear(row0 + c0, row0 + c1, row1 + c0, row1 + c1, wu, wv, rr, gg, bb, aa)) {
                    out[3] = 0;
                    out += 4;
                    continue;
                }
                out[0] = static_cast<uint8_t>(rr);
                out[1] = static_cast<uint8_t>(gg);
                out[2] = static_cast<uint8_t>(bb);
                out[3] = static_cast<uint8_t>(aa);
                out += 4;
            }
            ready = 1;
        }
        uint8_t* d = pixels_.data() + static_cast<size_t>(y) * stride + static_cast<size_t>(left) * 4u;
        const uint8_t* p = cached + static_cast<size_t>(left - s.left) * 4u;
        if (plain) {
            PlainRow(d, p, right - left);
            continue;
        }
        for (int x = left; x < right; ++x, d += 4, p += 4) {
            if (p[3] == 0) continue;
            const uint32_t a = Div255(p[3] * ka);
            if (a == 0) continue;
            BlendPixel(d, std::min<uint32_t>(255, Div255(p[0] * kr) + orr), std::min<uint32_t>(255, Div255(p[1] * kg) + og),
                       std::min<uint32_t>(255, Div255(p[2] * kb) + ob), a, f.blend);
        }
    }
}

void SoftwareRenderDevice::Rasterise(const Fill& f, int bandTop, int bandBottom) {
    if (f.stretched) {
        DrawStretched(f, bandTop, bandBottom);
        return;
    }
    Triangle(f, 0, 1, 2, bandTop, bandBottom);
    Triangle(f, 0, 2, 3, bandTop, bandBottom);
}

void SoftwareRenderDevice::Triangle(const Fill& f, int i0, int i1, int i2, int bandTop, int bandBottom) {
    PointF P[3] = {f.p[i0], f.p[i1], f.p[i2]};
    PointF T[3] = {f.uv[i0], f.uv[i1], f.uv[i2]};
    float area2 = (P[1].x - P[0].x) * (P[2].y - P[0].y) - (P[1].y - P[0].y) * (P[2].x - P[0].x);
    if (std::abs(area2) < 1e-6f) return;
    if (area2 < 0.0f) {
        std::swap(P[1], P[2]);
        std::swap(T[1], T[2]);
        area2 = -area2;
    }
    const float minY = std::min({P[0].y, P[1].y, P[2].y});
    const float maxY = std::max({P[0].y, P[1].y, P[2].y});
    const float minX = std::min({P[0].x, P[1].x, P[2].x});
    const float maxX = std::max({P[0].x, P[1].x, P[2].x});
    const int top = std::max({f.clipTop, bandTop, static_cast<int>(std::ceil(minY - 0.5f))});
    const int bottom = std::min({f.clipBottom, bandBottom, static_cast<int>(std::ceil(maxY - 0.5f))});
    const int left = std::max({f.clipLeft, region_.left, static_cast<int>(std::ceil(minX - 0.5f))});
    const int right = std::min({f.clipRight, region_.right, static_cast<int>(std::ceil(maxX - 0.5f))});
    if (top >= bottom || left >= right) return;

    // Texture coordinates as affine functions of the pixel centre: u = ux X + uy Y + uc.
    const float dx1 = P[1].x - P[0].x, dy1 = P[1].y - P[0].y, dx2 = P[2].x - P[0].x, dy2 = P[2].y - P[0].y;
    const float du1 = T[1].x - T[0].x, du2 = T[2].x - T[0].x, dv1 = T[1].y - T[0].y, dv2 = T[2].y - T[0].y;
    const float ux = (du1 * dy2 - du2 * dy1) / area2, uy = (du2 * dx1 - du1 * dx2) / area2;
    const float vx = (dv1 * dy2 - dv2 * dy1) / area2, vy = (dv2 * dx1 - dv1 * dx2) / area2;
    const float uc = T[0].x - ux * P[0].x - uy * P[0].y;
    const float vc = T[0].y - vx * P[0].x - vy * P[0].y;

    const Tint tint = TintOf(f);
    const uint32_t kr = tint.kr, kg = tint.kg, kb = tint.kb, ka = tint.ka, orr = tint.orr, og = tint.og, ob = tint.ob;
    const bool plain = tint.plain;
    const Texture* tex = f.texture && f.texture->Width() > 0 && f.texture->Height() > 0 ? f.texture : nullptr;
    const int tw = tex ? tex->Width() : 1;
    const int th = tex ? tex->Height() : 1;
    const uint8_t* texels = tex ? tex->Pixels().data() : nullptr;
    const float fw = static_cast<float>(tw), fh = static_cast<float>(th);
    // Texels per screen pixel: 1:1 drawing (and point filtering) samples the nearest texel.
    const float dux = ux * fw, dvx = vx * fh, duy = uy * fw, dvy = vy * fh;
    const auto near = [](float a, float b) { return std::abs(std::abs(a) - b) < 0.02f; };
    const bool nearest = !tex || tex->Filter() == TextureFilter::Point ||
                         (near(dux, 1.0f) && near(dvx, 0.0f) && near(duy, 0.0f) && near(dvy, 1.0f));
    bool repeat = false;
    for (const PointF& t : T) repeat |= t.x < -1e-4f || t.y < -1e-4f || t.x > 1.0001f || t.y > 1.0001f;
    const auto wrap = [&](int i, int n) { return repeat ? ((i % n) + n) % n : std::clamp(i, 0, n - 1); };

    // A solid quad has one colour for every pixel: work it out once.
    const uint32_t solidA = Div255(255u * ka);
    const uint32_t solidR = std::min<uint32_t>(255, Div255(255u * kr) + orr);
    const uint32_t solidG = std::min<uint32_t>(255, Div255(255u * kg) + og);
    const uint32_t solidB = std::min<uint32_t>(255, Div255(255u * kb) + ob);
    const bool solidOpaque = !texels && solidA >= 255 && f.blend == BlendMode::Alpha;
    uint32_t solidWord = 0;
    if (solidOpaque) {
        const uint8_t c[4] = {static_cast<uint8_t>(solidR), static_cast<uint8_t>(solidG), static_cast<uint8_t>(solidB), 255};
        std::memcpy(&solidWord, c, 4);
    }

    const size_t stride = static_cast<size_t>(size_.width) * 4u;
    for (int y = top; y < bottom; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        // The span of pixel centres inside all three edges on this row. An edge shared by the
        // quad's two triangles includes its pixels on one side only, so none is drawn twice.
        float lo = static_cast<float>(left) + 0.5f, hi = static_cast<float>(right) + 0.5f;
        for (int k = 0; k < 3 && lo < hi; ++k) {
            const PointF& a = P[k];
            const PointF& b = P[(k + 1) % 3];
            // Inside: (b.x - a.x)(Y - a.y) - (b.y - a.y)(X - a.x) >= 0, i.e. A X + B >= 0. Both
            // triangles of a quad work the shared edge out from the same end, so its crossing
            // is bit for bit the same for both and no pixel falls between them.
            const bool flip = b.x < a.x || (b.x == a.x && b.y < a.y);
            const PointF& e0 = flip ? b : a;
            const PointF& e1 = flip ? a : b;
            float A = -(e1.y - e0.y);
            float B = (e1.x - e0.x) * (cy - e0.y) + (e1.y - e0.y) * e0.x;
            if (flip) {
                A = -A;
                B = -B;
            }
            if (A > 0.0f) {
                lo = std::max(lo, -B / A);
            } else if (A < 0.0f) {
                hi = std::min(hi, -B / A);
            } else if (B < 0.0f || (B == 0.0f && b.x < a.x)) {
                hi = lo;
            }
        }
        const int xStart = std::max(left, static_cast<int>(std::ceil(lo - 0.5f)));
        const int xEnd = std::min(right, static_cast<int>(std::ceil(hi - 0.5f)));
        if (xStart >= xEnd) continue;
        uint8_t* d = pixels_.data() + static_cast<size_t>(y) * stride + static_cast<size_t>(xStart) * 4u;
        if (!texels) {
            // Solid fills: whole words when opaque, one blend of a fixed colour otherwise.
            if (solidOpaque) {
                auto* words = reinterpret_cast<uint32_t*>(d);
                std::fill(words, words + (xEnd - xStart), solidWord);
            } else if (solidA >= 255) {
                // Opaque but added: every channel saturates alike.
                for (int x = xStart; x < xEnd; ++x, d += 4) BlendPixel(d, solidR, solidG, solidB, solidA, f.blend);
            } else if (solidA != 0) {
                SolidRow(d, xEnd - xStart, solidR, solidG, solidB, solidA, f.blend);
            }
            continue;
        }
        float cx = static_cast<float>(xStart) + 0.5f;
        float s = uc + ux * cx + uy * cy;  // texture u at the pixel
        float t = vc + vx * cx + vy * cy;  // texture v
        if (texels && nearest && !repeat && std::abs(dvx) < 1e-6f) {
            // The common case (sprites and glyphs, upright): one texel row for the whole span,
            // stepped in 16.16 fixed point.
            const int iv = std::clamp(FastFloor(t * fh), 0, th - 1);
            const uint8_t* row = texels + static_cast<size_t>(iv) * static_cast<size_t>(tw) * 4u;
            int64_t fu = static_cast<int64_t>(s * fw * 65536.0f);
            const int64_t step = static_cast<int64_t>(dux * 65536.0f);
            if (plain && step == 65536 && (fu >> 16) >= 0 && (fu >> 16) + (xEnd - xStart) <= tw) {
                // At its own size the texels of the span lie side by side.
                PlainRow(d, row + static_cast<size_t>(fu >> 16) * 4u, xEnd - xStart);
                continue;
            }
            if (plain) {
                // Untinted pictures: copy opaque texels, blend the edges.
                int x = xStart;
#if defined(__SSE2__)
                auto texel = [&] {
                    int32_t t;
                    std::memcpy(&t, row + static_cast<size_t>(std::clamp(static_cast<int>(fu >> 16), 0, tw - 1)) * 4u, 4);
                    fu += step;
                    return t;
                };
                for (; x + 4 <= xEnd; x += 4, d += 16) {
                    // Gathered in registers: a round trip through memory would stall the load.
                    const int32_t t0 = texel(), t1 = texel(), t2 = texel(), t3 = texel();
                    Plain4(d, _mm_set_epi32(t3, t2, t1, t0));
                }
#endif
                for (; x < xEnd; ++x, d += 4, fu += step) {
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
        if (texels && !nearest && !repeat && std::abs(dvx) < 1e-6f) {
            // Upright but scaled (stretched panels): the two texel rows and their weight hold
            // along the whole span.
            const float gv = t * fh - 0.5f;
            const int iv = FastFloor(gv);
            const uint32_t wv = static_cast<uint32_t>((gv - static_cast<float>(iv)) * 256.0f);
            const uint8_t* row0 = texels + static_cast<size_t>(std::clamp(iv, 0, th - 1)) * static_cast<size_t>(tw) * 4u;
            const uint8_t* row1 = texels + static_cast<size_t>(std::clamp(iv + 1, 0, th - 1)) * static_cast<size_t>(tw) * 4u;
            float gu = s * fw - 0.5f;
            const float gstep = ux * fw;
            for (int x = xStart; x < xEnd; ++x, d += 4, gu += gstep) {
                const int iu = FastFloor(gu);
                const uint32_t wu = static_cast<uint32_t>((gu - static_cast<float>(iu)) * 256.0f);
                const size_t c0 = static_cast<size_t>(std::clamp(iu, 0, tw - 1)) * 4u;
                const size_t c1 = static_cast<size_t>(std::clamp(iu + 1, 0, tw - 1)) * 4u;
                uint32_t r, g, b, a;
                if (!Bilinear(row0 + c0, row0 + c1, row1 + c0, row1 + c1, wu, wv, r, g, b, a)) continue;
                a = Div255(a * ka);
                if (a == 0) continue;
                BlendPixel(d, std::min<uint32_t>(255, Div255(r * kr) + orr), std::min<uint32_t>(255, Div255(g * kg) + og),
                           std::min<uint32_t>(255, Div255(b * kb) + ob), a, f.blend);
            }
            continue;
        }
        for (int x = xStart; x < xEnd; ++x, d += 4, s += ux, t += vx) {
            uint32_t r = 255, g = 255, b = 255, a = 255;
            if (texels) {
                const float fu = s * fw;
                const float fv = t * fh;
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
                    if (!Bilinear(p00, p10, p01, p11, wu, wv, r, g, b, a)) continue;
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
    const RectF& uv = quad.uv;
    for (int i = 0; i < 4; ++i) f.p[i] = quad.corners[static_cast<size_t>(i)];
    f.uv[0] = {uv.x, uv.y};
    f.uv[1] = {uv.x + uv.w, uv.y};
    f.uv[2] = {uv.x + uv.w, uv.y + uv.h};
    f.uv[3] = {uv.x, uv.y + uv.h};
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
        for (int k = 0; k < 4; ++k) {
            f.p[k] = q[k].position;
            f.uv[k] = q[k].uv;
        }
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
    const int clipLeft = std::max(line.clipLeft, region_.left), clipRight = std::min(line.clipRight, region_.right);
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
            if (x < clipLeft || x >= clipRight || y < top || y >= bottom) continue;
            BlendPixel(pixels_.data() + (static_cast<size_t>(y) * static_cast<size_t>(size_.width) + static_cast<size_t>(x)) * 4u,
                       r, g, b, a, BlendMode::Alpha);
        }
    }
}

}  // namespace engine
