/*
 * Builds a window's slot grid from a container's capacity and carries slot input to the owner's
 * callbacks. Init stores the callbacks and settings, has Refresh make the slots, and only then
 * listens to the container; later container changes and bus messages go through RefreshSlots,
 * which refills the slots already made. Input comes back from a slot as a cell, and the stack is
 * looked up again in currentContainer, so an action works on what the cell holds at that moment.
 * Refresh sets w and h, and cells become container indexes through them as column + row * w.
 * OnDisable ends the session by dropping selection, listener and container.
 */
#include "trade/ResourceContainerUI.h"

#include <algorithm>
#include <utility>

#include "core/ControllerEngine.h"
#include "core/ResourceLoader.h"
#include "core/VelmoraPoolManager.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "trade/ResourceSlotUI.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/effects/EffectDirector.h"

namespace velmora {

namespace {

// Gives nullptr both for a missing component and for one whose transform is not a RectTransform,
// so callers need a single check.
engine::RectTransform* RectOf(engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->GetTransform()) : nullptr;
}

// Each strip runs `repeats` slots long along the axis, its texture repeating once per slot.
void StretchStrips(const std::vector<engine::RawImage*>& strips, engine::RectTransform::Axis axis, float slotLength,
                   int32_t repeats) {
    // The UV rectangle grows by the same factor as the strip: with 3 repeats the strip is 3 slot
    // lengths long and its UV extent is 3, so the texture keeps its scale instead of being
    // stretched. With 0 repeats both become 0.
    const bool vertical = axis == engine::RectTransform::Axis::Vertical;
    for (engine::RawImage* strip : strips) {
        engine::RectTransform* rect = RectOf(strip);
        if (!rect) continue;
        rect->SetSizeWithCurrentAnchors(axis, slotLength * static_cast<float>(repeats));
        engine::RectF uv = strip->UvRect();
        (vertical ? uv.h : uv.w) = static_cast<float>(repeats);
        strip->SetUvRect(uv);
    }
}

}  // namespace

// Twelve slots make a third of 4: maxW -1 gives 5 columns and 3 rows (5, 5 and 2 cells), maxW 4
// gives 4 by 3, and maxW 6 is over the third and falls back to 5 columns. The width is at least 1
// even for capacity 0, which keeps the divisions valid and yields no rows. A negative capacity
// counts as 0.
ResourceContainerUI::GridSize ResourceContainerUI::GridShape(int32_t capacity, int32_t maxW) {
    const int32_t c = std::max(capacity, 0);
    const int32_t third = c / 3;
    GridSize size;
    size.w = maxW > 0 && maxW <= third ? maxW : third + 1;
    size.h = c / size.w + (c % size.w > 0 ? 1 : 0);
    return size;
}

int32_t ResourceContainerUI::HeldClickAmount() {
    const bool l2 = engine::Input::GetButton("L2Special");
    const bool r2 = engine::Input::GetButton("R2Special");
    // The pair is tested first, because either single test would also match while both buttons are
    // held.
    if (l2 && r2) return 1000;
    if (r2) return 100;
    if (l2) return 10;
    return 1;
}

// What Refresh and FillSlot read (marked goods, asset list, text flag, width wish, scale) must be
// set before the Refresh call below. The container, asset list and marked list are kept as plain
// pointers, so they have to stay alive while the window uses them. The method can run again on the
// same window: bg and containerMenu are looked up only while they are null.
void ResourceContainerUI::Init(const std::string& headerText, ResourceContainer* baseContainer,
                               ResourceLoader* assets, const std::vector<std::string>* markedItems,
                               int32_t maxWidth, ResourceContainerAction onClickCallback,
                               ResourceContainerAction onRightClickCallback, ResourceContainerAction onHoverCallback,
                               NormalButtonCallback onConfirm, NormalButtonCallback onCancel,
                               NormalButtonCallback onMove, bool withButtons, bool isDisplay, bool noText, float scale,
                               bool quantitySliderOverride) {
    RegisterOnBus();
    if (header) header->SetText(headerText);
    markedList = markedItems;
    hideText = noText;
    enableButtons = withButtons;
    maxW = maxWidth;
    clickCallback = std::move(onClickCallback);
    rightClickCallback = std::move(onRightClickCallback);
    hoverCallback = std::move(onHoverCallback);
    assetList = assets;
    if (!bg) bg = GetGameObject()->GetComponent<engine::Image>();
    if (!containerMenu) containerMenu = GetGameObject()->GetComponent<GamepadMultiRowMenu>();
    // Opening for another container ends every interest in the one shown before.
    StopListening();
    currentContainer = baseContainer;
    ScaleMultiplier = scale;
    Refresh();
    confirmCallback = std::move(onConfirm);
    cancelCallback = std::move(onCancel);
    moveCallback = std::move(onMove);
    // A button shows only when it has a callback and withButtons is set; without withButtons the
    // three stay hidden whatever callbacks were given.
    ShowButton(ConfirmButton, confirmCallback && enableButtons);
    ShowButton(CloseButton, cancelCallback && enableButtons);
    ShowButton(MoveButton, moveCallback && enableButtons);
    ListenTo(currentContainer);
    if (isDisplay && containerMenu) MenuManager::AttemptOpen(containerMenu, false);
    enableQuantitySliderOverride = quantitySliderOverride;
}

// Move all sits at the window's bottom left and Confirm at its bottom right: under a window
// narrower than the two side by side one would lie over the other and take its presses.
void ResourceContainerUI::FitBottomButtons(float windowWidth) {
    // A window 98 wide leaves (98 - 4) / 2 = 47 for each button. From 172 upwards, twice 84 plus
    // the gap, both keep their full 84, and a window narrower than the gap gives 0 rather than a
    // negative width.
    const float width = std::clamp((windowWidth - BOTTOM_BUTTON_GAP) / 2.f, 0.f, BOTTOM_BUTTON_WIDTH);
    for (engine::Button* button : {ConfirmButton, MoveButton}) {
        engine::RectTransform* rect = RectOf(button);
        if (!rect) continue;
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
        // The caption keeps to its button.
        for (engine::Transform* child : engine::detail::ChildrenOf(rect)) {
            if (auto* caption = dynamic_cast<engine::RectTransform*>(child)) {
                caption->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
            }
        }
    }
}

void ResourceContainerUI::ShowButton(engine::Button* button, bool shown) {
    if (button) button->GetGameObject()->SetActive(shown);
}

float ResourceContainerUI::SlotSize() {
    // A negative slotSize_ means not measured yet. The size is kept per prefab id, so only another
    // prefab leads to a new measurement. Both fields are set before the probe is made, so a prefab
    // that yields no copy counts as size 0 and is not tried again at each rebuild.
    if (slotSize_ >= 0.f && measuredPrefab_ == resourceSlotPrefab.GetId()) return slotSize_;
    slotSize_ = 0.f;
    measuredPrefab_ = resourceSlotPrefab.GetId();
    // Measured on a pooled copy, which waits in the pool for the slots made next.
    if (engine::GameObject* probe = VelmoraPoolManager::Create(resourceSlotPrefab, GetTransform()->Position(), 0.f)) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(probe->GetTransform())) slotSize_ = rect->Size().x;
        VelmoraPoolManager::Return(probe);
    }
    return slotSize_;
}

// The old slots are let go in a fixed order: the selection first, then activeSlots, then the
// objects themselves, so neither of the two still refers to a slot that is already back in the
// pool. The new grid is measured before any slot is made, since FillSlot and the slots' own Init
// depend on the new w and h.
void ResourceContainerUI::Refresh() {
    DropSelectionOfMine();
    activeSlots.clear();
    if (slotContainer) {
        // The children are held in a local vector, so the loop does not walk the container's own
        // list while slots are being handed back.
        const std::vector<engine::Transform*> children = engine::detail::ChildrenOf(slotContainer);
        for (engine::Transform* child : children) VelmoraPoolManager::Return(child->GetGameObject());
    }

    const int32_t capacity = currentContainer ? currentContainer->storageCapacity : 0;
    const GridSize shape = GridShape(capacity, maxW);
    w = shape.w;
    h = shape.h;
    // The distance from one slot's edge to the next. With slots of 16, a gap of 2 and borders of
    // 4, p is 18 and a grid of 5 columns makes the window 5 * 18 + 8 = 98 wide.
    const float p = SlotSize() + gap;

    engine::RectTransform* window = RectOf(this);
    if (window) {
        window->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                          static_cast<float>(w) * p + 2.f * xBorderLen);
        window->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                          static_cast<float>(h) * p + 2.f * yBorderLen);
        FitBottomButtons(static_cast<float>(w) * p + 2.f * xBorderLen);
    }
    // The strips run between the corner pieces, which take one slot of each edge; a grid of one
    // or two rows (or columns) leaves them nothing to cover.
    const int32_t innerRows = std::max(h - 2, 0);
    // A grid of 5 by 3 leaves 3 inner columns and 1 inner row. Mind the names in the two calls
    // below: horizontalBorders are sized along the vertical axis by rows, verticalBorders along
    // the horizontal axis by columns.
    const int32_t innerColumns = std::max(w - 2, 0);
    StretchStrips(horizontalBorders, engine::RectTransform::Axis::Vertical, p, innerRows);
    StretchStrips(verticalBorders, engine::RectTransform::Axis::Horizontal, p, innerColumns);

    // The menu has to forget the old buttons before new ones are added, as their slots have gone
    // back to the pool.
    if (containerMenu) containerMenu->ClearButtons(false, false);
    const engine::Vector3 at = GetTransform()->Position();
    for (int32_t y = 0; y < h; ++y) {
        // The second condition cuts the last row short: with 12 slots in 5 columns, row 2 stops
        // after indexes 10 and 11.
        for (int32_t x = 0; x < w && x + y * w < capacity; ++x) {
            engine::GameObject* copy = VelmoraPoolManager::Create(resourceSlotPrefab, at, 0.f);
            ResourceSlotUI* slot = copy ? copy->GetComponent<ResourceSlotUI>() : nullptr;
            if (!slot) continue;
            auto* rect = dynamic_cast<engine::RectTransform*>(copy->GetTransform());
            if (rect && slotContainer) rect->SetParent(slotContainer, false);
            FillSlot(*slot, x, y);
            if (containerMenu && slot->button) containerMenu->Add(slot->button, y);
            activeSlots.push_back(slot);
            if (rect) {
                // Rows grow downwards, hence the negative y. With p 18 and borders of 4, the cell
                // in column 2 of row 1 sits at (40, -22). Position and scale are set after the
                // slot has its parent, as both are relative to it.
                rect->SetAnchoredPosition({xBorderLen + p * static_cast<float>(x), -yBorderLen - p * static_cast<float>(y)});
                rect->SetLocalScale({1.f, 1.f, 1.f});
            }
        }
    }
    // The scale goes on the whole window at the end; the sizes and positions above are all
    // unscaled.
    if (window) window->SetLocalScale({ScaleMultiplier, ScaleMultiplier, ScaleMultiplier});
}

void ResourceContainerUI::RefreshSlots() {
    // Clearing and refilling the menu would lose the player's place, so the cursor cell is read
    // first and put back once the buttons are in again. The grid keeps the w and h of the last
    // Refresh, so a container that has grown since shows no further slots until the next full
    // rebuild.
    const int32_t cursorX = containerMenu ? containerMenu->GetXIndex() : 0;
    const int32_t cursorY = containerMenu ? containerMenu->GetYIndex() : 0;
    if (containerMenu) containerMenu->ClearButtons(false, false);
    const int32_t capacity = currentContainer ? currentContainer->storageCapacity : 0;
    const auto made = static_cast<int32_t>(activeSlots.size());
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const int32_t index = x + y * w;
            // Two limits apply: the container's present capacity, which is 0 without a container,
            // and the number of slots really made. Indexes only rise along a row, so leaving the
            // row at the first one out of range skips nothing.
            if (index >= capacity || index >= made) break;
            ResourceSlotUI* slot = activeSlots[static_cast<size_t>(index)];
            if (!slot) continue;
            if (containerMenu && slot->button) containerMenu->Add(slot->button, y);
            FillSlot(*slot, x, y);
        }
    }
    if (containerMenu) {
        containerMenu->SetY(cursorY);
        containerMenu->SetX(cursorX);
    }
}

void ResourceContainerUI::FillSlot(ResourceSlotUI& slot, int32_t x, int32_t y) {
    ResourceContainer::StoredItem* stack = StackAt(x, y);
    if (!stack) {
        slot.InitBlank(nullptr);
        // Known to blank slots too, so their press logs the right cell.
        slot.indexX = x;
        slot.indexY = y;
        return;
    }
    // The slot's callbacks hold a handle instead of a bare this and test it on each call, so a
    // press that comes after the window is gone does nothing. They call the window's methods, not
    // the owner's callbacks, so the owner's action is read at the time of the press.
    const engine::Handle<ResourceContainerUI> self(this);
    auto press = [self](int32_t cx, int32_t cy) {
        if (self) self->OnButtonClicked(cx, cy);
    };
    auto rightClick = [self](int32_t cx, int32_t cy) {
        if (self) self->OnRightClicked(cx, cy);
    };
    auto hover = [self](int32_t cx, int32_t cy) {
        if (self) self->OnButtonHover(cx, cy);
    };
    slot.Init(this, stack, IconOf(stack->key), press, rightClick, hover, x, y, hideText);
    slot.SetMark(IsMarked(stack->key));
}

ResourceContainer::StoredItem* ResourceContainerUI::StackAt(int32_t x, int32_t y) const {
    // The column needs its own check: in a grid of 5 columns, x = 5 in row 0 would otherwise give
    // index 5, the first cell of row 1. A stack with amount 0 counts as an empty cell.
    if (!currentContainer || x < 0 || x >= w || y < 0 || y >= h) return nullptr;
    ResourceContainer::StoredItem* stack = currentContainer->GetItemAt(x + y * w);
    return stack && stack->amount > 0 ? stack : nullptr;
}

bool ResourceContainerUI::IsMarked(const std::string& key) const {
    return markedList && std::find(markedList->begin(), markedList->end(), key) != markedList->end();
}

// The result is null without an asset list, for a key the list does not know and for a good that
// names no icon.
engine::SpritePtr ResourceContainerUI::IconOf(const std::string& key) const {
    const ResourceLoader::Resource* good = assetList ? assetList->GetResource(key) : nullptr;
    return good && !good->icon.empty() ? engine::SpriteRegistry::Find(good->icon) : nullptr;
}

ResourceSlotUI* ResourceContainerUI::GetSlot(int32_t slotIndex) const {
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= activeSlots.size()) return nullptr;
    return activeSlots[static_cast<size_t>(slotIndex)];
}

engine::Vector2 ResourceContainerUI::GetSlotButtonPosition(int32_t slotIndex) const {
    // The index is split back into column and row: with 5 columns, slot 7 is column 2 of row 1.
    // Before the first build w is 0, and the check keeps that from becoming a division by zero.
    if (!containerMenu || w <= 0) return {};
    return containerMenu->GetButtonPosition(slotIndex % w, slotIndex / w);
}

engine::GameObject* ResourceContainerUI::GetButtonObject(int32_t slotIndex) const {
    if (!containerMenu || w <= 0) return nullptr;
    return containerMenu->GetButtonObject(slotIndex % w, slotIndex / w);
}

void ResourceContainerUI::HideHint(int32_t /*x*/, int32_t /*y*/) {
    if (EffectDirector::activeDirector) EffectDirector::activeDirector->HideHint();
}

void ResourceContainerUI::ConfirmAction() {
    if (confirmCallback) confirmCallback();
}

void ResourceContainerUI::CloseAction() {
    if (cancelCallback) cancelCallback();
}

void ResourceContainerUI::MoveAction() {
    if (moveCallback) moveCallback();
}

void ResourceContainerUI::MarkAction() {
    if (containerMenu) OnRightClicked(containerMenu->GetXIndex(), containerMenu->GetYIndex());
}

void ResourceContainerUI::RunSlotAction(const ResourceContainerAction& action, int32_t x, int32_t y) {
    if (!action) return;
    const ResourceContainer::StoredItem* stack = StackAt(x, y);
    if (!stack) return;
    // A copy: the owner may open this window again from inside its action.
    const ResourceContainerAction run = action;
    // The held buttons may ask for more than the stack has: with R2 held and 37 units left the
    // action gets 37, with L2 held it gets 10.
    run(this, x + y * w, std::min(HeldClickAmount(), stack->amount));
}

void ResourceContainerUI::OnButtonClicked(int32_t x, int32_t y) { RunSlotAction(clickCallback, x, y); }

void ResourceContainerUI::OnRightClicked(int32_t x, int32_t y) {
    ControllerEngine* controllers = ControllerEngine::existingInstance();
    const bool pointer = controllers &&
                         controllers->activeControllerType(0) == ControllerEngine::CONTROL_TYPE::MOUSE_AND_KEYBOARD;
    // With the mouse the mark follows the right button's release; a pad's mark button acts at once.
    if (pointer && !engine::Input::GetMouseButtonUp(engine::MouseButton::Right)) return;
    RunSlotAction(rightClickCallback, x, y);
}

void ResourceContainerUI::OnButtonHover(int32_t x, int32_t y) {
    if (y >= h || !hoverCallback) return;
    // Hover actions belong to slots with goods; an empty cell has nothing to hint at.
    const ResourceContainer::StoredItem* stack = StackAt(x, y);
    if (!stack) return;
    MenuManager* menus = MenuManager::currentManager();
    // When several menus are open, pointing at a slot with goods asks for this window's menu to
    // become the current one. A menu that is not open is left alone, so hovering never opens one.
    if (containerMenu && menus && menus->getCurrentMenu() != containerMenu && menus->isOpen(containerMenu))
        MenuManager::AttemptOpen(containerMenu, true);
    const ResourceContainerAction run = hoverCallback;
    run(this, x + y * w, std::min(HeldClickAmount(), stack->amount));
}

void ResourceContainerUI::Update() {
    // Only while the grid takes input, so a covered window is not marked through the one on top.
    if (!containerMenu || !containerMenu->IsInteractable()) return;
    if (!engine::Input::GetMouseButtonUp(engine::MouseButton::Right)) return;
    engine::GameObject* hovered = engine::EventSystem::Current().HoveredObject();
    // The pointer lands on the slot's own picture; its icon, mark and amount let it through.
    ResourceSlotUI* slot = hovered ? hovered->GetComponent<ResourceSlotUI>() : nullptr;
    // The slot under the pointer may belong to another window, which handles the release in its
    // own Update.
    if (slot && slot->GetParent() == this) OnRightClicked(slot->indexX, slot->indexY);
}

// The message is not looked at: whatever arrives on the channel refills the slots of an open
// window.
void ResourceContainerUI::Receive(const ObserverEngine::ObserverMessage& /*message*/) {
    // Registered once per bus and never taken off, so a closed window is told too: it ignores it.
    if (!IsEnabled() || !GetGameObject()->IsActiveInHierarchy() || !currentContainer) return;
    RefreshSlots();
}

void ResourceContainerUI::RegisterOnBus() {
    ObserverEngine* bus = ObserverEngine::instance();
    // The handle is compared with the present bus, so a second opening adds nothing, while a new
    // bus instance gets its own registration.
    if (!bus || registeredBus_.Get() == bus) return;
    bus->AddListener(RC_UI_CHANNEL, this);
    registeredBus_ = bus;
}

void ResourceContainerUI::ListenTo(ResourceContainer* container) {
    StopListening();
    if (!container) return;
    const engine::Handle<ResourceContainerUI> self(this);
    listenedContainer_ = container;
    containerListenerId_ = container->onContainerChanged.AddListener([self, container] {
        // A change event calls a snapshot of its listeners, so a window that just stopped
        // listening may still be called once.
        if (self && self->listenedContainer_ == container) self->RefreshSlots();
    });
}

void ResourceContainerUI::StopListening() {
    // Id 0 stands for no subscription. Both fields are reset each time, so the method can be
    // called repeatedly, as Init does directly and again through ListenTo.
    if (listenedContainer_ && containerListenerId_ != 0)
        listenedContainer_->onContainerChanged.RemoveListener(containerListenerId_);
    listenedContainer_ = nullptr;
    containerListenerId_ = 0;
}

void ResourceContainerUI::OnDisable() {
    DropSelectionOfMine();
    StopListening();
    // The window lets go of the container before tidying it. If AutoArrange raises a change event,
    // this window is no longer listening and does not refill slots while it closes.
    ResourceContainer* shown = currentContainer;
    currentContainer = nullptr;
    if (shown) shown->AutoArrange();
}

void ResourceContainerUI::DropSelectionOfMine() {
    // A slot going back to the pool, or out of sight, cannot stay the selected one.
    ResourceSlotUI* selected = ResourceSlotUI::LastSelected();
    if (selected && selected->GetParent() == this) ResourceSlotUI::DeselectLastResourceSlot();
}

void ResourceContainerUI::OnDestroy() { StopListening(); }

}  // namespace velmora
