#pragma once
// One slot button of a container window. Slots are selected before they act: the first press
// selects the slot and lets the window's owner show the good's hint, a second press on the same
// slot moves goods. One slot in the whole scene is selected at a time; the selection is never
// saved.
#include <cstdint>
#include <functional>

#include "core/ResourceContainer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class ResourceContainerUI;

class ResourceSlotUI : public engine::Component {
public:
    using OnClick = std::function<void(int32_t x, int32_t y)>;

    // A listener on the change event of one container, remembered with the container so it can be
    // taken off again after the selection has moved on.
    struct RefreshSubscription {
        ResourceContainer* container = nullptr;
        int id = 0;
        bool IsActive() const { return container != nullptr && id != 0; }
    };

    void Init(ResourceContainerUI* parent, ResourceContainer::StoredItem* item, engine::SpritePtr sprite,
              OnClick press, OnClick rightClick, OnClick hover, int32_t indexX, int32_t indexY, bool hideText);
    // An empty cell: no icon, no amount, no mark and no actions (the hover action is not kept).
    void InitBlank(const OnClick& hover);
    // Bound to the slot's button.
    void OnPress();
    void SetMark(bool marked);

    // The stack the slot shows, as long as the window's container still holds it in this slot;
    // nullptr for a blank slot or a stack that has been emptied since. The container frees a
    // stack that runs out, so the slot never reads its own copy of the pointer blindly.
    ResourceContainer::StoredItem* GetItem() const;
    ResourceContainerUI* GetParent() const { return ParentContainerUI.Get(); }

    // The selected slot of the scene, or nullptr.
    static ResourceSlotUI* LastSelected() { return lastResourceSlotSelected.Get(); }
    // The stack of the selected slot, or nullptr.
    static ResourceContainer::StoredItem* LastSelectedItem();
    // Drops the selection and hides the effect director's hint.
    static void DeselectLastResourceSlot();
    // Presses the selected slot up to clickNumber times, stopping as soon as nothing is selected.
    static void MultipleClicksForLastResourcesSelected(int32_t clickNumber);
    // Listens to the container shown by the selected slot's window; an inactive subscription when
    // no slot is selected or it has no window or container.
    static RefreshSubscription AddRefreshListener(ResourceContainer::ChangeEvent::Listener action);
    // Takes the listener off the container it was put on and clears the subscription.
    static void RemoveRefreshListener(RefreshSubscription& subscription);

    engine::Image* activeDisplay = nullptr;
    engine::Image* markImage = nullptr;
    engine::Label* remainingItems = nullptr;
    engine::Button* button = nullptr;
    ResourceContainer::StoredItem* item = nullptr;
    bool hideText = false;
    int32_t indexX = 0;
    int32_t indexY = 0;
    OnClick pressCallback;
    OnClick activeHoverCallback;
    // Kept for the window's mark control; the slot itself never runs it.
    OnClick rightClickCallback;
    engine::Handle<ResourceContainerUI> ParentContainerUI;

    static engine::Handle<ResourceSlotUI> lastResourceSlotSelected;

private:
    static void HideDirectorHint();
    // The slot's index in its window's container.
    int32_t slotIndex_ = -1;
};

}  // namespace velmora
