/*
 * Moves a pooled note on a clock that OnEnable sets to zero, and returns it once the clock passes
 * NOTE_LIFETIME. OnEnable shows a random variation; an Init call made afterwards can replace it
 * and sets both colours, overwriting the alpha left by an earlier fade. Update then sways, raises
 * and fades the note.
 */
#include "ui/animation/FlyingNote.h"

#include <cmath>

#include "core/VelmoraPoolManager.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace velmora {

void FlyingNote::OnEnable() {
    if (!variations.empty()) ShowVariation(engine::Random::Range(0, static_cast<int32_t>(variations.size())));
    lifeTime = 0.0f;
}

void FlyingNote::Init(const engine::Color& color, int32_t spriteIndex) {
    if (sr) sr->SetColor(color);
    if (outlineSr) outlineSr->SetColor(engine::Color::White());
    if (spriteIndex != -1 && spriteIndex >= 0 && spriteIndex < static_cast<int32_t>(variations.size())) {
        ShowVariation(spriteIndex);
    }
}

void FlyingNote::ShowVariation(int32_t index) {
    const auto i = static_cast<size_t>(index);
    if (sr && i < variations.size()) sr->SetSprite(variations[i]);
    if (outlineSr && i < outlineVariations.size()) outlineSr->SetSprite(outlineVariations[i]);
}

void FlyingNote::Update() {
    const float dt = engine::Time::DeltaTime();
    engine::Transform* t = GetTransform();
    t->SetLocalPosition(t->LocalPosition() + engine::Vector3(dt * 5.0f * std::sin(lifeTime * 5.0f), dt * 40.0f, 0.0f));
    lifeTime += dt;
    if (lifeTime > DISAPPEARANCE_BORDER) {
        // f runs from 0 to 1 over the last half second: at 1.25 s it is 0.5 and alpha is 0.75, at
        // 1.5 s alpha is 0.
        const float f = (lifeTime - DISAPPEARANCE_BORDER) * 2.0f;
        const float alpha = 1.0f - f * f;
        for (engine::SpriteRenderer* renderer : {sr, outlineSr}) {
            if (renderer) renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
        }
    }
    if (lifeTime > NOTE_LIFETIME) VelmoraPoolManager::Return(GetGameObject());
}

}  // namespace velmora
