#pragma once
// Sets its interface element's lower-left and upper-right offsets to those prepared for the
// device mode.
#include "engine/math/Vector2.h"
#include "frontend/mobile/DeviceModeComponent.h"

namespace velmora {

class OffsetByDevice : public DeviceModeComponent {
public:
    static constexpr const char* NO_MANAGER_WARNING = "OffsetByDevice.Resize - PaddingAdapterManager not set yet";

    OffsetByDevice() : DeviceModeComponent({0.025f}) {}
    void Resize() override;

    engine::Vector2 MobileMin{0.f, 0.f};
    engine::Vector2 MobileMax{0.f, 0.f};
    engine::Vector2 TabletMin{0.f, 0.f};
    engine::Vector2 TabletMax{0.f, 0.f};
    engine::Vector2 DesktopMin{0.f, 0.f};
    engine::Vector2 DesktopMax{0.f, 0.f};
};

}  // namespace velmora
