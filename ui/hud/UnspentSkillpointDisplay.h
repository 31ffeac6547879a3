#pragma once
// The marker of unspent skill points on the skills button: shows the number, or vanishes (scale
// 0) when nothing is left to spend.
#include "core/ObserverEngine.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class Captain;

class UnspentSkillpointDisplay : public engine::Component, public ObserverEngine::ObserverListener {
public:
    void Awake() override;
    void Start() override;
    void Receive(const ObserverEngine::ObserverMessage& message) override;
    void Refresh();

    engine::Label* displayText = nullptr;
    Captain* captain = nullptr;
};

}  // namespace velmora
