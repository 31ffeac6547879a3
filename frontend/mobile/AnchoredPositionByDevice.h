#pragma once
// Places its interface element at the anchored position prepared for the device mode.
#include "engine/math/Vector2.h"
#include "frontend/mobile/DeviceModeComponent.h"

namespace velmora {

class AnchoredPositionByDevice : public DeviceModeComponent {
public:
    AnchoredPositionByDevice() : DeviceModeComponent({0.025f, 0.05f}) {}
    void Resize() override;

    engine::Vector2 Mobile{0.f, 0.f};
    engine::Vector2 Tablet{0.f, 0.f};
    engine::Vector2 Desktop{0.f, 0.f};
};

}  // namespace velmora
