#pragma once
// A bridge between two drawn buildings. One laid while the player watches (after a new
// building) starts empty and is built plank by plank by its build animation.
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace velmora {

class BasicAnimation;

class Bridge : public engine::Component {
public:
    // Clears the picture and plays the build animation after the delay.
    void GradualAppear(float delay);

    BasicAnimation* buildAnimation = nullptr;
    engine::SpriteRenderer* sr = nullptr;

private:
    engine::Routine Appear(float delay);
};

}  // namespace velmora
