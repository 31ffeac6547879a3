/*
 * Turns the stored points into output pixels through the camera and hands them to the device as
 * one strip.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Transform.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 point) {
    if (index < 0 || index >= static_cast<int>(points_.size())) return;
    points_[static_cast<size_t>(index)] = point;
}

void LineRenderer::Draw(RenderDevice& device, const Camera& camera) {
    if (points_.size() < 2) return;
    // Clearing keeps the capacity, so later draws can reuse the buffer.
    screen_.clear();
    const Transform* t = GetTransform();
    for (const Vector3& p : points_) {
        const Vector3 world = worldSpace_ || !t ? p : t->TransformPoint(p);
        const Vector2 s = camera.WorldToScreenPoint(world);
        screen_.push_back({s.x, s.y});
    }
    // The width is scaled to pixels: 0.05 units at 100 pixels per unit gives 5.
    device.DrawLineStrip(screen_, color_, width_ * camera.PixelsPerUnit(), loop_);
}

}  // namespace engine
