#pragma once
// The old lighthouse: a stump at first, one storey more for every paid building step, lit at
// the fifth. It shows the lighthouse goal's progress and watches the goal's news.
#include <cstdint>
#include <vector>

#include "core/ObserverEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace velmora {

class BasicAnimation;

class OldTower : public engine::Component, public ObserverEngine::ObserverListener {
public:
    // Shows progress lvl: with play, the building step to it when there is one for it.
    void Refresh(int32_t lvl, bool playAnimation);
    void Receive(const ObserverEngine::ObserverMessage& message) override;

    std::vector<engine::SpritePtr> upgradeLevels;
    engine::SpriteRenderer* sr = nullptr;
    // Entry n - 1 shows the step to progress n.
    std::vector<BasicAnimation*> upgradeAnimations;

protected:
    void Awake() override;
};

}  // namespace velmora
