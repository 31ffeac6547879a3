/*
 * Slides a transform along one axis in world position by giving the tween manager a getter, a
 * setter and an end value, and returns the tween so that callers can go on configuring it.
 */
#include "island/TransformTween.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace velmora {

engine::Tween TransformTween::MoveX(engine::Transform* transform, float x, float seconds) {
    return engine::TweenManager::To<float>([transform] { return transform->Position().x; },
                                           [transform](const float& value) {
                                               // Read afresh on each step, so changes made to y and
                                               // z during the tween survive.
                                               engine::Vector3 p = transform->Position();
                                               p.x = value;
                                               transform->SetPosition(p);
                                           },
                                           x, seconds)
        .SetTarget(transform);
}

engine::Tween TransformTween::MoveY(engine::Transform* transform, float y, float seconds) {
    return engine::TweenManager::To<float>([transform] { return transform->Position().y; },
                                           [transform](const float& value) {
                                               // Keeps x and z current in the same way, which lets
                                               // MoveX and MoveY run on one transform together.
                                               engine::Vector3 p = transform->Position();
                                               p.y = value;
                                               transform->SetPosition(p);
                                           },
                                           y, seconds)
        .SetTarget(transform);
}

}  // namespace velmora
