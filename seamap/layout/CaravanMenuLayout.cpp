/*
 * Builds the caravan route panel in code. Small builder functions make the buttons, rows and
 * notes, RegisterTemplates publishes them as prefabs by name, and Build creates the panel and its
 * scrolling list and hands the templates to the CaravanMenu. Registration has to come before the
 * lookups in Build, which use the same names. FillCaravanLooks stands apart and fills the lookup's
 * caravan colours, caravan pictures and day pictures.
 */
#include "seamap/layout/CaravanMenuLayout.h"

#include <string>

#include "engine/render/Color.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "seamap/CaravanActionButton.h"
#include "seamap/CaravanMenu.h"
#include "seamap/IslandDescriptor.h"
#include "seamap/MapWindow.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/hud/UILookup.h"
#include "ui/layout/HudStyle.h"

namespace velmora {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Trigger = engine::EventTrigger::Type;

// The button size also sets the selection frame and the spacer in Build, so a change here carries
// through to them.
constexpr float BUTTON_W = 300.f;
constexpr float BUTTON_H = 44.f;
constexpr float ROW_W = 300.f;
constexpr float ROW_H = 80.f;
constexpr float NOTE_W = 400.f;

// Hangs from the top centre of the page at its anchored position.
RectTransform* PagePiece(const char* name, engine::Transform* parent, Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    // Both anchors share one point, so the size delta below is the piece's actual size and does
    // not stretch with the parent. No position is set here.
    rect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    rect->SetPivot({0.5f, 1.f});
    rect->SetSizeDelta(size);
    return rect;
}

// Dresses an existing object as a wooden button with an empty label. The object's rectangle should
// already have the given size, since only the label is sized from it here.
engine::Button* WoodButton(GameObject* go, Vector2 size, const char* sprite) {
    auto* image = HudStyle::Sliced(go, sprite);
    image->SetRaycastTarget(true);
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    // Only the selected and highlighted tints are replaced; the other states keep the block's
    // defaults.
    engine::Selectable::ColorBlock colors;
    colors.selected = Color{1.0f, 0.84f, 0.6f, 1.0f};
    colors.highlighted = Color{1.0f, 0.9f, 0.75f, 1.0f};
    button->SetColors(colors);
    go->AddComponent<MultirowMenuButton>();
    // An inset of 8 on each side: a button 300 wide gets a label 284 wide.
    engine::Label* text = HudStyle::Text(go, "Label", {8, 0}, {size.x - 16, size.y}, 16, true, true);
    text->SetAlignment(engine::UiAlignment::MiddleCenter);
    // Leaves the background image as the one target for the pointer.
    text->SetRaycastTarget(false);
    return button;
}

GameObject* ActionButton(engine::Transform* parent) {
    GameObject* go = PagePiece("Action", parent, {BUTTON_W, BUTTON_H})->GetGameObject();
    WoodButton(go, {BUTTON_W, BUTTON_H}, "ui/button_wood_b16");
    auto* hint = go->AddComponent<CaravanHintButton>();
    auto* trigger = go->AddComponent<engine::EventTrigger>();
    // Pointer and selection events are paired, so the hint follows the mouse as well as keyboard
    // or gamepad focus. Moving the pointer away hides it even if the button stays selected.
    trigger->Add(Trigger::PointerEnter, [hint](engine::PointerEventData&) { hint->ShowHint(); });
    trigger->Add(Trigger::Select, [hint](engine::PointerEventData&) { hint->ShowHint(); });
    trigger->Add(Trigger::PointerExit, [hint](engine::PointerEventData&) { hint->HideHint(); });
    trigger->Add(Trigger::Deselect, [hint](engine::PointerEventData&) { hint->HideHint(); });
    return go;
}

GameObject* AccentButton(engine::Transform* parent, const char* name) {
    GameObject* go = PagePiece(name, parent, {BUTTON_W, BUTTON_H})->GetGameObject();
    engine::Button* button = WoodButton(go, {BUTTON_W, BUTTON_H}, "ui/button_wood_b16");
    // Tints the shared wood sprite instead of needing one of its own. This follows WoodButton,
    // which creates the image.
    if (auto* image = go->GetComponent<engine::Image>()) image->SetColor(Color::FromBytes(0xd9, 0xb2, 0x7c));
    (void)button;
    return go;
}

GameObject* DayButton(engine::Transform* parent) {
    GameObject* go = PagePiece("Day", parent, {BUTTON_W, BUTTON_H})->GetGameObject();
    WoodButton(go, {BUTTON_W, BUTTON_H}, "ui/button_wood_b16");
    // The drop of 6 centres an icon 32 high in a button 44 high.
    RectTransform* icon = HudStyle::Place("Icon", go, {8.f, -6.f}, {32.f, 32.f});
    auto* picture = icon->GetGameObject()->AddComponent<engine::Image>();
    picture->SetPreserveAspect(true);
    // The icon lies over the button, so it must let clicks through to the wood behind it. It has
    // no sprite yet; the user of the template has to supply one.
    picture->SetRaycastTarget(false);
    return go;
}

// Plain text with no button component, so it cannot be clicked or selected. It is wider than the
// buttons, 400 against 300.
GameObject* Note(engine::Transform* parent) {
    GameObject* go = PagePiece("Note", parent, {NOTE_W, 56.f})->GetGameObject();
    engine::Label* text = HudStyle::Text(go, "Label", {0, 0}, {NOTE_W, 56.f}, 17, false);
    text->SetAlignment(engine::UiAlignment::MiddleCenter);
    text->SetRaycastTarget(false);
    return go;
}

// Carries no label and keeps the default tints, unlike WoodButton; clicks and hints are wired by
// the caller.
engine::Button* IconButton(GameObject* parent, const char* name, Vector2 at, const char* sprite) {
    RectTransform* rect = HudStyle::Place(name, parent, at, {36.f, 36.f});
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Find(sprite));
    image->SetRaycastTarget(true);
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    rect->GetGameObject()->AddComponent<MultirowMenuButton>();
    return button;
}

// A stop of the route: the stop's own button with the insert and remove buttons to its left.
GameObject* Row(engine::Transform* parent) {
    RectTransform* rect = RectTransform::Create("Row", parent);
    // Hangs from the left edge, where PagePiece hangs from the centre.
    rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rect->SetPivot({0.f, 1.f});
    rect->SetSizeDelta({ROW_W, ROW_H});
    GameObject* go = rect->GetGameObject();
    // Comes before the label lookup below, because this call creates the label.
    engine::Button* own = WoodButton(go, {ROW_W, ROW_H}, "ui/button_wood_b16");
    (void)own;
    auto* entry = go->AddComponent<CaravanActionButton>();
    entry->actionName = go->GetComponentInChildren<engine::Label>(true);
    if (entry->actionName) entry->actionName->SetWrap(true);
    // Negative offsets put both icons outside the row's left edge: Insert spans -92 to -56 and
    // Remove -48 to -12, leaving gaps of 8 and 12. The drop of 22 centres an icon 36 high in a row
    // 80 high.
    entry->addButton = IconButton(go, "Insert", {-92.f, -22.f}, "hud/route_insert");
    entry->removeButton = IconButton(go, "Remove", {-48.f, -22.f}, "hud/route_remove");
    entry->addButton->OnClick().AddListener([entry] { entry->Add(); });
    entry->removeButton->OnClick().AddListener([entry] { entry->Remove(); });
    // Gives one object its own show and hide pair, so the row and its two icons explain themselves
    // independently.
    auto hints = [](GameObject* on, std::function<void()> show, std::function<void()> hide) {
        auto* trigger = on->AddComponent<engine::EventTrigger>();
        trigger->Add(Trigger::PointerEnter, [show](engine::PointerEventData&) { show(); });
        trigger->Add(Trigger::Select, [show](engine::PointerEventData&) { show(); });
        trigger->Add(Trigger::PointerExit, [hide](engine::PointerEventData&) { hide(); });
        trigger->Add(Trigger::Deselect, [hide](engine::PointerEventData&) { hide(); });
    };
    hints(entry->addButton->GetGameObject(), [entry] { entry->ExplainAdd(); }, [entry] { entry->HideHintAdd(); });
    hints(entry->removeButton->GetGameObject(), [entry] { entry->ExplainRemove(); }, [entry] { entry->HideHintRemove(); });
    // Only the row's own handler also calls Select; hovering over an icon just explains that icon.
    hints(go, [entry] {
        entry->ExplainAction();
        entry->Select();
    }, [entry] { entry->HideHintAction(); });
    return go;
}

}  // namespace

// The names must match those Build looks up. Build calls this each time it runs, so the templates
// need no separate setup.
void CaravanMenuLayout::RegisterTemplates() {
    engine::Prefab::Register("seamap/caravan_action_button", ActionButton);
    // This template and the next share one look and differ only in the object's name.
    engine::Prefab::Register("seamap/caravan_new_button", [](engine::Transform* p) { return AccentButton(p, "NewStop"); });
    engine::Prefab::Register("seamap/caravan_nav_button", [](engine::Transform* p) { return AccentButton(p, "QuickNav"); });
    engine::Prefab::Register("seamap/caravan_day_button", DayButton);
    engine::Prefab::Register("seamap/caravan_row", Row);
    engine::Prefab::Register("seamap/caravan_note", Note);
}

CaravanMenu* CaravanMenuLayout::Build(engine::Canvas* canvas, MapWindow* window, PriceComparer* prices,
                                      ContainerControls* exchange) {
    RegisterTemplates();
    // Lives until Build returns, so it spans the creation of the whole panel.
    engine::BuildScope build;
    RectTransform* panel = RectTransform::Create("CaravanMenu", canvas->GetGameObject());
    panel->SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
    panel->SetPivot({1.f, 0.5f});
    // The extra 40 leaves 20 above the list, which starts at -20, and 20 below it.
    panel->SetSizeDelta({PANEL_W, VIEW_H + 40.f});
    panel->SetAnchoredPosition({-24.f, 0.f});
    HudStyle::Panel(panel->GetGameObject());
    auto* editor = panel->GetGameObject()->AddComponent<CaravanMenu>();
    auto* menu = panel->GetGameObject()->AddComponent<GamepadMultiRowMenu>();
    menu->hideOnMinimize = false;
    // While stops are picked on the map the buttons leave the stack, but the page stays in view.
    menu->hideOnTurnOff = false;
    editor->menu = menu;

    RectTransform* content = nullptr;
    // `content` is filled in by this call, so the pieces that go inside the list can only be made
    // after it.
    engine::ScrollRect* scroll =
        HudStyle::VerticalList(panel->GetGameObject(), {10.f, -20.f}, {PANEL_W - 20.f, VIEW_H}, content);
    editor->scrollableRect = scroll;
    editor->contentTransform = content;
    editor->baseHeight = VIEW_H;

    // Lives inside the scrolled content, so it moves with the buttons. At 308 by 52 it can
    // surround a button with a border of 4 on each side.
    RectTransform* selection = HudStyle::Place("Selection", content->GetGameObject(), {0, 0}, {BUTTON_W + 8.f, BUTTON_H + 8.f});
    // The frame must not catch clicks meant for the button it surrounds.
    HudStyle::Sliced(selection->GetGameObject(), "buildings/select_frame_b10")->SetRaycastTarget(false);
    editor->selector = selection;
    menu->selectionIndicator = selection;
    RectTransform* spacer = PagePiece("Spacer", content, {BUTTON_W, 20.f});
    editor->spacer = spacer;

    editor->actionButtonTemplate = engine::Prefab::Find("seamap/caravan_action_button");
    editor->newObjectiveButtonTemplate = engine::Prefab::Find("seamap/caravan_new_button");
    editor->navMenuButtonTemplate = engine::Prefab::Find("seamap/caravan_nav_button");
    editor->dayButtonTemplate = engine::Prefab::Find("seamap/caravan_day_button");
    editor->existingActionTemplate = engine::Prefab::Find("seamap/caravan_row");
    editor->caravanNoteTemplate = engine::Prefab::Find("seamap/caravan_note");
    editor->priceComparer = prices;
    editor->containerControls = exchange;
    // Stays nullptr when there is no window, no island display, or a display whose transform is
    // not a RectTransform.
    editor->IslandInfoMenu = window && window->islandInfoDisplay
                                 ? dynamic_cast<RectTransform*>(window->islandInfoDisplay->GetTransform())
                                 : nullptr;
    menu->onUpButton = [editor] { editor->AdjustElement(); };
    menu->onDownButton = [editor] { editor->AdjustElement(); };
    // Links back, so the window can reach the editor as well.
    if (window) window->caravanMenu = editor;
    // Handed back hidden once everything is wired; the panel has to be activated before it can be
    // seen.
    panel->GetGameObject()->SetActive(false);
    return editor;
}

void CaravanMenuLayout::FillCaravanLooks(UILookup& lookup) {
    // Ten colours are listed: a smaller CARAVAN_LOOKS would not compile, and a larger one would
    // leave the extra entries at the default colour.
    const Color colours[CARAVAN_LOOKS] = {
        Color::FromBytes(0xc9, 0x47, 0x2b), Color::FromBytes(0x3f, 0x9a, 0x4a), Color::FromBytes(0x2f, 0x86, 0xb5),
        Color::FromBytes(0xd8, 0x90, 0x2f), Color::FromBytes(0x7c, 0xc6, 0xe6), Color::FromBytes(0xe3, 0xc1, 0x4b),
        Color::FromBytes(0xd0, 0x64, 0x4a), Color::FromBytes(0x4f, 0x8a, 0x3c), Color::FromBytes(0x8d, 0x7b, 0x6a),
        Color::FromBytes(0x6b, 0x45, 0x27)};
    // Emptied first, so a repeated call does not append a second set. Colour and picture share an
    // index: look 3 is colours[3] with "seamap/caravan_3".
    lookup.caravanColors.clear();
    lookup.caravanSprites.clear();
    for (int32_t i = 0; i < CARAVAN_LOOKS; ++i) {
        lookup.caravanColors.push_back(colours[i]);
        lookup.caravanSprites.push_back(engine::SpriteRegistry::Find("seamap/caravan_" + std::to_string(i)));
    }
    lookup.daySprites.clear();
    // Picture names count from 1 but the list counts from 0, so day 3 is found at index 2.
    for (int32_t day = 1; day <= 5; ++day)
        lookup.daySprites.push_back(engine::SpriteRegistry::Find("hud/game_day" + std::to_string(day)));
}

}  // namespace velmora
