/*
 * Adds the frame time to t, then passes the rectified sine to Apply.
 */
#include "ui/animation/Pulser.h"

#include <cmath>

#include "engine/time/Time.h"

namespace velmora {

void Pulser::Update() {
    t += engine::Time::DeltaTime();
    Apply(std::fabs(std::sin(t * speedMultiplier)));
}

}  // namespace velmora
