#pragma once
// The look of the container windows: the window and slot templates, the hint with the quantity
// slider and the background button that drops the slot selection. Paths below a window:
//   Header, Slots/ResourceSlot{/Icon,/Mark,/Amount}, Confirm, Close, Move,
//   Frame/{LeftStrip,RightStrip,TopStrip,BottomStrip} (the stretched strips) and the corner pieces.
// Paths below the quantity hint: Panel/{Header,Text,Quantity/SliderRoot/{Slider,Value,Transfer}}.
namespace engine {
class GameObject;
}

namespace velmora {

class HideResourceSlotPopupsOnClick;
class ResourceContainerUI;

class ContainerWindowLayout {
public:
    static constexpr const char* WINDOW = "trade/container_window";
    // The window with a pending balance (Balance/{Coin,Amount} under its lower-left corner).
    static constexpr const char* EXCHANGE_WINDOW = "trade/exchange_window";
    static constexpr const char* SLOT = "trade/resource_slot";
    static constexpr const char* QUANTITY_HINT = "trade/hint_quantity";

    // Slot picture, gap and margins of the window, in units before the window's own scale.
    static constexpr float SLOT_SIZE = 40.f;
    static constexpr float GAP = 4.f;
    static constexpr float BORDER = 14.f;

    // Registers the templates (again is harmless: the identities stay).
    static void RegisterTemplates();
    // A window from the object pool under the parent, ready for Init.
    static ResourceContainerUI* TakeWindow(engine::GameObject* parent);
    // An invisible full-size button under the parent, behind what is added after it.
    static HideResourceSlotPopupsOnClick* BuildBackground(engine::GameObject* parent);
};

}  // namespace velmora
