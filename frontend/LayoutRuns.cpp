/*
 * Runs an action at several real-time delays on one routine and compares sizes and scales with a
 * tolerance for rounding noise.
 */
#include "frontend/LayoutRuns.h"

#include <utility>

#include "engine/time/Routine.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

namespace {

// Compared with a squared length, so differences up to about 0.00001 count as equal without taking
// a root.
constexpr float kEqualSquaredDifference = 1e-10f;

engine::Routine DelayedRuns(std::vector<float> delays, std::function<void()> run) {
    float waited = 0.f;
    for (float delay : delays) {
        // The delays count from the start, so only the gap is waited: 0.1 and 0.3 wait 0.1 and
        // then 0.2 seconds. A descending list would give a negative wait.
        co_await engine::WaitForSecondsRealtime{delay - waited};
        waited = delay;
        run();
    }
}

}  // namespace

engine::RoutineHandle RunAfterRealtimeDelays(engine::Component& owner, std::vector<float> delays,
                                             std::function<void()> run) {
    if (delays.empty() || !run) return {};
    return owner.StartRoutine(DelayedRuns(std::move(delays), std::move(run)));
}

engine::RectTransform* OwnRect(const engine::Component& component) {
    return dynamic_cast<engine::RectTransform*>(component.GetTransform());
}

bool SizesEqual(engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < kEqualSquaredDifference;
}

bool ScaleIsOne(engine::Vector3 scale) {
    const float dx = scale.x - 1.f;
    const float dy = scale.y - 1.f;
    const float dz = scale.z - 1.f;
    return dx * dx + dy * dy + dz * dz < kEqualSquaredDifference;
}

}  // namespace velmora
