#pragma once
// Gives the pixel-perfect camera the reference resolution prepared for the device mode, so the
// world's art keeps whole-pixel steps on phones and tablets alike.
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "frontend/mobile/DeviceModeComponent.h"

namespace velmora {

class PixelCameraReferenceByDevice : public DeviceModeComponent {
public:
    PixelCameraReferenceByDevice() : DeviceModeComponent({0.025f}) {}
    // Each value rounded down to whole pixels; the camera keeps its art scale. A camera that
    // is not pixel-perfect (no reference resolution) is left alone.
    void Resize() override;

    engine::Vector2 Mobile{480.f, 270.f};
    engine::Vector2 Tablet{480.f, 270.f};
    engine::Vector2 Desktop{480.f, 270.f};
    // Found on the same object when not set.
    engine::Handle<engine::Camera> PixelCamera;

protected:
    void BeforeRun() override;
};

}  // namespace velmora
