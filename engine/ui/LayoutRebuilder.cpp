#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

enum class Kind { Min, Preferred, Flexible };

float Query(RectTransform& rect, int axis, Kind kind) {
    float best = -1.0f;
    int bestPriority = INT_MIN;
    for (const auto& c : rect.GetGameObject()->Components()) {
        if (c->IsDestroyPending() || !c->IsActiveAndEnabled()) continue;
        auto* source = dynamic_cast<LayoutSource*>(c.get());
        if (!source) continue;
        const float v = kind == Kind::Min         ? source->LayoutMinSize(axis)
                        : kind == Kind::Preferred ? source->LayoutPreferredSize(axis)
                                                  : source->LayoutFlexibleSize(axis);
        if (v < 0.0f) continue;
        const int priority = source->LayoutPriority();
        if (priority > bestPriority) {
            best = v;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}

std::vector<RectTransform*> ChildRects(RectTransform& node) {
    std::vector<RectTransform*> children;
    for (Transform* child : node.Children()) {
        if (auto* rect = dynamic_cast<RectTransform*>(child)) children.push_back(rect);
    }
    return children;
}

}  // namespace

float LayoutRebuilder::MinSize(RectTransform& rect, int axis) { return std::max(0.0f, Query(rect, axis, Kind::Min)); }

float LayoutRebuilder::PreferredSize(RectTransform& rect, int axis) {
    return std::max(MinSize(rect, axis), Query(rect, axis, Kind::Preferred));
}

float LayoutRebuilder::FlexibleSize(RectTransform& rect, int axis) {
    return std::max(0.0f, Query(rect, axis, Kind::Flexible));
}

bool LayoutRebuilder::TakesPartInLayout(const RectTransform& rect) {
    const GameObject* go = rect.GetGameObject();
    if (!go->IsActiveInHierarchy() || go->IsDestroyPending()) return false;
    const auto* element = go->GetComponent<LayoutElement>();
    return !(element && element->IsActiveAndEnabled() && element->IgnoreLayout());
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    for (int axis = 0; axis < 2; ++axis) {
        FitPass(root, axis);
        GroupPass(root, axis);
    }
}

void LayoutRebuilder::FitPass(RectTransform& node, int axis) {
    if (!node.GetGameObject()->IsActiveInHierarchy()) return;
    // Children first: a fitted child's size is what its parent's group measures.
    for (RectTransform* child : ChildRects(node)) FitPass(*child, axis);
    const auto* fitter = node.GetGameObject()->GetComponent<ContentSizeFitter>();
    if (!fitter || !fitter->IsActiveAndEnabled()) return;
    const auto mode = fitter->Fit(axis);
    if (mode == ContentSizeFitter::FitMode::Unconstrained) return;
    const float size = mode == ContentSizeFitter::FitMode::MinSize ? MinSize(node, axis) : PreferredSize(node, axis);
    node.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void LayoutRebuilder::GroupPass(RectTransform& node, int axis) {
    if (!node.GetGameObject()->IsActiveInHierarchy()) return;
    // Parents first: a group sizes its children before they lay out their own.
    for (LayoutGroup* group : node.GetGameObject()->GetComponents<LayoutGroup>()) {
        if (group->IsActiveAndEnabled()) group->SetLayout(axis);
    }
    for (RectTransform* child : ChildRects(node)) GroupPass(*child, axis);
}

}  // namespace engine
