#pragma once
// The sail-confirm button shows the special sails' picture while the player's ship carries
// working special sails, and the plain one otherwise.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace velmora {

class ConfirmButtonIfSpecialSail : public engine::Component {
public:
    engine::Handle<engine::GameObject> NormalSail;
    engine::Handle<engine::GameObject> SpecialSail;

protected:
    void OnEnable() override;
};

}  // namespace velmora
