#include "ui/animation/ParticleResetter.h"

#include "core/VelmoraPoolManager.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/time/Time.h"

namespace velmora {

void ParticleResetter::OnEnable() {
    if (!activeSystem) activeSystem = GetComponent<engine::ParticleEmitter>();
    // Our emitters have no run length of their own: the effect lasts as long as its longest-lived
    // particle.
    maxLifeTime = activeSystem ? activeSystem->GetSettings().lifetimeMax : 0.0f;
    currentLifeTime = 0.0f;
    if (activeSystem) {
        activeSystem->Clear();
        activeSystem->Play();
    }
}

void ParticleResetter::Update() {
    currentLifeTime += engine::Time::DeltaTime();
    if (currentLifeTime >= maxLifeTime) VelmoraPoolManager::Return(GetGameObject());
}

}  // namespace velmora
