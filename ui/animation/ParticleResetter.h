#pragma once
// A pooled particle effect that starts fresh each time it is taken from the pool and goes back
// once its particles have had their time.
#include "engine/scene/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace velmora {

class ParticleResetter : public engine::Component {
public:
    engine::ParticleEmitter* activeSystem = nullptr;
    float maxLifeTime = 0.0f;
    float currentLifeTime = 0.0f;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace velmora
