/*
 * Records the base sizes of the listed elements on the first Resize, then sets each to its base
 * times the target's width over ReferenceWidth. Resize is tried on enabling, a short real-time
 * delay later and in the frame after Start, since the target may get its width late; the resized
 * flag lets just one of these scale. Disabling writes the base sizes back.
 */
#include "frontend/mobile/SetSizeByRatioOfGivenWidth.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "frontend/LayoutRuns.h"

namespace velmora {

namespace {

void Record(std::vector<SetSizeByRatioOfGivenWidth::RecordedSize>& into,
            const std::vector<engine::Handle<engine::RectTransform>>& elements, int axis) {
    for (const auto& handle : elements) {
        engine::RectTransform* element = handle.Get();
        if (!element) continue;
        const bool known = std::any_of(into.begin(), into.end(), [&](const auto& r) { return r.element == element; });
        if (!known) into.push_back({handle, axis == 0 ? element->Size().x : element->Size().y});
    }
}

}  // namespace

void SetSizeByRatioOfGivenWidth::InitDic() {
    Record(baseWidth, WidthFollowRatio, 0);
    Record(baseHeight, HeightFollowRatio, 1);
    dicInited = true;
}

void SetSizeByRatioOfGivenWidth::ApplyFactor(float factor) {
    using Axis = engine::RectTransform::Axis;
    for (const RecordedSize& r : baseWidth) {
        if (engine::RectTransform* element = r.element.Get()) element->SetSizeWithCurrentAnchors(Axis::Horizontal, r.size * factor);
    }
    for (const RecordedSize& r : baseHeight) {
        if (engine::RectTransform* element = r.element.Get()) element->SetSizeWithCurrentAnchors(Axis::Vertical, r.size * factor);
    }
}

void SetSizeByRatioOfGivenWidth::Resize() {
    // Recorded before the first scaling and not again, so enabling the component a second time
    // cannot take scaled sizes as the base.
    if (!dicInited) InitDic();
    engine::RectTransform* target = TargetRT.Get();
    if (!target) {
        engine::Log::Warning(std::string(RESIZE_WARNING) + GetGameObject()->Name());
        return;
    }
    const float width = target->Size().x;
    // A target without width has not been laid out yet: scaling by it would shrink every element
    // to nothing and, being marked done, keep them so; a later run gets the real width.
    if (width == 0.f) return;
    // A target exactly at the reference width needs no scaling and leaves resized false, so a
    // later run can still act if the width changes.
    if (widthRatio == 0.f || width == widthRatio * ReferenceWidth || resized) return;
    // With a target 96 wide and a reference of 64 the ratio is 1.5, and an element recorded at 40
    // becomes 60.
    widthRatio = width / ReferenceWidth;
    ApplyFactor(widthRatio);
    resized = true;
}

void SetSizeByRatioOfGivenWidth::UndoResize() {
    if (!TargetRT) {
        engine::Log::Warning(std::string(UNDO_WARNING) + GetGameObject()->Name());
    } else if (widthRatio != 1.f && resized) {
        ApplyFactor(1.f);
    }
    resized = false;
}

void SetSizeByRatioOfGivenWidth::OnEnable() {
    // Back to 1 because UndoResize leaves the old ratio: at 1.5, an unchanged width of 96 would
    // equal 1.5 * 64 and Resize would return without scaling.
    widthRatio = 1.f;
    Resize();
    RunAfterRealtimeDelays(*this, {0.025f}, [this] { Resize(); });
}

void SetSizeByRatioOfGivenWidth::OnDisable() { UndoResize(); }

void SetSizeByRatioOfGivenWidth::Start() { StartRoutine(ResizeNextFrame(this)); }

engine::Routine SetSizeByRatioOfGivenWidth::ResizeNextFrame(SetSizeByRatioOfGivenWidth* self) {
    co_await engine::NextFrame{};
    self->Resize();
}

}  // namespace velmora
