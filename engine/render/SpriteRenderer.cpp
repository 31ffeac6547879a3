/*
 * Turns a sprite, a transform and a material into one screen quad for the render device. Draw
 * calls BuildQuad, which takes the corners from WorldCorners, projects them through the camera and
 * adds texture coordinates and colours. Material reads go through the renderer's own copy if it
 * has one, otherwise through the shared material; writes through GetMaterial create that copy.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteRenderer::SetSharedMaterial(MaterialPtr material) {
    sharedMaterial_ = std::move(material);
    // An own copy would take precedence in ActiveMaterial and hide the new shared material, so it
    // is dropped along with any changes made to it.
    ownMaterial_.reset();
}

Material& SpriteRenderer::GetMaterial() {
    // Later calls return this same copy, so changes accumulate on it.
    if (!ownMaterial_) ownMaterial_ = sharedMaterial_ ? sharedMaterial_->Instantiate() : std::make_shared<Material>("Sprite (Instance)");
    return *ownMaterial_;
}

// Reads without creating an own material, and returns the stored value unclamped; BuildQuad does
// the clamping.
float SpriteRenderer::OneColorStrength() const {
    const Material* m = ActiveMaterial();
    return m ? m->GetFloat(Material::kOneColorStrength, 0.0f) : 0.0f;
}

void SpriteRenderer::SetOneColorStrength(float strength) { GetMaterial().SetFloat(Material::kOneColorStrength, strength); }

Vector2 SpriteRenderer::WorldSize() const {
    if (!sprite_) return {};
    const Vector3 s = GetTransform() ? GetTransform()->LossyScale() : Vector3::One();
    const Vector2 size = sprite_->WorldSize();
    // A negative scale mirrors the picture, but its size stays positive. Rotation is not counted,
    // so this is not a bounding box.
    return {size.x * std::abs(s.x), size.y * std::abs(s.y)};
}

std::array<Vector2, 4> SpriteRenderer::WorldCorners() const {
    if (!sprite_) return {};
    const Vector2 size = sprite_->WorldSize();
    const Vector2 pivot = sprite_->Pivot();
    // Offsets are measured from the pivot, which lies at the local origin. With pivot (0.5, 0) and
    // size 2x1, left is -1, right 1, bottom 0 and top 1.
    const float left = -pivot.x * size.x;
    const float right = (1.0f - pivot.x) * size.x;
    const float bottom = -pivot.y * size.y;
    const float top = (1.0f - pivot.y) * size.y;
    const Vector3 local[4] = {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}};
    std::array<Vector2, 4> world{};
    const Transform* t = GetTransform();
    for (int i = 0; i < 4; ++i) world[static_cast<size_t>(i)] = t ? t->TransformPoint(local[i]).XY() : local[i].XY();
    return world;
}

Quad SpriteRenderer::BuildQuad(const Camera& camera) const {
    Quad q;
    if (!sprite_) return q;
    // The quad holds a raw pointer, so the texture must outlive it.
    q.texture = sprite_->GetTexture().get();
    const auto world = WorldCorners();
    // Device corner order: top-left, top-right, bottom-right, bottom-left of the picture.
    const Vector2 order[4] = {world[3], world[2], world[1], world[0]};
    for (int i = 0; i < 4; ++i) {
        const Vector2 s = camera.WorldToScreenPoint(order[i]);
        q.corners[static_cast<size_t>(i)] = {s.x, s.y};
    }
    RectF uv = sprite_->UvRect();
    // Flipping starts at the far edge and runs backwards: x 0.25 with width 0.5 becomes x 0.75
    // with width -0.5. The corners stay put, so an off-centre pivot does not move the picture.
    if (flipX_) uv = {uv.x + uv.w, uv.y, -uv.w, uv.h};
    if (flipY_) uv = {uv.x, uv.y + uv.h, uv.w, -uv.h};
    q.uv = uv;
    q.color = color_;
    if (const Material* m = ActiveMaterial()) {
        q.oneColorStrength = std::clamp(m->GetFloat(Material::kOneColorStrength, 0.0f), 0.0f, 1.0f);
        q.oneColor = m->GetColor(Material::kOneColor, Color::White());
    }
    return q;
}

void SpriteRenderer::Draw(RenderDevice& device, const Camera& camera) {
    if (!sprite_ || !sprite_->GetTexture()) return;
    device.DrawQuad(BuildQuad(camera));
}

}  // namespace engine
