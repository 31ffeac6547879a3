#pragma once
// Sizes an element from one dimension of another (or of itself, without a target): the larger
// or smaller side, the width or the height, times a ratio per axis; ratios of 1 make a square.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

class SquareFromDimension : public engine::Component {
public:
    enum class SquareFromMode : int { Larger = 0, Smaller = 1, Width = 2, Height = 3 };

    void Resize();
    SquareFromMode CurrentMode() const { return UseSpecificForPlatform ? MobileMode : Mode; }

    engine::Handle<engine::RectTransform> TargetDimension;
    SquareFromMode Mode = SquareFromMode::Larger;
    float WidthRatio = 1.f;
    float HeightRatio = 1.f;
    bool UseSpecificForPlatform = false;
    SquareFromMode MobileMode = SquareFromMode::Larger;
    // For desktop builds that pick their own mode; this build takes MobileMode.
    SquareFromMode PCMode = SquareFromMode::Smaller;

protected:
    void OnEnable() override;
};

}  // namespace velmora
