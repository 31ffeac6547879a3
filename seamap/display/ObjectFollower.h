#pragma once
// Keeps its object on another's world position each frame while that one exists (quest stars
// over moving islands, the ship's pointers).
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace velmora {

class ObjectFollower : public engine::Component {
public:
    void Init(engine::GameObject* newTarget);

    engine::Handle<engine::GameObject> target;

protected:
    void LateUpdate() override;
};

}  // namespace velmora
