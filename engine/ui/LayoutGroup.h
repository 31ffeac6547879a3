#pragma once
// Base of the components that place and size their children: padding inside the rectangle and
// the alignment of children that do not fill it. Positions are measured from the rectangle's
// upper-left corner, x rightwards and y downwards, as lists are read.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/UiAlignment.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component, public LayoutSource {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& padding) { padding_ = padding; }
    UiAlignment ChildAlignment() const { return alignment_; }
    void SetChildAlignment(UiAlignment alignment) { alignment_ = alignment; }

    // Places the children along one axis; the rebuilder calls it horizontally, then vertically.
    virtual void SetLayout(int axis) = 0;

protected:
    LayoutGroup() = default;
    RectTransform* Rect() const;
    // Active children that take part in layout, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    float PaddingAlong(int axis) const { return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom; }
    float PaddingStart(int axis) const { return axis == 0 ? padding_.left : padding_.top; }
    // 0..1 of free space before the children along an axis (0 left or top).
    float AlignmentAlong(int axis) const;
    // Where content `requiredSpace` long starts along an axis, with padding and alignment.
    float StartOffset(int axis, float requiredSpace) const;
    // Pins a child to the upper-left and places it `pos` from that edge; with size < 0 it keeps
    // its current size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.0f);

private:
    Padding padding_;
    UiAlignment alignment_ = UiAlignment::UpperLeft;
};

}  // namespace engine
