#pragma once
// A coin sprite in the world that rises and fades, then goes back to the pool.
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace velmora {

class FlyUpCoinParticle : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;

    engine::SpriteRenderer* sr = nullptr;
    float flyUpTime = 1.f;
    float ySpeed = 1.f;
    float lifeTime = 0.f;
};

}  // namespace velmora
