/*
 * Replaces the camera's reference resolution with the picked size, looking for a camera on its own
 * object first if none was set.
 */
#include "frontend/mobile/PixelCameraReferenceByDevice.h"

#include <cmath>

#include "frontend/mobile/PaddingAdapterManager.h"

namespace velmora {

void PixelCameraReferenceByDevice::BeforeRun() {
    if (!PixelCamera) PixelCamera = GetComponent<engine::Camera>();
}

void PixelCameraReferenceByDevice::Resize() {
    const engine::Vector2* size = PaddingAdapterManager::Pick(Mobile, Tablet, Desktop);
    engine::Camera* camera = PixelCamera.Get();
    if (!size || !camera || !camera->GetReference()) return;
    // The present settings are read first so that pixelsPerUnit and integerScale can be handed
    // back unchanged; a picked width of 480.7 becomes 480.
    const engine::Camera::Reference reference = *camera->GetReference();
    camera->SetReferenceResolution(static_cast<int>(std::floor(size->x)), static_cast<int>(std::floor(size->y)),
                                   reference.pixelsPerUnit, reference.integerScale);
}

}  // namespace velmora
