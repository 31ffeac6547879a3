#pragma once
// Gives a layout element the preferred height prepared for the device mode.
#include "engine/scene/Handle.h"
#include "engine/ui/LayoutElement.h"
#include "frontend/mobile/DeviceModeComponent.h"

namespace velmora {

class LayoutHeightByDevice : public DeviceModeComponent {
public:
    LayoutHeightByDevice() : DeviceModeComponent({}) {}
    void Resize() override { SetLayoutHeight(); }
    void SetLayoutHeight();

    // Found on the same object when not set.
    engine::Handle<engine::LayoutElement> LayoutElement;
    float MobileHeight = 800.f;
    float TabletHeight = 600.f;
    float DesktopHeight = 600.f;

protected:
    void BeforeRun() override;
};

}  // namespace velmora
