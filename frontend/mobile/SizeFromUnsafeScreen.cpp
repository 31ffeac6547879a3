/*
 * Turns the current bands into a size or offsets for the element's own rectangle each time the
 * base class calls Apply. StartStep must have run first, as the size branches subtract from the
 * size delta it keeps.
 */
#include "frontend/mobile/SizeFromUnsafeScreen.h"

#include "engine/ui/RectTransform.h"

#include "frontend/LayoutRuns.h"

namespace velmora {

void SizeFromUnsafeScreen::StartStep() {
    if (const engine::RectTransform* rect = OwnRect(*this)) baseSizeDelta_ = rect->SizeDelta();
}

void SizeFromUnsafeScreen::Apply(engine::RectTransform& rect, const ResolutionManager& manager) {
    using Axis = engine::RectTransform::Axis;
    const bool vertical = IsVertical(Side);
    if (!SizeMinusSafeArea) {
        rect.SetSizeWithCurrentAnchors(vertical ? Axis::Vertical : Axis::Horizontal, Band(manager, Side));
        return;
    }
    if (vertical) {
        if (UseOffset) {
            // Both edges move down: the lower one by the bottom band, the upper one by the top band.
            rect.SetOffsetMin({rect.OffsetMin().x, -Band(manager, SafeScreenSide::Bottom)});
            rect.SetOffsetMax({rect.OffsetMax().x, -Band(manager, SafeScreenSide::Top)});
        } else {
            // A height stretched with its parent has a base of 0, so bands of 80 and 40 give -120:
            // the element ends up 120 shorter than its anchors' box.
            rect.SetSizeDelta({rect.SizeDelta().x, baseSizeDelta_.y - VerticalBands(manager)});
        }
        return;
    }
    if (UseOffset) {
        // Offsets are set outright, not added to, so applying the same bands again changes
        // nothing.
        rect.SetOffsetMin({Band(manager, SafeScreenSide::Left), rect.OffsetMin().y});
        rect.SetOffsetMax({-Band(manager, SafeScreenSide::Right), rect.OffsetMax().y});
    } else {
        rect.SetSizeDelta({baseSizeDelta_.x - HorizontalBands(manager), rect.SizeDelta().y});
    }
}

}  // namespace velmora
