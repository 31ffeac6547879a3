#pragma once
// The giant hands: broken stone until the player plays them their tune, then they rise and
// stand idle, humming with stored lightning.
#include "engine/scene/Component.h"

namespace velmora {

class BasicAnimation;

class GiantArms : public engine::Component {
public:
    static constexpr const char* RESTORED_FLAG = "HR";

    // The hands rise; once risen they stand idle.
    void Rebuild();
    void OnBuildingAnimationDone();

    BasicAnimation* idleAnimation = nullptr;
    BasicAnimation* buildingAnimation = nullptr;

protected:
    void Start() override;
};

}  // namespace velmora
