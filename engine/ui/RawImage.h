#pragma once
// A texture drawn over the rectangle as it is, through a UV rectangle in texture units (u right,
// v down from the top-left); a UV rectangle larger than 1 repeats the texture (border strips,
// tiled water). Runtime textures (fog, maps drawn per frame) are shown this way. Without a
// texture the rectangle is filled with the colour.
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const TexturePtr& GetTexture() const { return texture_; }
    void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }
    const RectF& UvRect() const { return uvRect_; }
    void SetUvRect(const RectF& uv) { uvRect_ = uv; }

    // The texture's pixel size as the rectangle's size.
    void SetNativeSize();
    float LayoutPreferredSize(int axis) override;

    void Draw(UiDrawContext& context) override;

private:
    TexturePtr texture_;
    RectF uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
