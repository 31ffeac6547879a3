#include "engine/ui/CanvasTraversal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKinds.h"

namespace engine {

void CanvasTraversal::Visit(const Canvas& canvas, const Visitor& visitor) {
    if (!canvas.IsActiveAndEnabled()) return;
    VisitNode(*canvas.GetTransform(), State{}, visitor);
}

void CanvasTraversal::VisitNode(const Transform& node, State state, const Visitor& visitor) {
    const GameObject* go = node.GetGameObject();
    if (!go->IsActiveInHierarchy() || go->IsDestroyPending()) return;
    // One walk over the object's components finds its groups, its mask and its graphics, in
    // component order, without building a list of each: this runs for every node every frame.
    bool maskSeen = false;
    bool clipped = false;
    for (const auto& component : go->Components()) {
        Component* c = component.get();
        if (c->IsDestroyPending()) continue;
        const uint8_t kinds = UiKinds::Of(*c);
        if (kinds & UiKinds::CANVAS_GROUP) {
            auto* group = static_cast<CanvasGroup*>(c);
            if (!group->IsActiveAndEnabled()) continue;
            if (group->IgnoresParentGroups()) {
                state.alpha = group->Alpha();
                state.blocksRaycasts = group->BlocksRaycasts();
            } else {
                state.alpha *= group->Alpha();
                state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
            }
        } else if (kinds & UiKinds::RECT_MASK) {
            auto* mask = static_cast<RectMask*>(c);
            // Only the first mask of an object counts.
            if (!maskSeen && mask->IsActiveAndEnabled()) clipped = true;
            maskSeen = true;
        }
    }
    if (clipped) {
        if (const auto* rect = dynamic_cast<const RectTransform*>(&node)) {
            const UiRect own = rect->WorldRect();
            state.clip = state.clip ? UiRect::Intersect(*state.clip, own) : own;
        }
    }
    for (const auto& component : go->Components()) {
        Component* c = component.get();
        if (c->IsDestroyPending()) continue;
        if (!(UiKinds::Of(*c) & UiKinds::GRAPHIC)) continue;
        auto* graphic = static_cast<Graphic*>(c);
        if (graphic->IsActiveAndEnabled()) visitor(*graphic, state);
    }
    // The children as they are now: a visitor may re-order siblings (a frame brought to the
    // front). One shared stack of them serves the whole walk instead of a copy per node.
    thread_local std::vector<const Transform*> pending;
    const size_t first = pending.size();
    for (const Transform* child : node.Children()) pending.push_back(child);
    const size_t end = pending.size();
    for (size_t i = first; i < end; ++i) VisitNode(*pending[i], state, visitor);
    pending.resize(first);
}

}  // namespace engine
