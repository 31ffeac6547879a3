/*
 * Describes a texture region together with its layout size, pivot and scale, and converts that
 * region from texels to texture units on request.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

// A pixelsPerUnit of zero or less becomes 100, because WorldSize divides by it.
Sprite::Sprite(std::string name, TexturePtr texture, RectF textureRect, Vector2 size, Vector2 pivot,
               float pixelsPerUnit, Border border)
    : name_(std::move(name)), texture_(std::move(texture)), textureRect_(textureRect), size_(size), pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f), border_(border) {}

std::shared_ptr<Sprite> Sprite::FromTexture(std::string name, TexturePtr texture, Vector2 pivot, float pixelsPerUnit) {
    // The size is read here, before the pointer is moved into the sprite; a null texture gives a 0
    // by 0 sprite.
    const float w = texture ? static_cast<float>(texture->Width()) : 0.0f;
    const float h = texture ? static_cast<float>(texture->Height()) : 0.0f;
    return std::make_shared<Sprite>(std::move(name), std::move(texture), RectF{0, 0, w, h}, Vector2{w, h}, pivot,
                                    pixelsPerUnit);
}

// A region {64, 0, 64, 128} of a 256x128 texture gives {0.25, 0, 0.25, 1}. Without a texture, or
// with an empty one, the full range is returned, which avoids dividing by zero.
RectF Sprite::UvRect() const {
    if (!texture_ || texture_->Width() <= 0 || texture_->Height() <= 0) return {0, 0, 1, 1};
    const float tw = static_cast<float>(texture_->Width());
    const float th = static_cast<float>(texture_->Height());
    return {textureRect_.x / tw, textureRect_.y / th, textureRect_.w / tw, textureRect_.h / th};
}

}  // namespace engine
