#pragma once
// Breathes an object's scale between scaleMin and scaleMin + scaleDiff.
#include "ui/animation/Pulser.h"

namespace velmora {

class AutoScaler : public Pulser {
public:
    float scaleMin = 1.0f;
    float scaleDiff = 0.0f;

protected:
    void Apply(float p) override;
};

}  // namespace velmora
