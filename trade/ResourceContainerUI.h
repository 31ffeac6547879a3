#pragma once
// A container window: a header, a grid of square slot buttons sized from the capacity of the
// goods container it shows, border strips stretched to the grid and up to three buttons
// (confirm, close, move). A press on a slot becomes a call of the owner's click action with the
// slot index and an amount; marked goods show their mark; the window keeps itself current when
// its container changes and when a "Refresh" notice arrives on the bus channel below.
//
// Windows are pooled: the opener takes one, initialises it once per opening and returns it when
// its screen closes. A closed (disabled) window tidies its container, stops listening to it and
// lets go of it, so it never acts for a container it no longer shows.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ObserverEngine.h"
#include "core/ResourceContainer.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class RawImage;
class RectTransform;
}  // namespace engine

namespace velmora {

class GamepadMultiRowMenu;
class ResourceLoader;
class ResourceSlotUI;

class ResourceContainerUI : public engine::Component, public ObserverEngine::ObserverListener {
public:
    // The widest Move all and Confirm grow, and the room kept between them on a narrow window.
    static constexpr float BOTTOM_BUTTON_WIDTH = 84.f;
    static constexpr float BOTTOM_BUTTON_GAP = 4.f;

    // The owner's slot action: which window, which slot (column + row * w) and how many units.
    using ResourceContainerAction = std::function<void(ResourceContainerUI* window, int32_t slotIndex, int32_t amount)>;
    using NormalButtonCallback = std::function<void()>;

    struct GridSize {
        int32_t w = 0;
        int32_t h = 0;
        bool operator==(const GridSize&) const = default;
    };

    static constexpr const char* RC_UI_CHANNEL = "ResourceContainerUI";
    static constexpr const char* RC_UI_REFRESH = "Refresh";

    // Columns and rows for a capacity: a third of the slots plus one column unless maxW asks for
    // fewer (0 or -1: no wish); as many rows as the slots need.
    static GridSize GridShape(int32_t capacity, int32_t maxW);
    // 1, 10 while "L2Special" is held, 100 while "R2Special" is held, 1000 with both.
    static int32_t HeldClickAmount();

    void Init(const std::string& headerText, ResourceContainer* baseContainer, ResourceLoader* assets,
              const std::vector<std::string>* markedItems, int32_t maxWidth, ResourceContainerAction onClickCallback,
              ResourceContainerAction onRightClickCallback, ResourceContainerAction onHoverCallback,
              NormalButtonCallback onConfirm, NormalButtonCallback onCancel, NormalButtonCallback onMove,
              bool withButtons, bool isDisplay, bool noText, float scale, bool quantitySliderOverride);

    // Whether hints of this window offer the quantity slider: callers pass it to every hint they
    // show for the window.
    bool EnableButtons() const { return enableButtons || enableQuantitySliderOverride; }

    // Full rebuild: slots back to the pool, new grid, new slots.
    void Refresh();
    // Refills the slots of the last full rebuild in place; makes and returns no objects.
    void RefreshSlots();

    ResourceSlotUI* GetSlot(int32_t slotIndex) const;
    engine::Vector2 GetSlotButtonPosition(int32_t slotIndex) const;
    engine::GameObject* GetButtonObject(int32_t slotIndex) const;
    void HideHint(int32_t x, int32_t y);

    void ConfirmAction();
    void CloseAction();
    void MoveAction();
    // The right-click handling for the grid cursor's cell; bound to the window's mark control.
    void MarkAction();

    // The window's own slot actions, handed to its slots.
    void OnButtonClicked(int32_t x, int32_t y);
    void OnRightClicked(int32_t x, int32_t y);
    void OnButtonHover(int32_t x, int32_t y);

    void Receive(const ObserverEngine::ObserverMessage& message) override;

    // Whether the window listens to its container's change event (tests and owners ask).
    bool IsListeningToContainer() const { return containerListenerId_ != 0; }

    engine::Label* header = nullptr;
    engine::Prefab resourceSlotPrefab;
    engine::RectTransform* slotContainer = nullptr;
    ResourceContainer* currentContainer = nullptr;
    ResourceLoader* assetList = nullptr;
    float xBorderLen = 0.f;
    float yBorderLen = 0.f;
    engine::Button* ConfirmButton = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::Button* MoveButton = nullptr;  // may be absent
    std::vector<ResourceSlotUI*> activeSlots;
    float gap = 0.f;
    engine::Image* bg = nullptr;
    GamepadMultiRowMenu* containerMenu = nullptr;
    float ScaleMultiplier = 2.f;
    int32_t w = 0;
    int32_t h = 0;
    std::vector<engine::RawImage*> horizontalBorders;
    std::vector<engine::RawImage*> verticalBorders;
    ResourceContainerAction clickCallback;
    ResourceContainerAction hoverCallback;
    ResourceContainerAction rightClickCallback;
    NormalButtonCallback confirmCallback;
    NormalButtonCallback cancelCallback;
    NormalButtonCallback moveCallback;
    // The session's marked goods, shared rather than copied so a mark shows at the next refresh.
    const std::vector<std::string>* markedList = nullptr;
    bool enableButtons = false;
    bool enableQuantitySliderOverride = false;
    int32_t maxW = -1;
    bool hideText = false;

protected:
    // The mouse's mark control: the right button released over one of the window's slots.
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Fills one slot from the container entry at its index: a full slot with its actions and
    // mark, or a blank one.
    void FillSlot(ResourceSlotUI& slot, int32_t x, int32_t y);
    void RunSlotAction(const ResourceContainerAction& action, int32_t x, int32_t y);
    // The stack at a grid cell, or nullptr for a cell outside the grid or without goods.
    ResourceContainer::StoredItem* StackAt(int32_t x, int32_t y) const;
    bool IsMarked(const std::string& key) const;
    engine::SpritePtr IconOf(const std::string& key) const;
    // Width of the slot template's picture.
    float SlotSize();
    void DropSelectionOfMine();
    void ListenTo(ResourceContainer* container);
    void StopListening();
    void RegisterOnBus();
    static void ShowButton(engine::Button* button, bool shown);
    // Narrows Move all and Confirm so that both fit side by side under a window of this width.
    void FitBottomButtons(float windowWidth);

    ResourceContainer* listenedContainer_ = nullptr;
    int containerListenerId_ = 0;
    // The bus this window is registered on: the bus never forgets a listener before the listener
    // dies, so a pooled window registers once per bus, not once per opening.
    engine::Handle<ObserverEngine> registeredBus_;
    float slotSize_ = -1.f;
    int32_t measuredPrefab_ = 0;
};

}  // namespace velmora
