/*
 * Sets the local y once in Awake and keeps x and z; a reference height of 270 gives 45 - 135 =
 * -90.
 */
#include "ui/animation/Lowbackground.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace velmora {

void Lowbackground::Awake() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || !camera->GetReference()) return;
    engine::Transform* t = GetTransform();
    const engine::Vector3 p = t->LocalPosition();
    t->SetLocalPosition({p.x, HeightFor(camera->GetReference()->height), p.z});
}

}  // namespace velmora
