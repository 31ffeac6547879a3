/*
 * Takes the element's position in StartStep as a base and computes each placement from it, not
 * from the current position, so repeated Apply calls do not add up.
 */
#include "frontend/mobile/PositionFromUnsafeScreen.h"

#include "engine/ui/RectTransform.h"
#include "frontend/LayoutRuns.h"

namespace velmora {

void PositionFromUnsafeScreen::StartStep() {
    if (const engine::RectTransform* rect = OwnRect(*this)) basePos = rect->AnchoredPosition();
}

void PositionFromUnsafeScreen::Apply(engine::RectTransform& rect, const ResolutionManager& manager) {
    const float sign = PositivePosition ? 1.f : -1.f;
    const float band = Band(manager, Side);
    engine::Vector2 position = rect.AnchoredPosition();
    // With a band of 40, a base y of -20 and an offset of 5, y becomes 25, or -55 when
    // PositivePosition is false; x stays as it is.
    if (IsVertical(Side)) {
        position.y = sign * band + basePos.y + Offset.y;
    } else {
        position.x = sign * band + basePos.x + Offset.x;
    }
    rect.SetAnchoredPosition(position);
}

}  // namespace velmora
