/*
 * Picks one length from the target's size, or from the element's own when there is no target, and
 * writes it to both axes times their ratios. Enabling does this at once and again 0.025 s later.
 */
#include "frontend/sizing/SquareFromDimension.h"

#include <algorithm>
#include <optional>

#include "frontend/LayoutRuns.h"

namespace velmora {

void SquareFromDimension::Resize() {
    engine::RectTransform* own = OwnRect(*this);
    if (!own) return;
    const engine::RectTransform* source = TargetDimension.Get();
    // The size is copied before either axis is written, so without a target the first write cannot
    // alter the base of the second.
    const engine::Vector2 size = (source ? source : own)->Size();
    std::optional<float> base;
    switch (CurrentMode()) {
        case SquareFromMode::Larger:
            base = std::max(size.x, size.y);
            break;
        case SquareFromMode::Smaller:
            base = std::min(size.x, size.y);
            break;
        case SquareFromMode::Width:
            base = size.x;
            break;
        case SquareFromMode::Height:
            base = size.y;
            break;
    }
    if (!base) return;
    // A 300 by 200 source with Smaller, HeightRatio 1 and WidthRatio 1.5 has a base of 200 and
    // ends up 200 high and 300 wide.
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, *base * HeightRatio);
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, *base * WidthRatio);
}

void SquareFromDimension::OnEnable() {
    Resize();
    RunAfterRealtimeDelays(*this, {0.025f}, [this] { Resize(); });
}

}  // namespace velmora
