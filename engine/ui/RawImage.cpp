/*
 * Sizes and draws one textured quad. Native and preferred sizes are the texture's pixels times the
 * UV extent, so a 64-pixel width with a UV width of 2 gives 128.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !texture_) return;
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, texture_->Width() * uvRect_.w);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, texture_->Height() * uvRect_.h);
}

float RawImage::LayoutPreferredSize(int axis) {
    // Negative means no opinion, leaving the size to the object's other layout sources.
    if (!texture_) return -1.0f;
    return axis == 0 ? texture_->Width() * uvRect_.w : texture_->Height() * uvRect_.h;
}

void RawImage::Draw(UiDrawContext& context) {
    if (!GetRectTransform()) return;
    Quad quad = BaseQuad(context);
    if (quad.color.a <= 0.0f) return;
    quad.texture = texture_.get();
    quad.uv = uvRect_;
    context.device.DrawQuad(quad);
}

}  // namespace engine
