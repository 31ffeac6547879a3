/*
 * Scales the element by the picked x and y factors, holding z at 1; a null pick leaves the scale
 * as it was.
 */
#include "frontend/mobile/ScaleByDevice.h"

#include "engine/ui/RectTransform.h"
#include "frontend/LayoutRuns.h"
#include "frontend/mobile/PaddingAdapterManager.h"

namespace velmora {

void ScaleByDevice::Resize() {
    const engine::Vector2* scale = PaddingAdapterManager::Pick(Mobile, Tablet, Desktop);
    engine::RectTransform* rect = OwnRect(*this);
    if (scale && rect) rect->SetLocalScale({scale->x, scale->y, 1.f});
}

}  // namespace velmora
