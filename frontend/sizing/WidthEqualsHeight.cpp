/*
 * Makes an element square from a height, on enabling and once more 0.025 s later.
 */
#include "frontend/sizing/WidthEqualsHeight.h"

#include "frontend/LayoutRuns.h"

namespace velmora {

void WidthEqualsHeight::Later() {
    engine::RectTransform* own = OwnRect(*this);
    if (!own) return;
    using Axis = engine::RectTransform::Axis;
    if (const engine::RectTransform* target = TargetHeight.Get()) {
        // Held in a local, so both axes get the same value.
        const float height = target->Size().y;
        own->SetSizeWithCurrentAnchors(Axis::Vertical, height);
        own->SetSizeWithCurrentAnchors(Axis::Horizontal, height);
    } else {
        // Without a target only the width changes: 120 by 80 becomes 80 by 80.
        own->SetSizeWithCurrentAnchors(Axis::Horizontal, own->Size().y);
    }
}

void WidthEqualsHeight::OnEnable() {
    Later();
    RunAfterRealtimeDelays(*this, {0.025f}, [this] { Later(); });
}

}  // namespace velmora
