#pragma once
// Pulses an interface image's alpha between alphaMin and alphaMin + alphaDiff (glowing hints).
#include "ui/animation/Pulser.h"

namespace engine {
class Image;
}

namespace velmora {

class AlphaChanger : public Pulser {
public:
    engine::Image* target = nullptr;
    float alphaMin = 0.0f;
    float alphaDiff = 0.0f;

protected:
    void Apply(float p) override;
};

}  // namespace velmora
