#pragma once
// A render device that rasterises into a frame buffer in memory with its own span loops: the
// fast offscreen path for benchmarks and headless frames (several times faster than SDL's
// software renderer on busy frames). Straight alpha, nearest sampling at 1:1 and for point
// filtered textures, bilinear otherwise; UV ranges past 0..1 repeat.
//
// Draws are queued and rasterised when the frame ends (or its pixels are read, or a texture
// in use changes), split into horizontal bands on several threads; each band runs every draw
// in order, so the picture is the same as drawing one by one. Bands are cut where they hold
// about the same work, not the same rows: a frame's busy part (a crowded shore, pictures
// sampled afresh) would otherwise keep one thread going while the others wait.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

class SoftwareRenderDevice final : public RenderDevice {
public:
    // threads 0: as many as the machine has, at most 8.
    explicit SoftwareRenderDevice(SizeI size, int threads = 0);
    ~SoftwareRenderDevice() override;

    void BeginFrame(const Color& clear) override;
    void EndFrame() override { FinishFrame(); }
    SizeI OutputSize() const override { return size_; }
    TexturePtr CreateTexture(int width, int height, std::span<const uint8_t> rgba = {},
                             TextureFilter filter = TextureFilter::Linear) override;
    bool ReadPixels(std::vector<uint8_t>& rgba, SizeI& size) override;

protected:
    void SubmitQuad(const Quad& quad) override;
    void SubmitQuads(const Texture* texture, std::span<const Vertex> vertices, BlendMode blend) override;
    void SubmitLineStrip(std::span<const PointF> points, const Color& color, bool closed) override;
    void ApplyClip(const std::optional<RectF>& clip) override;

public:
    // Runs the queued draws now (textures call it before their pixels change or go away).
    void Flush();
    // Drops what the device keeps of a texture that is going away.
    void ForgetTexture(const Texture* texture);

    // Stretched pictures sampled once and kept while they are drawn again unchanged: panels,
    // backdrops and scaled art on a still screen cost a copy per frame instead of a bilinear
    // filter. Bytes kept at most; the least recently drawn go first.
    static constexpr size_t kStretchCacheBytes = 96u << 20;
    size_t StretchCacheBytes() const { return stretchBytes_; }

    // A still screen costs nothing to draw again: a frame whose draws match the last frame's is
    // cleared and drawn only inside the box around the draws that differ. The next frame is
    // drawn whole after this (for a frame buffer whose pixels were changed from outside).
    void ForgetFrame();
    // Pixels the last frame cleared and drew again (the whole screen when drawn whole).
    int64_t LastFramePixels() const { return lastFramePixels_; }

    // The colour part of a queued draw, and the whole of one.
    struct FillColour;
    struct Fill;

private:
    // Pixels [left, right) x [top, bottom).
    struct Region {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    struct Stretched;
    void FinishFrame();
    void EndFlush();
    void DrawRegion(const Region& region);
    Region ChangedRegion() const;
    Region Footprint(const Fill& f, const std::vector<PointF>& points) const;
    Stretched* FindStretched(const Fill& fill);
    void DrawStretched(const Fill& fill, int bandTop, int bandBottom);
    void Queue(Fill fill);
    void RunBand(int top, int bottom);
    void CutBands(int bands);
    bool TakeBand(uint64_t job, int& band);
    void RunBands(uint64_t job);
    void StartWorkers();
    void WorkerLoop();
    void Rasterise(const Fill& fill, int bandTop, int bandBottom);
    void Triangle(const Fill& fill, int i0, int i1, int i2, int bandTop, int bandBottom);
    void Plot(const Fill& line, int bandTop, int bandBottom);

    SizeI size_;
    int threads_ = 1;
    // The frame's clear waits until it is drawn, so pixels that did not change keep last frame's.
    bool clearPending_ = false;
    uint32_t clearWord_ = 0;
    Region region_;  // what the current job clears and draws
    // The draws of the last frame when it was drawn in one go from its clear.
    bool lastFrameKnown_ = false;
    uint32_t lastClearWord_ = 0;
    std::vector<Fill> lastQueue_;
    std::vector<PointF> lastLinePoints_;
    int64_t lastFramePixels_ = 0;
    std::vector<uint8_t> pixels_;  // RGBA, row by row
    std::vector<Fill> queue_;
    std::vector<PointF> linePoints_;
    double pendingPixels_ = 0.0;
    std::shared_ptr<SoftwareRenderDevice*> self_;  // textures reach the device through this
    // Clip in whole pixels: [left, right) x [top, bottom).
    int clipLeft_ = 0, clipTop_ = 0, clipRight_ = 0, clipBottom_ = 0;

    std::vector<std::unique_ptr<Stretched>> stretched_;
    size_t stretchBytes_ = 0;
    uint64_t flushes_ = 0;

    // Band workers, started on the first busy frame and kept: starting threads every frame
    // cost more than the work of a light one. The job's bands are taken one at a time by
    // whichever thread is free, the calling thread too.
    std::vector<std::thread> workers_;
    std::mutex jobMutex_;
    std::condition_variable jobReady_;
    std::condition_variable jobDone_;
    uint64_t jobNumber_ = 0;
    std::vector<int> bandEdges_;  // band k is rows [bandEdges_[k], bandEdges_[k + 1])
    std::vector<double> rowWork_;  // scratch for cutting the bands
    int jobBands_ = 0;
    int bandsTaken_ = 0;
    int bandsDone_ = 0;
    bool stopping_ = false;
};

}  // namespace engine
