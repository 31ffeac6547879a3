#pragma once
// Scales its interface element by the factors prepared for the device mode.
#include "engine/math/Vector2.h"
#include "frontend/mobile/DeviceModeComponent.h"

namespace velmora {

class ScaleByDevice : public DeviceModeComponent {
public:
    ScaleByDevice() : DeviceModeComponent({0.025f}) {}
    void Resize() override;

    engine::Vector2 Mobile{1.f, 1.f};
    engine::Vector2 Tablet{1.f, 1.f};
    engine::Vector2 Desktop{1.f, 1.f};
};

}  // namespace velmora
