#pragma once
// Moves an interface element off a notch: its anchored position along the side's axis becomes
// where it started plus (or minus) that side's unsafe band plus an offset.
#include "engine/math/Vector2.h"
#include "frontend/mobile/UnsafeScreenFollower.h"

namespace velmora {

class PositionFromUnsafeScreen : public UnsafeScreenFollower {
public:
    engine::Vector2 Offset{0.f, 0.f};
    bool PositivePosition = true;
    // Kept for scenes that set it; the start position is always taken once the manager exists.
    bool AtAwake = false;
    engine::Vector2 basePos{};

protected:
    void StartStep() override;
    void Apply(engine::RectTransform& rect, const ResolutionManager& manager) override;
};

}  // namespace velmora
