/*
 * Writes the picked position to the element on enabling and on each delayed rerun; a null pick
 * leaves the element where it is.
 */
#include "frontend/mobile/AnchoredPositionByDevice.h"

#include "engine/ui/RectTransform.h"
#include "frontend/LayoutRuns.h"
#include "frontend/mobile/PaddingAdapterManager.h"

namespace velmora {

void AnchoredPositionByDevice::Resize() {
    const engine::Vector2* position = PaddingAdapterManager::Pick(Mobile, Tablet, Desktop);
    engine::RectTransform* rect = OwnRect(*this);
    if (position && rect) rect->SetAnchoredPosition(*position);
}

}  // namespace velmora
