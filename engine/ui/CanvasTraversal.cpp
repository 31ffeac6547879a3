#include "engine/ui/CanvasTraversal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasTraversal::Visit(const Canvas& canvas, const Visitor& visitor) {
    if (!canvas.IsActiveAndEnabled()) return;
    VisitNode(*canvas.GetTransform(), State{}, visitor);
}

void CanvasTraversal::VisitNode(const Transform& node, State state, const Visitor& visitor) {
    const GameObject* go = node.GetGameObject();
    if (!go->IsActiveInHierarchy() || go->IsDestroyPending()) return;
    for (CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
        if (!group->IsActiveAndEnabled()) continue;
        if (group->IgnoresParentGroups()) {
            state.alpha = group->Alpha();
            state.blocksRaycasts = group->BlocksRaycasts();
        } else {
            state.alpha *= group->Alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        }
    }
    if (const auto* mask = go->GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled()) {
        if (const auto* rect = dynamic_cast<const RectTransform*>(&node)) {
            const UiRect own = rect->WorldRect();
            state.clip = state.clip ? UiRect::Intersect(*state.clip, own) : own;
        }
    }
    for (Graphic* graphic : go->GetComponents<Graphic>()) {
        if (graphic->IsActiveAndEnabled()) visitor(*graphic, state);
    }
    // Copy: a visitor may re-order siblings (a frame brought to the front).
    const std::vector<Transform*> children = node.Children();
    for (const Transform* child : children) VisitNode(*child, state, visitor);
}

}  // namespace engine
