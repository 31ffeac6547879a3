/*
 * Sizes and places the children of a single row or column. ChildSizes gives the figures for one
 * child, and Totals adds them up along the row and takes the largest across it. The size queries a
 * parent makes and SetLayout's main-axis pass both rest on Totals, so what is asked for and what
 * is handed out agree. Nothing is cached: each call reads the children afresh.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
    Sizes s;
    if (control_[axis]) {
        s.min = LayoutRebuilder::MinSize(child, axis);
        s.preferred = LayoutRebuilder::PreferredSize(child, axis);
        s.flexible = LayoutRebuilder::FlexibleSize(child, axis);
    } else {
        // A size the group does not control is the child's own and cannot flex.
        s.min = s.preferred = AxisValue(child.Rect().Size(), axis);
    }
    // Raises a flexible size below 1 to 1 and keeps a larger one, so a child with 3 still takes
    // three shares beside a child with 1.
    if (expand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    const float padding = PaddingAlong(axis);
    Sizes total{padding, padding, 0.0f};
    const auto children = LayoutChildren();
    const bool cross = IsCrossAxis(axis);
    for (RectTransform* child : children) {
        const Sizes s = ChildSizes(*child, axis);
        if (cross) {
            total.min = std::max(total.min, s.min + padding);
            total.preferred = std::max(total.preferred, s.preferred + padding);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing_;
            total.preferred += s.preferred + spacing_;
            total.flexible += s.flexible;
        }
    }
    // The loop adds a gap after every child, but n children have n - 1 gaps. Without children
    // nothing was added, so the total stays at the padding.
    if (!cross && !children.empty()) {
        total.min -= spacing_;
        total.preferred -= spacing_;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* rect = Rect();
    if (!rect) return;
    const float size = AxisValue(rect->Rect().Size(), axis);
    const float inner = size - PaddingAlong(axis);
    const float alignment = AlignmentAlong(axis);
    const auto children = LayoutChildren();

    if (IsCrossAxis(axis)) {
        for (RectTransform* child : children) {
            const Sizes s = ChildSizes(*child, axis);
            // With inner 100, min 20 and preferred 60 the child gets 60, or 100 once it is
            // flexible.
            const float space = std::clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = StartOffset(axis, space);
            if (control_[axis]) {
                SetChildAlongAxis(*child, axis, start, space);
            } else {
                const float own = AxisValue(child->Rect().Size(), axis);
                SetChildAlongAxis(*child, axis, start + (space - own) * alignment);
            }
        }
        return;
    }

    const Sizes total = Totals(axis);
    float pos = PaddingStart(axis);
    float flexibleShare = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        // StartOffset subtracts the padding itself, so it must come off the total first.
        if (total.flexible == 0.0f) pos = StartOffset(axis, total.preferred - PaddingAlong(axis));
        else flexibleShare = surplus / total.flexible;
    }
    float shrink = 0.0f;  // 0 takes min sizes, 1 preferred sizes
    // Two children of min 40 and preferred 80 with spacing 10 total 90 and 170. A size of 130
    // gives (130 - 90) / 80 = 0.5, so each gets 60. Equal totals would divide by zero.
    if (total.min != total.preferred) shrink = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        const Sizes s = ChildSizes(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * shrink + s.flexible * flexibleShare;
        if (control_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float own = AxisValue(child->Rect().Size(), axis);
            // An uncontrolled child keeps its size and is only aligned within its slot.
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        pos += childSize + spacing_;
    }
}

}  // namespace engine
