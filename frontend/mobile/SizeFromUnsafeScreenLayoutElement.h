#pragma once
// Like SizeFromUnsafeScreen, but writes the flagged sizes of a layout element, so a layout group
// gives the element the room the bands leave. The sizes are worked out from the rectangle's size
// when it began following: the layout group sizes the rectangle from these very values, so
// starting from its current size would shrink it again on every turn of the device.
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/ui/LayoutElement.h"
#include "frontend/mobile/UnsafeScreenFollower.h"

namespace velmora {

class SizeFromUnsafeScreenLayoutElement : public UnsafeScreenFollower {
public:
    // Found on the same object when not set.
    engine::Handle<engine::LayoutElement> LayoutElement;
    bool MinHeight = false;
    bool PrefHeight = false;
    bool MinWidth = false;
    bool PrefWidth = false;
    bool SizeMinusSafeArea = true;

protected:
    void Prepare() override;
    void StartStep() override;
    void Apply(engine::RectTransform& rect, const ResolutionManager& manager) override;

private:
    engine::Vector2 baseSize_{};
};

}  // namespace velmora
