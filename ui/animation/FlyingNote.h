#pragma once
// A music note of the song and battle games: it sways up, fades over its last half second and
// goes back to the pool.
#include <cstdint>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace velmora {

class FlyingNote : public engine::Component {
public:
    static constexpr float NOTE_LIFETIME = 1.5f;
    static constexpr float DISAPPEARANCE_BORDER = 1.0f;

    // The note's colour (its outline stays white) and, unless -1, which variation to show.
    void Init(const engine::Color& color, int32_t spriteIndex);

    std::vector<engine::SpritePtr> variations;
    std::vector<engine::SpritePtr> outlineVariations;
    engine::SpriteRenderer* sr = nullptr;
    engine::SpriteRenderer* outlineSr = nullptr;
    float lifeTime = 0.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowVariation(int32_t index);
};

}  // namespace velmora
