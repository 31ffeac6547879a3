#pragma once
// Settings shared by a whole UI subtree: its alpha multiplies every graphic below (fades of whole
// panels), `interactable` false makes every selectable below non-interactable, and
// `blocksRaycasts` false lets the pointer pass through everything below. With
// ignoreParentGroups the groups above this one stop counting.
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoresParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // Whether the groups above `object` (itself included) let its selectables take input.
    static bool AllowsInteraction(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
