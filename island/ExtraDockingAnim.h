#pragma once
// The idle life of a docked ship that has one (the turtle ship's blinking eye): its idle
// animation and extra parts show once docked, and the eye blinks for 0.1 s at random moments at
// least 3 s apart.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace velmora {

class BasicAnimation;

class ExtraDockingAnim : public engine::Component {
public:
    static constexpr float BLINK_TIME = 0.1f;
    static constexpr float BLINK_REST = 3.0f;
    // Out of ten, the chance each frame after the rest that the eye opens.
    static constexpr int32_t BLINK_CHANCE = 2;

    // Shows the idle animation and every extra part.
    void SwitchOn();

    BasicAnimation* idleAnimation = nullptr;
    std::vector<engine::Handle<engine::GameObject>> extraObjects;
    engine::Handle<engine::GameObject> eye;
    float eyeTime = 0.0f;

protected:
    void Update() override;
};

}  // namespace velmora
