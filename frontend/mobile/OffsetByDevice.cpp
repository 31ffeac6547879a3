/*
 * Writes both corner offsets of the element for the current mode, or neither when a value or the
 * rectangle is lacking.
 */
#include "frontend/mobile/OffsetByDevice.h"

#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "frontend/LayoutRuns.h"
#include "frontend/mobile/PaddingAdapterManager.h"

namespace velmora {

void OffsetByDevice::Resize() {
    // Only a missing manager is logged; one that has no mode yet gives null picks and ends
    // silently below.
    if (!PaddingAdapterManager::Instance()) {
        engine::Log::Warning(NO_MANAGER_WARNING);
        return;
    }
    const engine::Vector2* min = PaddingAdapterManager::Pick(MobileMin, TabletMin, DesktopMin);
    const engine::Vector2* max = PaddingAdapterManager::Pick(MobileMax, TabletMax, DesktopMax);
    engine::RectTransform* rect = OwnRect(*this);
    if (!min || !max || !rect) return;
    rect->SetOffsetMin(*min);
    rect->SetOffsetMax(*max);
}

}  // namespace velmora
