#pragma once
// Shared clock of the pulsing effects: restarts when enabled, and gives |sin(t x speed)| each
// frame for the effect to apply.
#include "engine/scene/Component.h"

namespace velmora {

class Pulser : public engine::Component {
public:
    float speedMultiplier = 1.0f;
    float t = 0.0f;

protected:
    void OnEnable() override { t = 0.0f; }
    void Update() override;
    // p runs 0..1..0 twice per period of sin.
    virtual void Apply(float p) = 0;
};

}  // namespace velmora
