/*
 * Gives layout groups their shared geometry: finding the children, turning alignment into offsets
 * and placing a child along one axis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Null when the object's transform is not a RectTransform; callers have to check.
RectTransform* LayoutGroup::Rect() const { return dynamic_cast<RectTransform*>(GetTransform()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    const RectTransform* rect = Rect();
    return rect ? LayoutRebuilder::LayoutChildren(*rect) : std::vector<RectTransform*>{};
}

float LayoutGroup::AlignmentAlong(int axis) const {
    const Vector2 f = AlignmentFraction(alignment_);
    // The fraction's y runs up while layout runs down, so it is flipped.
    return axis == 0 ? f.x : 1.0f - f.y;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    const RectTransform* rect = Rect();
    const float size = rect ? AxisValue(rect->Rect().Size(), axis) : 0.0f;
    // Size 200, padding 10 on both sides and content 100 leave 80; centred, content starts at 10 +
    // 40 = 50.
    const float surplus = size - PaddingAlong(axis) - requiredSpace;
    return PaddingStart(axis) + surplus * AlignmentAlong(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    if (size < 0.0f) size = AxisValue(child.Rect().Size(), axis);
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace engine
