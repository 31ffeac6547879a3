/*
 * Writes a length worked out from the bands into the minimum and preferred sizes whose flags are
 * set, on the axis of Side. The rectangle itself is only read, once, in StartStep.
 */
#include "frontend/mobile/SizeFromUnsafeScreenLayoutElement.h"

#include "engine/ui/RectTransform.h"
#include "frontend/LayoutRuns.h"

namespace velmora {

void SizeFromUnsafeScreenLayoutElement::Prepare() {
    // A layout element assigned beforehand is kept.
    if (!LayoutElement) LayoutElement = GetComponent<engine::LayoutElement>();
}

void SizeFromUnsafeScreenLayoutElement::StartStep() {
    if (const engine::RectTransform* rect = OwnRect(*this)) baseSize_ = rect->Size();
}

void SizeFromUnsafeScreenLayoutElement::Apply(engine::RectTransform& rect, const ResolutionManager& manager) {
    engine::LayoutElement* element = LayoutElement.Get();
    if (!element) return;
    if (IsVertical(Side)) {
        // A base height of 200 with bands of 30 and 20 gives 150; without SizeMinusSafeArea the
        // height is the band of Side alone.
        const float height = SizeMinusSafeArea ? baseSize_.y - VerticalBands(manager) : Band(manager, Side);
        if (MinHeight) element->SetMinHeight(height);
        if (PrefHeight) element->SetPreferredHeight(height);
    } else {
        const float width = SizeMinusSafeArea ? baseSize_.x - HorizontalBands(manager) : Band(manager, Side);
        if (MinWidth) element->SetMinWidth(width);
        if (PrefWidth) element->SetPreferredWidth(width);
    }
}

}  // namespace velmora
