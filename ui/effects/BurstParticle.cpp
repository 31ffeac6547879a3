/*
 * Advances a particle's position, velocity and age each frame, then fades it and returns it to the
 * pool. Init has to run on each reuse, since it resets the clock, colour and position that the
 * last flight left behind.
 */
#include "ui/effects/BurstParticle.h"

#include "core/VelmoraPoolManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

void BurstParticle::Awake() {
    if (!image) image = GetGameObject()->GetComponent<engine::Image>();
}

void BurstParticle::Init(const ParticleSettings& settings) {
    dx = settings.dx;
    dy = settings.dy;
    gravityX = settings.gravityX;
    gravityY = settings.gravityY;
    fadeStartTime = settings.fadeStartTime;
    lifetime = settings.lifetime;
    scale = settings.scale;
    GetTransform()->SetLocalScale({scale, scale, 0.f});
    t = 0.f;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform())) rect->SetAnchoredPosition({0.f, 0.f});
    if (image) image->SetColor(settings.color);
}

void BurstParticle::SetColor(const engine::Color& color) {
    if (image) image->SetColor(color);
}

void BurstParticle::SetFade(float fade) {
    if (image) image->SetAlpha(fade);
}

void BurstParticle::Update() {
    const float dt = engine::Time::DeltaTime();
    engine::Vector3 p = GetTransform()->LocalPosition();
    GetTransform()->SetLocalPosition({p.x + dx * dt, p.y + dy * dt, p.z});
    dy -= gravityY * dt;
    dx -= gravityX * dt;
    t += dt;
    // With a fade start of 0.4 and a lifetime of 0.6, the alpha at 0.5 is 0.5; the second test
    // prevents a division by zero when both times are equal.
    if (t >= fadeStartTime && lifetime > fadeStartTime) SetFade(1.f - (t - fadeStartTime) / (lifetime - fadeStartTime));
    if (t > lifetime) VelmoraPoolManager::Return(GetGameObject());
}

}  // namespace velmora
