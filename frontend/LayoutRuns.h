#pragma once
// What the layout-fitting components share: the interface layout settles over the first frames
// after a screen is enabled, so they run again after short spans of real time; and two sizes
// or scales that differ only by rounding noise count as equal, so nothing is rewritten for it.
#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/time/RoutineHandle.h"

namespace engine {
class RectTransform;
}

namespace velmora {

// Runs `run` once each of the delays (seconds of real time from now, ascending) has passed, as
// a routine of `owner`, so it stops with the owner's object.
engine::RoutineHandle RunAfterRealtimeDelays(engine::Component& owner, std::vector<float> delays,
                                             std::function<void()> run);

// The component's own interface rectangle; nullptr on a plain object.
engine::RectTransform* OwnRect(const engine::Component& component);

// The sum of the squared differences is below 1e-10.
bool SizesEqual(engine::Vector2 a, engine::Vector2 b);
bool ScaleIsOne(engine::Vector3 scale);

}  // namespace velmora
