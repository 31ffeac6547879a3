#pragma once
// A picture to draw: a region of a texture with its size in layout pixels (the size at the
// 1920x1080 reference, whatever scale it was rasterised at), a pivot, pixels per world unit and
// an optional nine-slice border.
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

// Nine-slice border widths in layout pixels.
struct SpriteBorder {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool Any() const { return left > 0.0f || top > 0.0f || right > 0.0f || bottom > 0.0f; }
};

class Sprite {
public:
    using Border = SpriteBorder;

    // `textureRect` in texels; `size` in layout pixels; `pivot` 0..1 from the bottom-left.
    Sprite(std::string name, TexturePtr texture, RectF textureRect, Vector2 size, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f, Border border = {});
    // The whole texture at one texel per layout pixel.
    static std::shared_ptr<Sprite> FromTexture(std::string name, TexturePtr texture, Vector2 pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = 100.0f);

    const std::string& Name() const { return name_; }
    const TexturePtr& GetTexture() const { return texture_; }
    RectF TextureRect() const { return textureRect_; }
    // The region in 0..1 texture units (v down), as the render device takes it.
    RectF UvRect() const;
    Vector2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vector2 WorldSize() const { return size_ / pixelsPerUnit_; }
    const Border& GetBorder() const { return border_; }

    bool IsPlaceholder() const { return placeholder_; }
    void MarkPlaceholder() { placeholder_ = true; }

private:
    std::string name_;
    TexturePtr texture_;
    RectF textureRect_;
    Vector2 size_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Border border_;
    bool placeholder_ = false;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
