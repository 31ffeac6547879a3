/*
 * Circles the object around the position it has in its first Update. That frame also fixes the
 * start phase, from the group's entry or a random draw. Each frame writes base, circle and extra
 * offset as one sum, so the drift goes on while AdjustBasePosBy eases the offset.
 */
#include "ui/animation/SamePositionRandomFloat.h"

#include <cmath>

#include "engine/platform/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace velmora {

void SamePositionRandomFloat::Update() {
    if (!set) {
        auto group = UNIVERSAL_T.find(groupIndex);
        if (groupIndex != -1 && group != UNIVERSAL_T.end()) {
            t = group->second;
        } else {
            t = engine::Random::Range(0.0f, 100.0f);
            if (groupIndex != -1) UNIVERSAL_T[groupIndex] = t;
        }
        basePos = GetTransform()->LocalPosition();
        set = true;
    }
    t += engine::Time::DeltaTime() * speedMultiplier;
    float ox = maxX * std::sin(t);
    float oy = maxY * std::cos(t);
    // Truncation goes towards zero, so an amplitude below 1 gives no movement on that axis.
    if (wholeNumbersOnly) {
        ox = std::trunc(ox);
        oy = std::trunc(oy);
    }
    GetTransform()->SetLocalPosition(basePos + engine::Vector3(ox, oy, 0.0f) + extraPos);
}

void SamePositionRandomFloat::AdjustBasePosBy(float dx, float dy, float time) {
    if (!set) return;
    // A running shift is finished first, so two tweens don't write extraPos at once.
    engine::TweenManager::Complete(this);
    engine::TweenManager::To([this] { return extraPos; }, [this](const engine::Vector3& v) { extraPos = v; },
                             engine::Vector3(dx, dy, 0.0f), time)
        .SetTarget(this)
        .SetLifetime(Lifetime());
}

}  // namespace velmora
