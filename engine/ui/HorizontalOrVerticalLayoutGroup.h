#pragma once
// Children in one row (horizontal) or one column (vertical) with spacing between them. When the
// group controls a child size it sets it from the children's min, preferred and flexible sizes:
// short of room the sizes shrink from preferred toward min, with room to spare it is shared out
// by flexible size. Force-expand counts every child as flexible.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool ControlChildWidth() const { return control_[0]; }
    bool ControlChildHeight() const { return control_[1]; }
    void SetControlChildSize(bool width, bool height) { control_[0] = width; control_[1] = height; }
    bool ForceExpandWidth() const { return expand_[0]; }
    bool ForceExpandHeight() const { return expand_[1]; }
    void SetForceExpand(bool width, bool height) { expand_[0] = width; expand_[1] = height; }

    void SetLayout(int axis) override;
    float LayoutMinSize(int axis) override { return Totals(axis).min; }
    float LayoutPreferredSize(int axis) override { return Totals(axis).preferred; }
    float LayoutFlexibleSize(int axis) override { return Totals(axis).flexible; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    // The axis across the row or column.
    bool IsCrossAxis(int axis) const { return vertical_ != (axis == 1); }
    Sizes ChildSizes(RectTransform& child, int axis) const;
    Sizes Totals(int axis) const;

    bool vertical_;
    float spacing_ = 0.0f;
    bool control_[2] = {false, false};
    bool expand_[2] = {false, false};
};

}  // namespace engine
