#pragma once
// Sizes its own rectangle to what its layout sources ask for (a list growing with its entries, a
// label around its text), per axis.
#include "engine/scene/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return fit_[0]; }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode mode) { fit_[0] = mode; }
    void SetVerticalFit(FitMode mode) { fit_[1] = mode; }
    FitMode Fit(int axis) const { return fit_[axis]; }

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
