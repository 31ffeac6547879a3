/*
 * Lifts a pooled object in its parent's space while fading it, then returns it to the pool.
 */
#include "ui/effects/FlyUpCoinParticle.h"

#include "core/VelmoraPoolManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace velmora {

void FlyUpCoinParticle::OnEnable() {
    lifeTime = 0.f;
    if (!sr) sr = GetGameObject()->GetComponent<engine::SpriteRenderer>();
    if (sr) sr->SetColor(engine::Color::White());
}

void FlyUpCoinParticle::Update() {
    const float dt = engine::Time::DeltaTime();
    lifeTime += dt;
    engine::Vector3 p = GetTransform()->LocalPosition();
    GetTransform()->SetLocalPosition({p.x, p.y + ySpeed * dt, p.z});
    if (lifeTime > flyUpTime) {
        VelmoraPoolManager::Return(GetGameObject());
        return;
    }
    // Fades slowly at first: alpha is 0.75 at 0.5 s and reaches 0 at 1 s, whatever flyUpTime is.
    if (sr) sr->SetColor(engine::Color::White().WithAlpha(1.f - lifeTime * lifeTime));
}

}  // namespace velmora
