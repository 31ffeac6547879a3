/*
 * Eases the object's scale from a multiple of its base back to the base, one ping at a time.
 */
#include "ui/effects/ScalePing.h"

#include <algorithm>

#include "core/Util.h"
#include "engine/time/Time.h"

namespace velmora {

void ScalePing::Awake() { baseScale = GetTransform()->LocalScale(); }

void ScalePing::Ping(float time, float startScale) {
    if (pinging) GetTransform()->SetLocalScale(baseScale);
    // Read again on each ping, so a scale set by other code since the last one becomes the new
    // base.
    baseScale = GetTransform()->LocalScale();
    pingTime = time;
    startingScale = startScale;
    t = 0.f;
    pinging = true;
}

void ScalePing::Update() {
    if (!pinging) return;
    t += engine::Time::DeltaTime();
    if (t > pingTime) {
        GetTransform()->SetLocalScale(baseScale);
        pinging = false;
        return;
    }
    // With startingScale 1.5 the factor runs from 1.5 at s = 0 to 1 at s = 1. The check on
    // pingTime avoids dividing by zero.
    const float s = Util::SmoothStep01(pingTime > 0.f ? std::clamp(t / pingTime, 0.f, 1.f) : 1.f);
    GetTransform()->SetLocalScale(baseScale * (s + startingScale * (1.f - s)));
}

}  // namespace velmora
