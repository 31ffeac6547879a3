#pragma once
// Scales an element so that it fills a dimension of another one: the larger or smaller side of
// the target, or its width or height. It remembers that it has scaled, so enabling it again does
// not scale twice; with DelayedRetry every enabling starts over from scale 1 a moment later.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

class ScaleFromDimension : public engine::Component {
public:
    enum class SquareFromMode : int { Larger = 0, Smaller = 1, Width = 2, Height = 3 };

    void Resize();
    // Back to scale 1, then scale again.
    void RetryResize();
    bool IsResized() const { return resized; }
    SquareFromMode CurrentMode() const { return UseSpecificForPlatform ? MobileMode : Mode; }

    engine::Handle<engine::RectTransform> TargetDimension;
    SquareFromMode Mode = SquareFromMode::Larger;
    float WidthRatio = 1.f;
    float HeightRatio = 1.f;
    bool DelayedRetry = false;
    bool UseSpecificForPlatform = false;
    SquareFromMode MobileMode = SquareFromMode::Larger;
    // For desktop builds that pick their own mode; this build takes MobileMode.
    SquareFromMode PCMode = SquareFromMode::Smaller;
    bool resized = false;

protected:
    void OnEnable() override;

private:
    void ResetScale();
};

}  // namespace velmora
