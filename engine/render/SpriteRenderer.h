#pragma once
// Draws a sprite at its object's transform: the sprite's pivot sits on the object's position,
// its size is the sprite's world size times the transform's scale, turned with the transform.
// The colour multiplies the picture. The material's "_OneColorStrength" (0..1) blends the
// picture toward its "_OneColor" (white by default), keeping its shape: the flat look of a
// building being built, hit flashes.
#include "engine/math/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer final : public Renderer2D {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr sprite) : sprite_(std::move(sprite)) {}

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // The shared material (nothing: plain drawing). Material() makes this renderer's own copy on
    // first use, so changing it leaves every other renderer as it was.
    const MaterialPtr& SharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(MaterialPtr material);
    Material& GetMaterial();
    bool HasOwnMaterial() const { return ownMaterial_ != nullptr; }
    // Shortcuts to the one-colour property of the (own) material.
    float OneColorStrength() const;
    void SetOneColorStrength(float strength);

    // World size of what is drawn (sprite size times the lossy scale); zero without a sprite.
    Vector2 WorldSize() const;
    // The drawn quad in world space: corners bottom-left, bottom-right, top-right, top-left.
    std::array<Vector2, 4> WorldCorners() const;

    void Draw(RenderDevice& device, const Camera& camera) override;
    // The quad as it would go to the device (tests).
    Quad BuildQuad(const Camera& camera) const;

private:
    const Material* ActiveMaterial() const { return ownMaterial_ ? ownMaterial_.get() : sharedMaterial_.get(); }

    SpritePtr sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    MaterialPtr sharedMaterial_;
    MaterialPtr ownMaterial_;
};

}  // namespace engine
