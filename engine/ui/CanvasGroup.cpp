/*
 * Climbs from the object to the root, skipping inactive groups; the nearest group that blocks or
 * ignores its parents decides.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = object.GetTransform(); t; t = t->Parent()) {
        for (CanvasGroup* group : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            // Tested first, so a group ignoring its parents can still block.
            if (!group->interactable_) return false;
            if (group->ignoreParentGroups_) return true;
        }
    }
    return true;
}

}  // namespace engine
