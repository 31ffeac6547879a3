#pragma once
// Pulses an interface image toward its flat one-colour look (a flashing "tap me" highlight).
// Each image carries its own one-colour strength, so nothing is shared that another image could
// pick up; `materialApplied` marks that this image is now driven by the changer.
#include "ui/animation/Pulser.h"

namespace engine {
class Image;
}

namespace velmora {

class ColorStrengthChanger : public Pulser {
public:
    engine::Image* target = nullptr;
    float strengthMin = 0.0f;
    float strengthDiff = 0.0f;
    bool materialApplied = false;

protected:
    void OnEnable() override;
    void Apply(float p) override;
};

}  // namespace velmora
