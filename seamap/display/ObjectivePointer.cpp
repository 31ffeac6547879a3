/*
 * Each update turns the arrow towards its target, measures the distance in map units and derives
 * the arrow's scale from it. Once the target is gone, the last angle and scale remain.
 */
#include "seamap/display/ObjectivePointer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace velmora {

void ObjectivePointer::Init(engine::GameObject* newTarget, bool showTip, float scale, float minDist) {
    target = newTarget;
    baseScale = scale;
    GetTransform()->SetLocalScale({scale, scale, 1.f});
    MIN_DISTANCE = minDist;
    if (returnHint) returnHint->SetActive(showTip);
}

float ObjectivePointer::ScaleAt(float distance, float scale, float minDistance) {
    // The second test also keeps a zero minDistance out of the division below.
    if (distance >= minDistance || minDistance <= 0.f) return scale;
    // Smoothstep easing: with minDistance 500, a distance of 400 gives t = 0.5 and half the scale.
    const float t = std::clamp((distance - 150.f) / minDistance, 0.f, 1.f);
    return scale * (3.f * t * t - 2.f * t * t * t);
}

void ObjectivePointer::Update() {
    engine::GameObject* goal = target.Get();
    if (!goal) return;
    engine::Transform* own = GetTransform();
    const engine::Vector3 from = own->Position();
    const engine::Vector3 to = goal->GetTransform()->Position();
    // The world here is screen pixels; distances are measured in the map's own units.
    const engine::Vector3 lossy = own->Parent() ? own->Parent()->LossyScale() : engine::Vector3::One();
    // Under a parent scaled by 2, 600 pixels count as 300 units. A scale near zero is replaced by
    // 1 to avoid dividing by it.
    const float unit = std::fabs(lossy.x) > 0.0001f ? std::fabs(lossy.x) : 1.f;
    const float degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.f / std::numbers::pi_v<float>;
    // atan2 counts from the right-hand axis, so a target straight above gives 90 and leaves the
    // arrow unrotated.
    own->SetRotation(degrees - 90.f);
    if (returnHint) returnHint->GetTransform()->SetRotation(0.f);
    objectiveDist = std::hypot(to.x - from.x, to.y - from.y) / unit;
    const float s = ScaleAt(objectiveDist, baseScale, MIN_DISTANCE);
    own->SetLocalScale({s, s, 1.f});
}

}  // namespace velmora
