/*
 * Works out a factor from the target's size and this element's, then sets the local scale to that
 * factor times the ratios. While a size is missing, Resize schedules itself again. A finished
 * scaling sets resized, which OnEnable reads to skip the work next time, and ResetScale clears it.
 */
#include "frontend/sizing/ScaleFromDimension.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "frontend/LayoutRuns.h"

namespace velmora {

namespace {

constexpr float kRetryDelay = 0.025f;
constexpr float kDelayedRetry = 0.05f;

}  // namespace

void ScaleFromDimension::Resize() {
    const engine::RectTransform* target = TargetDimension.Get();
    engine::RectTransform* own = OwnRect(*this);
    if (!target || !own) return;
    const engine::Vector2 t = target->Size();
    const engine::Vector2 o = own->Size();
    const engine::Vector3 scale = own->LocalScale();
    std::optional<float> factor;
    switch (CurrentMode()) {
        case SquareFromMode::Larger:
            // A 200 by 100 target and an element of 50 by 40 at scale 1 give 200 / 50 = 4. The
            // current scale is part of the divisor, so a second run at scale 4 would give 1;
            // RetryResize therefore resets the scale first.
            factor = std::max(t.x, t.y) / (t.x >= t.y ? o.x * scale.x : o.y * scale.y);
            break;
        case SquareFromMode::Smaller:
            // The same sizes give 100 / 40 = 2.5: the target's shorter side is y, so the element's
            // y is the divisor.
            factor = std::min(t.x, t.y) / (t.x >= t.y ? o.y * scale.y : o.x * scale.x);
            break;
        case SquareFromMode::Width:
            // Unlike in the two cases above, the current scale plays no part here.
            factor = t.x / o.x;
            break;
        case SquareFromMode::Height:
            factor = t.y / o.y;
            break;
    }
    // Empty only when the mode holds a value outside the four cases.
    if (!factor) return;
    // No size yet on the element (no factor) or on the target (a factor of 0, which would shrink
    // the element to nothing and mark it done): the layout has not settled, try again shortly.
    if (!std::isfinite(*factor) || *factor == 0.f) {
        RunAfterRealtimeDelays(*this, {kRetryDelay}, [this] { Resize(); });
        return;
    }
    const engine::Vector3 scaled{*factor * WidthRatio, *factor * HeightRatio, 1.f};
    own->SetLocalScale(scaled);
    // A scale that counts as 1 leaves resized as it was, so a first enabling that ends there is
    // computed again on the next.
    if (!ScaleIsOne(scaled)) resized = true;
}

void ScaleFromDimension::ResetScale() {
    resized = false;
    if (engine::RectTransform* own = OwnRect(*this)) own->SetLocalScale({1.f, 1.f, 1.f});
}

void ScaleFromDimension::RetryResize() {
    ResetScale();
    Resize();
}

void ScaleFromDimension::OnEnable() {
    if (!resized) Resize();
    if (DelayedRetry) {
        // Drops the scale just set, so the delayed pass measures from scale 1.
        ResetScale();
        RunAfterRealtimeDelays(*this, {kDelayedRetry}, [this] { Resize(); });
    }
}

}  // namespace velmora
