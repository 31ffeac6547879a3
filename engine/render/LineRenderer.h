#pragma once
// A line strip through points in world space (or in the object's own space), of a width in
// world units; `loop` closes it. Route overlays and aiming lines.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class LineRenderer final : public Renderer2D {
public:
    void SetPositions(std::vector<Vector3> points) { points_ = std::move(points); }
    const std::vector<Vector3>& Positions() const { return points_; }
    void SetPosition(int index, Vector3 point);
    int PositionCount() const { return static_cast<int>(points_.size()); }
    void SetUseWorldSpace(bool world) { worldSpace_ = world; }
    bool UseWorldSpace() const { return worldSpace_; }
    void SetWidth(float worldWidth) { width_ = worldWidth; }
    float Width() const { return width_; }
    void SetColor(const Color& color) { color_ = color; }
    const Color& GetColor() const { return color_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }

    void Draw(RenderDevice& device, const Camera& camera) override;

private:
    std::vector<Vector3> points_;
    std::vector<PointF> screen_;
    bool worldSpace_ = true;
    float width_ = 0.05f;
    Color color_ = Color::White();
    bool loop_ = false;
};

}  // namespace engine
