/*
 * Shows one stack as a button and decides what a press on it means. A first press selects the slot
 * and runs the hover action; a further press, while the slot is still selected and its stack still
 * has goods, runs the press action. The selection is one static handle shared by all slots, so
 * selecting one deselects another. The stack pointer can go stale between refills, so reads after
 * Init go through GetItem, which checks it against the container first.
 */
#include "trade/ResourceSlotUI.h"

#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "trade/ResourceContainerUI.h"
#include "ui/effects/EffectDirector.h"

namespace velmora {

engine::Handle<ResourceSlotUI> ResourceSlotUI::lastResourceSlotSelected;

namespace {

void Show(engine::Image* image, bool shown) {
    if (image) image->GetGameObject()->SetActive(shown);
}

}  // namespace

void ResourceSlotUI::Init(ResourceContainerUI* parent, ResourceContainer::StoredItem* storedItem,
                          engine::SpritePtr sprite, OnClick press, OnClick rightClick, OnClick hover,
                          int32_t x, int32_t y, bool noText) {
    item = storedItem;
    hideText = noText;
    ParentContainerUI = parent;
    // The parent's w has to be that of the current grid by now; with 5 columns, column 2 of row 1
    // becomes index 7. Without a parent the index is -1.
    slotIndex_ = parent ? x + y * parent->w : -1;
    if (activeDisplay) {
        activeDisplay->SetSprite(std::move(sprite));
        Show(activeDisplay, true);
    }
    if (remainingItems) remainingItems->SetText(hideText || !item ? std::string() : std::to_string(item->amount));
    indexX = x;
    indexY = y;
    pressCallback = std::move(press);
    rightClickCallback = std::move(rightClick);
    activeHoverCallback = std::move(hover);
    if (button) button->SetInteractable(true);
}

void ResourceSlotUI::InitBlank(const OnClick& /*hover*/) {
    item = nullptr;
    if (remainingItems) remainingItems->SetText("");
    Show(activeDisplay, false);
    Show(markImage, false);
    if (button) button->SetInteractable(true);
    // Without callbacks a press on a blank slot does no more than clear the selection and hide the
    // hint.
    pressCallback = nullptr;
    rightClickCallback = nullptr;
    activeHoverCallback = nullptr;
}

void ResourceSlotUI::SetMark(bool marked) { Show(markImage, marked); }

ResourceContainer::StoredItem* ResourceSlotUI::GetItem() const {
    if (!item) return nullptr;
    ResourceContainerUI* parent = ParentContainerUI.Get();
    ResourceContainer* container = parent ? parent->currentContainer : nullptr;
    // The pointers are only compared, never followed, so a stack already freed is not touched. A
    // window that has let go of its container also gives nullptr here.
    if (!container || container->GetItemAt(slotIndex_) != item) return nullptr;
    return item;
}

void ResourceSlotUI::OnPress() {
    engine::Log::Info("ResourceSlotUI.OnPress - x : " + std::to_string(indexX) + ", y : " + std::to_string(indexY));
    const ResourceContainer::StoredItem* shown = GetItem();
    // Any press that cannot move goods, on a new slot or on one whose stack is gone, first clears
    // the old selection. That makes the test below fail, and the press ends in the hover branch,
    // which selects this slot.
    if (LastSelected() != this || !shown || shown->amount == 0) {
        HideDirectorHint();
        lastResourceSlotSelected = nullptr;
    }
    if (pressCallback && LastSelected() == this) {
        engine::Log::Info("ResourceSlotUI.OnPress -Will call presCallback");
        // The press usually refills this very slot, which replaces the callback being run.
        const OnClick press = pressCallback;
        press(indexX, indexY);
        // The stack is fetched again because the action may have used it up; an empty slot does
        // not stay selected.
        const ResourceContainer::StoredItem* after = GetItem();
        if (!after || after->amount == 0) DeselectLastResourceSlot();
        return;
    }
    if (activeHoverCallback) {
        lastResourceSlotSelected = this;
        const OnClick hover = activeHoverCallback;
        hover(indexX, indexY);
    }
}

ResourceContainer::StoredItem* ResourceSlotUI::LastSelectedItem() {
    ResourceSlotUI* selected = LastSelected();
    return selected ? selected->GetItem() : nullptr;
}

void ResourceSlotUI::HideDirectorHint() {
    if (EffectDirector::activeDirector) EffectDirector::activeDirector->HideHint();
}

void ResourceSlotUI::DeselectLastResourceSlot() {
    lastResourceSlotSelected = nullptr;
    HideDirectorHint();
}

void ResourceSlotUI::MultipleClicksForLastResourcesSelected(int32_t clickNumber) {
    for (int32_t i = 0; i < clickNumber; ++i) {
        // The selection is read anew for each press, since a press can end it. If every press
        // moves 1 unit, 5 clicks on a stack of 3 stop after the third.
        ResourceSlotUI* selected = LastSelected();
        if (!selected) return;
        selected->OnPress();
    }
}

ResourceSlotUI::RefreshSubscription ResourceSlotUI::AddRefreshListener(ResourceContainer::ChangeEvent::Listener action) {
    ResourceSlotUI* selected = LastSelected();
    ResourceContainerUI* window = selected ? selected->GetParent() : nullptr;
    ResourceContainer* container = window ? window->currentContainer : nullptr;
    if (!container || !action) return {};
    // The container is returned with the id, so removal does not depend on which slot is selected
    // by then.
    return {container, container->onContainerChanged.AddListener(std::move(action))};
}

void ResourceSlotUI::RemoveRefreshListener(RefreshSubscription& subscription) {
    if (subscription.IsActive()) subscription.container->onContainerChanged.RemoveListener(subscription.id);
    // Clearing the subscription makes a second call do nothing.
    subscription = {};
}

}  // namespace velmora
