#pragma once
// Tweens of one coordinate of a scene object's world position (the camera gliding along the
// island, a new building rising), targeting the transform so they can be found and stopped.
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace velmora {

class TransformTween {
public:
    static engine::Tween MoveX(engine::Transform* transform, float x, float seconds);
    static engine::Tween MoveY(engine::Transform* transform, float y, float seconds);
};

}  // namespace velmora
