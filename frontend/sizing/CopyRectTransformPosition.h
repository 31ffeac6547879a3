#pragma once
// Keeps an element on top of another one every frame, wherever that one moves.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace velmora {

class CopyRectTransformPosition : public engine::Component {
public:
    engine::Handle<engine::Transform> Target;

protected:
    void Update() override;
};

}  // namespace velmora
