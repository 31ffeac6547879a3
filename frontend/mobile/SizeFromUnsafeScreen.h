#pragma once
// Sizes an interface element by the unsafe bands: either shrinks it by the bands of both ends of
// the side's axis (through its offsets or its size), or makes it as long as one side's band.
// Shrinking starts from the size the element had when it began following, so a turn of the
// device (which applies the safe area again) does not shrink it a second time.
#include "engine/math/Vector2.h"
#include "frontend/mobile/UnsafeScreenFollower.h"

namespace velmora {

class SizeFromUnsafeScreen : public UnsafeScreenFollower {
public:
    using SafeScreenSide = UnsafeScreenFollower::SafeScreenSide;

    bool UseOffset = false;
    bool SizeMinusSafeArea = true;

protected:
    void StartStep() override;
    void Apply(engine::RectTransform& rect, const ResolutionManager& manager) override;

private:
    // Kept as the size beyond the anchors' box, so an element stretched with its parent still
    // follows the parent's size.
    engine::Vector2 baseSizeDelta_{};
};

}  // namespace velmora
