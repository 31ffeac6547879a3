/*
 * Enabled cameras add themselves to one shared list, which Main searches. The view calculations
 * start from the viewport size and the effective half-height, with the object's position at the
 * centre of the view. WorldToScreenPoint and ScreenToWorldPoint use the same scale and centre, so
 * they undo each other in x and y.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

std::vector<Camera*>& List() {
    static std::vector<Camera*> list;
    return list;
}

}  // namespace

Camera::Camera() = default;

Camera::~Camera() {
    // Covers a camera destroyed while still listed, which would leave a dangling pointer in the
    // list.
    if (listed_) std::erase(List(), this);
}

Camera* Camera::Main() {
    for (Camera* c : List()) {
        // Among several tagged cameras, the one enabled earliest wins.
        if (c->GetGameObject() && c->GetGameObject()->CompareTag("MainCamera")) return c;
    }
    return List().empty() ? nullptr : List().front();
}

const std::vector<Camera*>& Camera::All() { return List(); }

void Camera::OnEnable() {
    if (!listed_) List().push_back(this);
    listed_ = true;
}

void Camera::OnDisable() {
    if (listed_) std::erase(List(), this);
    listed_ = false;
}

void Camera::SetOrthographicSize(float halfHeight) {
    // Zero, negative and NaN sizes are ignored and the old size stays; PixelsPerUnit divides by
    // this value.
    if (halfHeight > 0.0f) orthographicSize_ = halfHeight;
}

void Camera::SetReferenceResolution(int width, int height, float assetsPixelsPerUnit, bool integerScale) {
    // The negated comparison also refuses NaN, which a plain <= 0 test would let through.
    if (width <= 0 || height <= 0 || !(assetsPixelsPerUnit > 0.0f)) return;
    reference_ = Reference{width, height, assetsPixelsPerUnit, integerScale};
}

SizeI Camera::ViewportSize() const {
    if (viewport_) return *viewport_;
    return Graphics::Device().OutputSize();
}

// With a 1920x1200 output, a 320x180 reference and 16 pixels per unit, the ratios are 6 and 6.67,
// so zoom is 6 and the half-height is 1200 / (2 * 6 * 16) = 6.25. With integer scaling, an output
// smaller than the reference stays at zoom 1 and shows less of the world; flooring alone would
// give 0 and a division by zero.
float Camera::EffectiveOrthographicSize() const {
    if (!reference_) return orthographicSize_;
    const SizeI out = ViewportSize();
    if (out.height <= 0 || out.width <= 0) return orthographicSize_;
    float zoom = std::min(static_cast<float>(out.width) / static_cast<float>(reference_->width),
                          static_cast<float>(out.height) / static_cast<float>(reference_->height));
    // Whole multiples keep every art pixel the same size on screen.
    if (reference_->integerScale) zoom = std::max(1.0f, std::floor(zoom));
    return static_cast<float>(out.height) / (2.0f * zoom * reference_->pixelsPerUnit);
}

float Camera::PixelsPerUnit() const {
    const SizeI out = ViewportSize();
    // With a reference resolution this comes to zoom times its pixelsPerUnit, 96 in the example
    // above.
    return static_cast<float>(out.height) / (2.0f * EffectiveOrthographicSize());
}

float Camera::Aspect() const {
    const SizeI out = ViewportSize();
    return out.height > 0 ? static_cast<float>(out.width) / static_cast<float>(out.height) : 1.0f;
}

RectF Camera::WorldView() const {
    const Vector3 p = GetTransform() ? GetTransform()->Position() : Vector3{};
    const float h = 2.0f * EffectiveOrthographicSize();
    const float w = h * Aspect();
    return {p.x - w * 0.5f, p.y - h * 0.5f, w, h};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 p = GetTransform() ? GetTransform()->Position() : Vector3{};
    const SizeI out = ViewportSize();
    const float ppu = PixelsPerUnit();
    // Y is subtracted because screen y grows down: at 100 pixels per unit on 1920x1080, a point
    // one unit right of and above the camera lands at (1060, 440).
    return {static_cast<float>(out.width) * 0.5f + (world.x - p.x) * ppu,
            static_cast<float>(out.height) * 0.5f - (world.y - p.y) * ppu};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    const Vector3 p = GetTransform() ? GetTransform()->Position() : Vector3{};
    const SizeI out = ViewportSize();
    const float ppu = PixelsPerUnit();
    return {p.x + (screen.x - static_cast<float>(out.width) * 0.5f) / ppu,
            p.y - (screen.y - static_cast<float>(out.height) * 0.5f) / ppu, 0.0f};
}

}  // namespace engine
