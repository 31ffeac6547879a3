#pragma once
// Keeps a sprite drawn just above its parent sprite and with the parent's material, so a part
// (a flag, a window) follows its building when the building is re-sorted or flashes.
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace velmora {

class SpriteOrderAdjuster : public engine::Component {
public:
    SpriteOrderAdjuster() = default;
    SpriteOrderAdjuster(engine::SpriteRenderer* main, engine::SpriteRenderer* parent)
        : mainRenderer(main), parentSprite(parent) {}

    engine::Handle<engine::SpriteRenderer> mainRenderer;
    engine::Handle<engine::SpriteRenderer> parentSprite;

protected:
    void Update() override;
};

}  // namespace velmora
