/*
 * Turns the pulse p into one scale for all three axes.
 */
#include "ui/animation/AutoScaler.h"

#include "engine/scene/Transform.h"

namespace velmora {

void AutoScaler::Apply(float p) {
    const float s = scaleMin + scaleDiff * p;
    GetTransform()->SetLocalScale(engine::Vector3(s, s, s));
}

}  // namespace velmora
