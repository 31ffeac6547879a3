/*
 * Builds the widget trees of the container windows in code and registers them as named templates:
 * a slot, a plain window, an exchange window with a balance plate, and a hint with a quantity
 * slider. The exchange window is the plain window with parts added, so a change to the plain one
 * reaches both. The builders set child pointers on the behaviour components and connect presses to
 * them through handles, while the components do the actual work. A window can then be taken
 * through the pool, and a separate builder makes the invisible backdrop that catches presses.
 */
#include "trade/layout/ContainerWindowLayout.h"

#include <string>

#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "trade/HideResourceSlotPopupsOnClick.h"
#include "trade/Mobile_QuantitySlider.h"
#include "trade/ResourceContainerUI.h"
#include "trade/ResourceSlotUI.h"
#include "trade/TradePendingContainer.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/effects/BasicHint.h"
#include "ui/layout/HudStyle.h"

namespace velmora {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The distance from one slot's edge to the same edge of the next, used for the window size and for
// the rope lengths.
constexpr float kCell = ContainerWindowLayout::SLOT_SIZE + ContainerWindowLayout::GAP;
constexpr float kBorder = ContainerWindowLayout::BORDER;
// The rope runs in the middle of the border.
constexpr float kRope = 8.f;
// Centres the rope across the border: a border of 20 would leave 6 on each side of the 8 wide
// rope.
constexpr float kRopeInset = (kBorder - kRope) / 2.f;
constexpr float kKnot = 16.f;

// A rectangle hung on the parent at an anchor point, with its pivot there too.
RectTransform* Pinned(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    // With both anchors on one point the rectangle does not stretch, so the size given is its real
    // size. With the pivot on the same point the offset is measured from that corner or edge: a
    // negative y on a bottom anchor puts the rectangle below its parent, a positive x on a right
    // anchor lets it stick out to the right.
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Image* Picture(RectTransform* rect, const char* sprite) {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Find(sprite));
    // Pictures are decoration and must not take presses meant for the button beneath them.
    image->SetRaycastTarget(false);
    return image;
}

// A piece of rope repeating once per slot along its length.
engine::RawImage* Rope(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 at, Vector2 size,
                       bool alongX) {
    RectTransform* rect = Pinned(name, parent, anchor, at, size);
    auto* image = rect->GetGameObject()->AddComponent<engine::RawImage>();
    engine::SpritePtr tile = engine::SpriteRegistry::Find(alongX ? "trade/rope_along_x" : "trade/rope_along_y");
    if (tile) image->SetTexture(tile->GetTexture());
    // One repeat of the tile, which suits the corner pieces because they are one cell long. A
    // strip that is made longer needs its repeat count raised as well, or the rope looks
    // stretched.
    image->SetUvRect({0.f, 0.f, 1.f, 1.f});
    image->SetRaycastTarget(false);
    return image;
}

engine::Button* WoodButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 at, Vector2 size,
                           const std::string& caption, int fontSize) {
    RectTransform* rect = Pinned(name, parent, anchor, at, size);
    engine::Image* face = HudStyle::Sliced(rect->GetGameObject(), "ui/button_wood_b16");
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    engine::Label* label = HudStyle::Text(rect->GetGameObject(), "Text", {0, 0}, size, fontSize, true, true);
    label->SetText(caption);
    label->SetAlignment(engine::UiAlignment::MiddleCenter);
    label->SetWrap(false);
    // The caption covers the whole face, so it has to let presses through to the button's own
    // image.
    label->SetRaycastTarget(false);
    return button;
}

GameObject* Slot(engine::Transform* parent) {
    const float size = ContainerWindowLayout::SLOT_SIZE;
    RectTransform* rect = RectTransform::Create("ResourceSlot", parent);
    // Anchored and pivoted at the top left, so a slot's position is simply its offset right and
    // down from the corner of its container.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({size, size});
    GameObject* go = rect->GetGameObject();
    auto* well = go->AddComponent<engine::Image>();
    well->SetSprite(engine::SpriteRegistry::Find("trade/slot_well"));
    auto* slot = go->AddComponent<ResourceSlotUI>();
    slot->button = go->AddComponent<engine::Button>();
    slot->button->SetTargetGraphic(well);
    go->AddComponent<MultirowMenuButton>();
    // The listener keeps a handle, not the pointer, so it does nothing once the slot component is
    // gone.
    const engine::Handle<ResourceSlotUI> self(slot);
    slot->button->OnClick().AddListener([self] {
        if (self) self->OnPress();
    });

    // The icon starts with the well's own sprite as a filler; the slot component reaches the image
    // through activeDisplay.
    engine::Image* icon = Picture(Pinned("Icon", go, {0.5f, 0.5f}, {0, 0}, {32, 32}), "trade/slot_well");
    icon->SetPreserveAspect(true);
    slot->activeDisplay = icon;
    // Pinned by its top right corner at an offset of 2, 2, so the mark sticks out of the slot by 2
    // units on both sides. It starts hidden.
    slot->markImage = Picture(Pinned("Mark", go, {1, 1}, {2, 2}, {16, 16}), "trade/slot_mark");
    slot->markImage->GetGameObject()->SetActive(false);
    engine::Label* amount = HudStyle::Text(go, "Amount", {0, 0}, {size - 4.f, 14}, 11, true);
    auto* amountRect = dynamic_cast<RectTransform*>(amount->GetTransform());
    // The label is pinned again by its lower right corner, so the amount grows to the left from
    // there as digits are added. The box is 4 narrower than the slot, which with the inset of 3
    // leaves 1 unit free on the left.
    amountRect->SetAnchors({1, 0}, {1, 0});
    amountRect->SetPivot({1, 0});
    amountRect->SetAnchoredPosition({-3, 2});
    amount->SetAlignment(engine::UiAlignment::LowerRight);
    amount->SetWrap(false);
    amount->SetRaycastTarget(false);
    slot->remainingItems = amount;
    return go;
}

// The rope frame: straight runs stretched with the grid between corner pieces that each cover a
// knot and one slot of both edges.
void Frame(GameObject* window, ResourceContainerUI& ui) {
    RectTransform* frame = RectTransform::Create("Frame", window);
    frame->StretchToParent();
    GameObject* f = frame->GetGameObject();
    const Vector2 sideSize{kRope, 0.f};
    const Vector2 runSize{0.f, kRope};
    // The side strips start with no height and the top and bottom ones with no width; only their
    // thickness is fixed here. The corner pieces cover a border and one cell at each end, so at
    // the starting three by two slots the top edge has one cell left to fill and the side edge
    // none. Note which list takes which strips: the left and right ones go into horizontalBorders,
    // the top and bottom ones into verticalBorders.
    ui.horizontalBorders.push_back(Rope("LeftStrip", f, {0, 0.5f}, {kRopeInset, 0}, sideSize, false));
    ui.horizontalBorders.push_back(Rope("RightStrip", f, {1, 0.5f}, {-kRopeInset, 0}, sideSize, false));
    ui.verticalBorders.push_back(Rope("TopStrip", f, {0.5f, 1}, {0, -kRopeInset}, runSize, true));
    ui.verticalBorders.push_back(Rope("BottomStrip", f, {0.5f, 0}, {0, kRopeInset}, runSize, true));

    struct Corner {
        const char* name;
        Vector2 anchor;
        float sx;  // +1 from the left edge, -1 from the right
        float sy;  // -1 from the top edge, +1 from the bottom
    };
    // The signs turn the same positive distances inwards from each corner: for the top right one x
    // runs left and y runs down, so both are -1.
    const Corner corners[] = {{"TopLeft", {0, 1}, 1, -1},
                              {"TopRight", {1, 1}, -1, -1},
                              {"BottomLeft", {0, 0}, 1, 1},
                              {"BottomRight", {1, 0}, -1, 1}};
    for (const Corner& c : corners) {
        const std::string name = c.name;
        // The run along x begins where the border ends and is one cell long, which covers the
        // outermost slot of that edge. The side piece on the next line does the same along y.
        Rope(name + "Run", f, c.anchor, {c.sx * kBorder, c.sy * kRopeInset}, {kCell, kRope}, true);
        Rope(name + "Side", f, c.anchor, {c.sx * kRopeInset, c.sy * kBorder}, {kRope, kCell}, false);
        // The knot is inset by half the difference between border and knot, so its centre lies
        // half a border in from both edges, exactly where the centre lines of the two ropes meet.
        Picture(Pinned(name + "Knot", f, c.anchor, {c.sx * (kBorder - kKnot) / 2.f, c.sy * (kBorder - kKnot) / 2.f},
                       {kKnot, kKnot}),
                "trade/rope_knot");
    }
}

GameObject* Window(engine::Transform* parent) {
    RectTransform* rect = RectTransform::Create("ContainerWindow", parent);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // Starting size for three by two slots: each slot counts with its gap, and the border is added
    // on both sides.
    rect->SetSizeDelta({3 * kCell + 2 * kBorder, 2 * kCell + 2 * kBorder});
    GameObject* go = rect->GetGameObject();
    engine::Image* bg = HudStyle::Sliced(go, "trade/container_panel_b12");
    auto* menu = go->AddComponent<GamepadMultiRowMenu>();
    // Covered by a dialog the window stays in sight; only leaving the stack hides (and closes) it.
    menu->hideOnMinimize = false;
    menu->circular = false;
    auto* ui = go->AddComponent<ResourceContainerUI>();
    ui->bg = bg;
    ui->containerMenu = menu;
    // The slot template is looked up by name while the window is being built, so it has to be
    // registered before the first window is created.
    ui->resourceSlotPrefab = engine::Prefab::Find(ContainerWindowLayout::SLOT);
    ui->xBorderLen = kBorder;
    ui->yBorderLen = kBorder;
    ui->gap = ContainerWindowLayout::GAP;

    Frame(go, *ui);
    RectTransform* slots = RectTransform::Create("Slots", go);
    slots->StretchToParent();
    ui->slotContainer = slots;

    // The cursor starts just inside the border at the top left and has the size of one slot. It
    // takes no presses, so the slot under it still can, and it stays hidden at first.
    RectTransform* indicator = Pinned("Cursor", go, {0, 1}, {kBorder, -kBorder},
                                      {ContainerWindowLayout::SLOT_SIZE, ContainerWindowLayout::SLOT_SIZE});
    HudStyle::Sliced(indicator->GetGameObject(), "trade/slot_cursor_b6")->SetRaycastTarget(false);
    indicator->GetGameObject()->SetActive(false);
    menu->selectionIndicator = indicator;

    ui->header = HudStyle::Text(go, "Header", {2, 22}, {260, 20}, 15, true, true);
    ui->header->SetWrap(false);
    ui->header->SetRaycastTarget(false);

    // The offset of -26 with a height of 22 leaves a gap of 4 between the window's lower edge and
    // the button.
    ui->ConfirmButton = WoodButton("Confirm", go, {1, 0}, {0, -26}, {84, 22},
                                   TranslationHandler::Translate("container_confirm"), 12);
    // This is the same spot under the left edge where the exchange window puts its balance plate,
    // so showing both there would make them overlap.
    ui->MoveButton = WoodButton("Move", go, {0, 0}, {0, -26}, {84, 22},
                                TranslationHandler::Translate("container_move_all"), 12);
    // The offset of 8, 8 from the top right corner lets the button stick out of the window by 8
    // units up and to the right.
    ui->CloseButton = WoodButton("Close", go, {1, 1}, {8, 8}, {22, 22}, "\u00d7", 16);
    // One handle serves the three buttons and the pad callbacks, so a late press on a window that
    // is gone is ignored.
    const engine::Handle<ResourceContainerUI> self(ui);
    ui->ConfirmButton->OnClick().AddListener([self] {
        if (self) self->ConfirmAction();
    });
    ui->MoveButton->OnClick().AddListener([self] {
        if (self) self->MoveAction();
    });
    ui->CloseButton->OnClick().AddListener([self] {
        if (self) self->CloseAction();
    });
    // The pad's cancel closes, its Y marks the good under the cursor.
    menu->onCancelButton = [self] {
        if (self) self->CloseAction();
    };
    menu->onYButton = [self] {
        if (self) self->MarkAction();
    };
    // The buttons start hidden, so whoever sets up a window has to switch on the ones it needs.
    for (engine::Button* button : {ui->ConfirmButton, ui->MoveButton, ui->CloseButton})
        button->GetGameObject()->SetActive(false);
    return go;
}

// A window with a pending balance under its left edge: a coin and the amount.
GameObject* ExchangeWindow(engine::Transform* parent) {
    GameObject* go = Window(parent);
    // Beside the confirm button, which stands under the right edge.
    RectTransform* row = Pinned("Balance", go, {0, 0}, {0, -26}, {72, 22});
    HudStyle::Sliced(row->GetGameObject(), "ui/frame_light_b8")->SetRaycastTarget(false);
    Picture(Pinned("Coin", row->GetGameObject(), {0, 0.5f}, {4, 0}, {16, 16}), "hud/coin");
    // The coin ends at 4 + 16 = 20, the amount starts 3 further on and ends at 23 + 47 = 70,
    // inside the plate's 72. A wider number needs a wider plate too.
    engine::Label* amount = HudStyle::Text(row->GetGameObject(), "Amount", {23, -2}, {47, 18}, 13, true);
    amount->SetWrap(false);
    amount->SetRaycastTarget(false);
    amount->SetText("0");
    // The pending component sits on the same object as the window's container component and writes
    // its balance into this label.
    go->AddComponent<TradePendingContainer>()->display = amount;
    return go;
}

// A hint whose quantity bar holds a real slider and a transfer button.
GameObject* QuantityHint(engine::Transform* parent) {
    RectTransform* rect = RectTransform::Create("QuantityHint", parent);
    auto* hint = rect->GetGameObject()->AddComponent<BasicHint>();
    RectTransform* panel = RectTransform::Create("Panel", rect->GetGameObject());
    panel->SetAnchors({0, 0}, {0, 0});
    panel->SetPivot({0, 0});
    panel->SetSizeDelta({360, 200});
    // Only the slider and the transfer button take presses: the rest of the hint lets them through
    // to the slots it may cover, so the selected slot can still be pressed again.
    HudStyle::Panel(panel->GetGameObject());
    panel->GetGameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
    GameObject* p = panel->GetGameObject();
    hint->headerLabel = HudStyle::Text(p, "Header", {16, -12}, {328, 36}, 26, true);
    hint->textLabel = HudStyle::Text(p, "Text", {16, -50}, {328, 80}, 20, false);
    hint->headerLabel->SetRaycastTarget(false);
    hint->textLabel->SetRaycastTarget(false);

    // The bar starts 6 below the text, which ends at 50 + 80 = 130, and ends at 184, leaving the
    // same margin of 16 in the panel's 200 as on the left.
    RectTransform* quantity = HudStyle::Place("Quantity", p, {16, -136}, {328, 48});
    auto* control = quantity->GetGameObject()->AddComponent<Mobile_QuantitySlider>();
    RectTransform* root = HudStyle::Place("SliderRoot", quantity->GetGameObject(), {0, 0}, {328, 48});
    control->SliderRoot = root->GetGameObject();

    // The row is filled exactly: the slider runs to 170, the value from 178 to 228 and the button
    // from 236 to 328, with gaps of 8. The vertical offsets centre each part in the height of 48,
    // here 14 + 20 + 14. Changing one width means moving the parts to its right.
    RectTransform* track = HudStyle::Place("Slider", root->GetGameObject(), {0, -14}, {170, 20});
    HudStyle::Sliced(track->GetGameObject(), "ui/frame_light_b8");
    auto* slider = track->GetGameObject()->AddComponent<engine::Slider>();
    // Goods are moved in whole units, so the slider must not stop between two numbers.
    slider->SetWholeNumbers(true);
    RectTransform* fill = RectTransform::Create("Fill", track->GetGameObject());
    fill->StretchToParent();
    auto* fillImage = fill->GetGameObject()->AddComponent<engine::Image>();
    fillImage->SetColor(engine::Color::FromBytes(0x3f, 0x9a, 0x4a));
    // The fill lies over the track and lets presses through, so they still reach the slider
    // beneath.
    fillImage->SetRaycastTarget(false);
    RectTransform* handle = RectTransform::Create("Handle", track->GetGameObject());
    handle->SetSizeDelta({14, 28});
    HudStyle::Sliced(handle->GetGameObject(), "ui/button_wood_b16");
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    control->Slider = slider;

    control->QuantityText = HudStyle::Text(root->GetGameObject(), "Value", {178, -10}, {50, 28}, 22, true);
    control->QuantityText->SetWrap(false);
    control->QuantityText->SetRaycastTarget(false);
    engine::Button* transfer = WoodButton("Transfer", root->GetGameObject(), {0, 1}, {236, -6}, {92, 36},
                                          TranslationHandler::Translate("container_transfer"), 20);
    const engine::Handle<Mobile_QuantitySlider> self(control);
    transfer->OnClick().AddListener([self] {
        if (self) self->OnTransferButtonClicked();
    });
    hint->quantitySlider = quantity->GetGameObject();
    // The bar starts hidden, so the hint can also be shown with only its header and text.
    quantity->GetGameObject()->SetActive(false);
    return rect->GetGameObject();
}

}  // namespace

void ContainerWindowLayout::RegisterTemplates() {
    using engine::Prefab;
    Prefab::Register(SLOT, [](engine::Transform* p) { return Slot(p); });
    Prefab::Register(WINDOW, [](engine::Transform* p) { return Window(p); });
    Prefab::Register(EXCHANGE_WINDOW, [](engine::Transform* p) { return ExchangeWindow(p); });
    Prefab::Register(QUANTITY_HINT, [](engine::Transform* p) { return QuantityHint(p); });
}

ResourceContainerUI* ContainerWindowLayout::TakeWindow(engine::GameObject* parent) {
    // Registering on each call means a caller needs no setup step before taking a window, and the
    // slot template that the window looks up is there in time.
    RegisterTemplates();
    engine::GameObject* copy = VelmoraPoolManager::Create(engine::Prefab::Find(WINDOW), {}, 0.f);
    if (!copy) return nullptr;
    // Without a parent the window stays where the pool put it, and the caller has to attach it.
    if (auto* rect = dynamic_cast<RectTransform*>(copy->GetTransform()); rect && parent)
        rect->SetParent(parent->GetTransform(), false);
    return copy->GetComponent<ResourceContainerUI>();
}

HideResourceSlotPopupsOnClick* ContainerWindowLayout::BuildBackground(engine::GameObject* parent) {
    RectTransform* rect = RectTransform::Create("SlotPopupCloser", parent);
    rect->StretchToParent();
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetColor(engine::Color{0.f, 0.f, 0.f, 0.f});  // invisible, but it takes the press
    // The transition is switched off so that no hover or press colour is applied to the image,
    // which has to stay fully transparent.
    rect->GetGameObject()->AddComponent<engine::Button>()->SetTransition(engine::Selectable::Transition::None);
    return rect->GetGameObject()->AddComponent<HideResourceSlotPopupsOnClick>();
}

}  // namespace velmora
