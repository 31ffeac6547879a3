/*
 * Moves the element to its target's position each Update; without a target it stays put.
 */
#include "frontend/sizing/CopyRectTransformPosition.h"

namespace velmora {

void CopyRectTransformPosition::Update() {
    const engine::Transform* target = Target.Get();
    if (target) GetTransform()->SetPosition(target->Position());
}

}  // namespace velmora
