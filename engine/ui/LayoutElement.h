#pragma once
// Explicit layout sizes of one UI object, overriding what its label, image or group would say.
// Negative values are unset. With ignoreLayout the parent's layout group leaves it alone.
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSource.h"

namespace engine {

class LayoutElement : public Component, public LayoutSource {
public:
    float MinWidth() const { return min_[0]; }
    float MinHeight() const { return min_[1]; }
    float PreferredWidth() const { return preferred_[0]; }
    float PreferredHeight() const { return preferred_[1]; }
    float FlexibleWidth() const { return flexible_[0]; }
    float FlexibleHeight() const { return flexible_[1]; }
    void SetMinWidth(float v) { min_[0] = v; }
    void SetMinHeight(float v) { min_[1] = v; }
    void SetPreferredWidth(float v) { preferred_[0] = v; }
    void SetPreferredHeight(float v) { preferred_[1] = v; }
    void SetFlexibleWidth(float v) { flexible_[0] = v; }
    void SetFlexibleHeight(float v) { flexible_[1] = v; }
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }

    float LayoutMinSize(int axis) override { return min_[axis]; }
    float LayoutPreferredSize(int axis) override { return preferred_[axis]; }
    float LayoutFlexibleSize(int axis) override { return flexible_[axis]; }
    int LayoutPriority() const override { return 1; }

private:
    float min_[2] = {-1.0f, -1.0f};
    float preferred_[2] = {-1.0f, -1.0f};
    float flexible_[2] = {-1.0f, -1.0f};
    bool ignoreLayout_ = false;
};

}  // namespace engine
