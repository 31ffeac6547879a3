/*
 * Bobs the turtle by adding a small sine-shaped step to its local height each frame.
 */
#include "island/displays/WisemenTurtleDisplay.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace velmora {

void WisemenTurtleDisplay::Update() {
    const float dt = engine::Time::DeltaTime();
    t += dt;
    engine::Vector3 p = GetTransform()->LocalPosition();
    // The steps add up to about 2 * (1 - cos t): from its starting height to 4 units above and
    // back in some 6.3 seconds.
    p.y += dt * 2.0f * std::sin(t);
    GetTransform()->SetLocalPosition(p);
}

}  // namespace velmora
