/*
 * Moves its object left at 50 units a second; past x -580 it starts again at x 650, y 0.
 */
#include "island/displays/CutsceneClouds.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace velmora {

void CutsceneClouds::Update() {
    engine::Vector3 p = GetTransform()->LocalPosition();
    p.x -= SPEED * engine::Time::DeltaTime();
    if (p.x < LEFT_EDGE) p = {RESTART_X, 0.0f, 0.0f};
    GetTransform()->SetLocalPosition(p);
}

}  // namespace velmora
