/*
 * Copies the target's position through a handle; once the target is gone, the object stays put.
 */
#include "seamap/display/ObjectFollower.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace velmora {

void ObjectFollower::Init(engine::GameObject* newTarget) {
    target = newTarget;
    // Snaps at once instead of waiting for the next LateUpdate.
    LateUpdate();
}

void ObjectFollower::LateUpdate() {
    if (engine::GameObject* followed = target.Get()) GetTransform()->SetPosition(followed->GetTransform()->Position());
}

}  // namespace velmora
