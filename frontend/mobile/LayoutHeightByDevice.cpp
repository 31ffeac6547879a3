/*
 * Applies the prepared height on enabling, with no delayed rerun because its delay list is empty;
 * a null pick then leaves the element's height unchanged.
 */
#include "frontend/mobile/LayoutHeightByDevice.h"

#include "frontend/mobile/PaddingAdapterManager.h"

namespace velmora {

void LayoutHeightByDevice::BeforeRun() {
    if (!LayoutElement) LayoutElement = GetComponent<engine::LayoutElement>();
}

void LayoutHeightByDevice::SetLayoutHeight() {
    const float* height = PaddingAdapterManager::Pick(MobileHeight, TabletHeight, DesktopHeight);
    if (height && LayoutElement) LayoutElement->SetPreferredHeight(*height);
}

}  // namespace velmora
