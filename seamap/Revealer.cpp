/*
 * Reads the circle's centre from the carrier's transform on every call, so the result follows the
 * ship without a stored copy.
 */
#include "seamap/Revealer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

engine::Vector2 Revealer::MapPosition() const {
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(GetTransform())) return rect->AnchoredPosition();
    const engine::Vector3 local = GetTransform()->LocalPosition();
    return {local.x, local.y};
}

}  // namespace velmora
