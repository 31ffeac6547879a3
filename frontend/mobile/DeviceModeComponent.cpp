/*
 * Lets the subclass prepare, applies its value at once, then schedules the delayed reruns.
 */
#include "frontend/mobile/DeviceModeComponent.h"

#include "frontend/LayoutRuns.h"

namespace velmora {

void DeviceModeComponent::OnEnable() {
    BeforeRun();
    Resize();
    RunAfterRealtimeDelays(*this, rerunDelays_, [this] { Resize(); });
}

}  // namespace velmora
