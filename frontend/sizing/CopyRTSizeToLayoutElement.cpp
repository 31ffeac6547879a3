/*
 * Writes a target rectangle's size into a layout element. Enabling does this at once and again
 * after each settle delay, and Start adds a pass one frame later, because the target's size may
 * still change while the layout settles. Every pass goes through Resize, which reads the target
 * afresh.
 */
#include "frontend/sizing/CopyRTSizeToLayoutElement.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "frontend/LayoutRuns.h"

namespace velmora {

namespace {
const std::vector<float> kSettleDelays{0.025f, 0.05f, 0.075f, 1.f};
}  // namespace

void CopyRTSizeToLayoutElement::FindLayoutElement() {
    if (!LayoutElement) LayoutElement = GetComponent<engine::LayoutElement>();
}

void CopyRTSizeToLayoutElement::Resize() {
    const engine::RectTransform* target = TargetDimension.Get();
    if (!target) {
        engine::Log::Warning(std::string(NO_TARGET_WARNING) + GetGameObject()->Name());
        return;
    }
    const engine::RectTransform* own = OwnRect(*this);
    const engine::Vector2 size = target->Size();
    // The comparison is with this object's own rectangle, not with the values the element holds.
    // Without an own rectangle the test is skipped.
    if (own && SizesEqual(size, own->Size())) return;
    // Enabling comes before the start, where the element is normally found.
    FindLayoutElement();
    engine::LayoutElement* element = LayoutElement.Get();
    if (!element) return;
    float offset = 0.f;
    // With a target at x = -40 and NegativeOffset set, the offset is 40, so a target width of 200
    // is written as 240.
    if (AddXOffset) offset = NegativeOffset ? -target->AnchoredPosition().x : target->AnchoredPosition().x;
    if (MinWidth) element->SetMinWidth(size.x + offset);
    if (PrefWidth) element->SetPreferredWidth(size.x + offset);
    if (MinHeight) element->SetMinHeight(size.y + offset);
    if (PrefHeight) element->SetPreferredHeight(size.y + offset);
}

void CopyRTSizeToLayoutElement::SeveralResize() {
    Resize();
    RunAfterRealtimeDelays(*this, kSettleDelays, [this] { Resize(); });
}

void CopyRTSizeToLayoutElement::OnEnable() { SeveralResize(); }

void CopyRTSizeToLayoutElement::Start() {
    FindLayoutElement();
    StartRoutine(ResizeNextFrame(this));
}

// The component comes in as a plain pointer and is used after the wait, so the routine relies on
// it living until the next frame.
engine::Routine CopyRTSizeToLayoutElement::ResizeNextFrame(CopyRTSizeToLayoutElement* self) {
    co_await engine::NextFrame{};
    self->Resize();
}

}  // namespace velmora
