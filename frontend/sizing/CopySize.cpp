/*
 * Gives this element its target's size on enabling, 0.025 s later and at Start, to catch a target
 * whose layout settles a little late.
 */
#include "frontend/sizing/CopySize.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "frontend/LayoutRuns.h"

namespace velmora {

void CopySize::Resize() {
    const engine::RectTransform* target = TargetDimension.Get();
    if (!target) {
        engine::Log::Warning(std::string(NO_TARGET_WARNING) + GetGameObject()->Name());
        return;
    }
    engine::RectTransform* own = OwnRect(*this);
    if (!own) return;
    const engine::Vector2 size = target->Size();
    // Equal sizes end the call before any write, so the repeated passes do not resize needlessly.
    if (SizesEqual(size, own->Size())) return;
    // Each call sets a single axis, so it takes two to copy the whole size.
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
}

void CopySize::OnEnable() {
    Resize();
    RunAfterRealtimeDelays(*this, {0.025f}, [this] { Resize(); });
}

void CopySize::Start() { Resize(); }

}  // namespace velmora
