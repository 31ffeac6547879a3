/*
 * Builds two separate pieces of ship UI: the panel at the bottom edge with fuel, modules, crew and
 * hold, and the fitting menu with its slots and module list. Both entry points register the slot
 * and row templates themselves, so either can be called first. One slot builder serves both, but
 * the fitting menu's version can also be pressed. The menu components get pointers to the finished
 * parts, and parts that open later start inactive. ShipPictures and BuildModuleIcons supply
 * sprites by ship type and by module.
 */
#include "trade/layout/ShipPanelLayout.h"

#include <string>
#include <utility>
#include <vector>

#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Color.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "trade/ExistingPartButton.h"
#include "trade/HumanDisplayUI.h"
#include "trade/ResourceContainerUI.h"
#include "trade/ShipInfoMenu.h"
#include "trade/ShipModuleUpgradeMenu.h"
#include "trade/UpgradePartButton.h"
#include "trade/WaterDisplayUI.h"
#include "trade/layout/ContainerWindowLayout.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/hud/UILookup.h"
#include "ui/layout/HudStyle.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr const char* kFitSlot = "trade/fitting_slot";
constexpr float kPanelW = 860.0f;
constexpr float kBarH = 8.0f;
const Color kWell = Color::FromBytes(0x6b, 0x45, 0x27);
const Color kWater = Color::FromBytes(0x6c, 0xc3, 0xd5);

std::string T(const char* key) { return TranslationHandler::Translate(key); }

// Pictures let the pointer through by default. Callers whose picture is the thing to hit, the
// slot's well and the icon buttons, switch the raycast on again afterwards; without that a button
// would get no presses.
engine::Image* Picture(GameObject* object, const std::string& sprite) {
    auto* image = object->AddComponent<engine::Image>();
    if (!sprite.empty()) image->SetSprite(engine::SpriteRegistry::Find(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// Both anchors are one point, so size is the real size and at is the distance from that point of
// the parent to the rect's own pivot. Crew, for example, takes anchor {1, 1}, pivot {1, 0} and
// {-20, 14}: its lower right corner lies 20 left of and 14 above the panel's top right corner.
RectTransform* Anchored(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pivot, Vector2 at,
                        Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// A module slot: a dark well, the module's icon and a durability bar in its frame along the
// bottom. The fitting row's slots are buttons of the slot grid as well.
GameObject* Slot(engine::Transform* parent, bool pressable) {
    const float size = ShipPanelLayout::SLOT_SIZE;
    RectTransform* rect = Anchored("Slot", parent ? parent->GetGameObject() : nullptr, {0, 0}, {0.5f, 0.5f}, {0, 0},
                                   {size, size});
    GameObject* root = rect->GetGameObject();
    auto* well = Picture(root, "trade/slot_well");
    // The well is stretched over the whole square, as it is the face the pointer hits for both
    // hovering and pressing.
    well->SetPreserveAspect(false);
    well->SetRaycastTarget(true);
    // The icon is 16 smaller than the slot and raised by 4, so it starts 8 + 4 = 12 above the
    // bottom. The bar takes 4 to 12, so the two meet without overlapping.
    RectTransform* icon = Anchored("Icon", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {size - 16, size - 16});
    auto* button = root->AddComponent<ExistingPartButton>();
    button->partImage = Picture(icon->GetGameObject(), "");
    RectTransform* frame = Anchored("Bar", root, {0.5f, 0}, {0.5f, 0}, {0, 4}, {size - 10, kBarH});
    frame->GetGameObject()->AddComponent<engine::Image>()->SetColor(HudStyle::DarkText());
    // Two units smaller than the frame both ways and set in by one, so a dark edge of 1 stays all
    // round the fill.
    RectTransform* fill = Anchored("Fill", frame->GetGameObject(), {0, 0.5f}, {0, 0.5f}, {1, 0}, {size - 12, kBarH - 2});
    auto* bar = fill->GetGameObject()->AddComponent<engine::Image>();
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetRaycastTarget(false);
    button->barFill = bar;
    auto* trigger = root->AddComponent<engine::EventTrigger>();
    engine::Handle<ExistingPartButton> self(button);
    trigger->Add(engine::EventTrigger::Type::PointerEnter, [self](engine::PointerEventData&) {
        if (ExistingPartButton* b = self.Get()) b->OnHover();
    });
    trigger->Add(engine::EventTrigger::Type::PointerExit, [self](engine::PointerEventData&) {
        if (ExistingPartButton* b = self.Get()) b->OnHoverOut();
    });
    // Hovering works on both kinds of slot; the button and the menu entry are added for the
    // fitting kind. The well is the target graphic, so the tint of the button's state falls on the
    // well and not on the module's icon.
    if (pressable) {
        auto* press = root->AddComponent<engine::Button>();
        press->SetTargetGraphic(well);
        root->AddComponent<MultirowMenuButton>();
    }
    return root;
}

// A row is 34 high against the 36 reserved for it in the Modules list, which leaves a gap of 2.
// The name begins at 38, 6 after the icon's end at 4 + 28, and its box ends 6 before the right
// edge (38 + 224 = 262 of 268).
GameObject* ModuleRow(engine::Transform* parent) {
    RectTransform* rect = Anchored("ModuleRow", parent ? parent->GetGameObject() : nullptr, {0, 1}, {0, 1}, {0, 0},
                                   {268, 34});
    GameObject* root = rect->GetGameObject();
    HudStyle::Sliced(root, "ui/frame_light_b8");
    auto* button = root->AddComponent<engine::Button>();
    engine::Selectable::ColorBlock colors;
    colors.selected = Color{1.0f, 0.84f, 0.6f, 1.0f};
    colors.highlighted = Color{1.0f, 0.9f, 0.75f, 1.0f};
    button->SetColors(colors);
    root->AddComponent<MultirowMenuButton>();
    auto* row = root->AddComponent<UpgradePartButton>();
    RectTransform* icon = Anchored("Icon", root, {0, 0.5f}, {0, 0.5f}, {4, 0}, {28, 28});
    row->upgradeImage = Picture(icon->GetGameObject(), "");
    engine::Label* name = HudStyle::Text(root, "Name", {38, -4}, {224, 26}, 16, false);
    name->SetAlignment(engine::UiAlignment::MiddleLeft);
    name->SetWrap(false);
    name->SetRaycastTarget(false);
    row->upgradeName = name;
    return root;
}

engine::Button* IconButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 at, Vector2 size,
                           const std::string& sprite) {
    RectTransform* rect = Anchored(name, parent, anchor, {0.5f, 0.5f}, at, size);
    auto* image = Picture(rect->GetGameObject(), sprite);
    image->SetRaycastTarget(true);
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    return button;
}

// The caption is set here; the value label comes back without text for the caller to store. It is
// right-aligned, so numbers of different length line up at the last digit from line to line.
engine::Label* Line(GameObject* parent, const char* name, float y, const char* key) {
    engine::Label* caption = HudStyle::Text(parent, std::string(name) + "Caption", {16, y}, {150, 28}, 18, false);
    caption->SetText(T(key));
    engine::Label* value = HudStyle::Text(parent, name, {170, y}, {50, 28}, 20, true);
    value->SetAlignment(engine::UiAlignment::MiddleRight);
    return value;
}

HumanDisplayUI* CrewPanel(GameObject* panel) {
    RectTransform* rect = Anchored("Crew", panel, {1, 1}, {1, 0}, {-20, 14}, {240, 150});
    HudStyle::Panel(rect->GetGameObject());
    auto* crew = rect->GetGameObject()->AddComponent<HumanDisplayUI>();
    HudStyle::Text(rect->GetGameObject(), "Title", {16, -12}, {208, 28}, 20, true)->SetText(T("ship_crew_title"));
    crew->crewOnBoard = Line(rect->GetGameObject(), "OnBoard", -46, "ship_crew_on_board");
    crew->crewNeeded = Line(rect->GetGameObject(), "Needed", -78, "ship_crew_needed");
    crew->crewMax = Line(rect->GetGameObject(), "Max", -110, "ship_crew_max");
    rect->GetGameObject()->SetActive(false);
    return crew;
}

// The gauge hangs off the hold window's right edge: a masked well the water level slides in.
WaterDisplayUI* WaterGauge(GameObject* window) {
    RectTransform* rect = Anchored("Water", window, {1, 1}, {0, 1}, {8, -20}, {28, 96});
    auto* gauge = rect->GetGameObject()->AddComponent<WaterDisplayUI>();
    // The mask sits on the well, so the level must be its child to be clipped, while the text
    // hangs on the root to stay visible below: it takes 74 to 96, the end of the gauge.
    RectTransform* well = Anchored("Well", rect->GetGameObject(), {0, 1}, {0, 1}, {0, 0}, {28, 72});
    well->GetGameObject()->AddComponent<engine::Image>()->SetColor(kWell);
    well->GetGameObject()->AddComponent<engine::RectMask>();
    // The level is as tall as the well and starts 72 below its place, wholly outside the mask, so
    // the gauge reads empty. At -36 it would cover the lower half of the well, at 0 all of it.
    RectTransform* level = Anchored("Level", well->GetGameObject(), {0, 0}, {0, 0}, {2, -72}, {24, 72});
    level->GetGameObject()->AddComponent<engine::Image>()->SetColor(kWater);
    gauge->fill = level;
    gauge->waterStorageText = HudStyle::Text(rect->GetGameObject(), "Text", {-6, -74}, {40, 22}, 15, true, true);
    gauge->waterStorageText->SetAlignment(engine::UiAlignment::MiddleCenter);
    rect->GetGameObject()->SetActive(false);
    return gauge;
}

}  // namespace

void ShipPanelLayout::RegisterTemplates() {
    engine::Prefab::Register(SLOT, [](engine::Transform* p) { return Slot(p, false); });
    engine::Prefab::Register(kFitSlot, [](engine::Transform* p) { return Slot(p, true); });
    engine::Prefab::Register(MODULE_ROW, ModuleRow);
}

ShipInfoMenu* ShipPanelLayout::Build(engine::Canvas* canvas) {
    RegisterTemplates();
    engine::BuildScope build;
    // Anchored by its lower edge to the bottom of the canvas and lowered by its full height, the
    // panel starts just out of sight. HIDDEN_POS_Y below repeats that offset; the two must stay
    // equal, or the starting position would not be the hidden one.
    RectTransform* rect = Anchored(ShipInfoMenu::OBJECT_NAME, canvas->GetGameObject(), {0.5f, 0}, {0.5f, 0},
                                   {0, -PANEL_H}, {kPanelW, PANEL_H});
    GameObject* panel = rect->GetGameObject();
    HudStyle::Panel(panel);
    auto* menu = panel->AddComponent<ShipInfoMenu>();
    menu->HIDDEN_POS_Y = -PANEL_H;
    RectTransform* fuel = HudStyle::Place("Fuel", panel, {18, -18}, {64, 64});
    Picture(fuel->GetGameObject(), "hud/fuel");
    menu->fuelIndicatorExplanation = HudStyle::Text(panel, "FuelText", {90, -16}, {150, 30}, 22, true);
    engine::Label* use = HudStyle::Text(panel, "ConsumptionCaption", {90, -50}, {90, 26}, 15, false);
    use->SetText(T("ship_fuel_use_caption"));
    menu->fuelConsumptionExplanation = HudStyle::Text(panel, "Consumption", {180, -50}, {60, 26}, 16, true);

    RectTransform* slots = HudStyle::Place("Slots", panel, {256, -18}, {440, SLOT_SIZE});
    // The group places the slots 8 apart but neither resizes nor stretches them, so they keep the
    // template's size.
    auto* row = slots->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(8.0f);
    row->SetControlChildSize(false, false);
    row->SetForceExpand(false, false);
    menu->UpgradeInfosContainer = slots;
    menu->slotPrefab = engine::Prefab::Find(SLOT);

    engine::Handle<ShipInfoMenu> self(menu);
    IconButton("StorageButton", panel, {1, 0.5f}, {-110, 0}, {60, 60}, "hud/hold")->OnClick().AddListener([self] {
        if (ShipInfoMenu* m = self.Get()) m->ToggleStorage();
    });
    IconButton("CrewButton", panel, {1, 0.5f}, {-44, 0}, {60, 60}, "hud/crew")->OnClick().AddListener([self] {
        if (ShipInfoMenu* m = self.Get()) m->ToggleHumanDisplay();
    });
    // Centred 18 above the panel's top edge and 32 high, the button covers 2 to 34 above the
    // panel, so it stays in reach while the panel is lowered. The open picture fits that starting
    // state.
    menu->toggleButtonImage = IconButton("Toggle", panel, {0.5f, 1}, {0, 18}, {48, 32}, "ui/ship_panel_open");
    menu->toggleButtonImage->OnClick().AddListener([self] {
        if (ShipInfoMenu* m = self.Get()) m->Toggle();
    });
    menu->openMenuSprite = engine::SpriteRegistry::Find("ui/ship_panel_open");
    menu->closeMenuSprite = engine::SpriteRegistry::Find("ui/ship_panel_close");

    menu->humanDisplay = CrewPanel(panel);
    ContainerWindowLayout::RegisterTemplates();
    // No window may come back; then storage and waterBarrel are not set here, and the rest of the
    // panel is still built.
    if (ResourceContainerUI* hold = ContainerWindowLayout::TakeWindow(panel)) {
        if (auto* holdRect = dynamic_cast<RectTransform*>(hold->GetTransform())) {
            // Puts the hold's lower left corner 20 right of and 14 above the panel's top left
            // corner, mirroring the crew panel on the other side.
            holdRect->SetAnchors({0, 1}, {0, 1});
            holdRect->SetPivot({0, 0});
            holdRect->SetAnchoredPosition({20, 14});
        }
        menu->storage = hold;
        // As a child of the hold window the gauge moves and hides with it. It is also inactive on
        // its own, so showing the hold does not yet show the gauge.
        menu->waterBarrel = WaterGauge(hold->GetGameObject());
        hold->GetGameObject()->SetActive(false);
    }
    return menu;
}

ShipModuleUpgradeMenu* ShipPanelLayout::BuildUpgradeMenu(engine::Canvas* canvas) {
    RegisterTemplates();
    engine::BuildScope build;
    GameObject* overlay = MenuLayouts::MakeOverlay("ShipUpgrade", canvas);
    GamepadMultiRowMenu* slotMenu = MenuLayouts::MakeSlidingPanel(overlay, {640, 520});
    auto* menu = overlay->AddComponent<ShipModuleUpgradeMenu>();
    menu->menuOverlay = overlay;
    menu->slotMenu = slotMenu;
    menu->slotPrefab = engine::Prefab::Find(kFitSlot);
    menu->modulePrefab = engine::Prefab::Find(MODULE_ROW);
    GameObject* window = slotMenu->GetGameObject();
    HudStyle::Text(window, "Title", {24, -18}, {592, 34}, 26, true)->SetText(T("ship_module_fitting_title"));
    RectTransform* ship = Anchored("Ship", window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {364, 182});
    menu->shipImage = Picture(ship->GetGameObject(), "");

    // Ten units larger than a slot, so the frame shows 5 on each side when centred on one. It lets
    // the pointer through, or it would block the slot it marks.
    RectTransform* cursor = Anchored("Cursor", window, {0, 0}, {0.5f, 0.5f}, {64, 64}, {SLOT_SIZE + 10, SLOT_SIZE + 10});
    HudStyle::Sliced(cursor->GetGameObject(), "trade/slot_cursor_b6")->SetRaycastTarget(false);
    slotMenu->selectionIndicator = cursor;

    // Room for the nine rows of the largest workshop list.
    RectTransform* list = Anchored("Modules", window, {1, 1}, {0, 1}, {12, 0}, {300, 64 + 36 * 9});
    HudStyle::Panel(list->GetGameObject());
    auto* modules = list->GetGameObject()->AddComponent<GamepadMultiRowMenu>();
    modules->hideOnMinimize = false;
    // The rows light up themselves when chosen: no separate cursor.
    menu->moduleMenu = modules;
    list->GetGameObject()->SetActive(false);

    // A ship type without a line in ShipPictures gets no entry here, so a new type needs one
    // there.
    for (const auto& [type, sprite] : ShipPictures())
        menu->shipSprites.push_back({type, engine::SpriteRegistry::Find(sprite)});
    overlay->SetActive(false);
    return menu;
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The sprite names cannot be derived from the types: STARTER uses the sloop picture and
// LIGHTBLUEZONE the bluezone one.
const std::vector<std::pair<ShipData::SHIP_TYPE, const char*>>& ShipPanelLayout::ShipPictures() {
    static const std::vector<std::pair<ShipData::SHIP_TYPE, const char*>> pictures = {
        {ShipData::SHIP_TYPE::VERY_SMOL, "ships/ship_very_small"}, {ShipData::SHIP_TYPE::SMOL, "ships/ship_small"},
        {ShipData::SHIP_TYPE::MEDIUM, "ships/ship_medium"},        {ShipData::SHIP_TYPE::LARGE, "ships/ship_large"},
        {ShipData::SHIP_TYPE::YUGE, "ships/ship_huge"},            {ShipData::SHIP_TYPE::STARTER, "ships/ship_sloop"},
        {ShipData::SHIP_TYPE::TINY, "ships/ship_tiny"},            {ShipData::SHIP_TYPE::YELLOWZONE, "ships/ship_yellowzone"},
        {ShipData::SHIP_TYPE::REDZONE, "ships/ship_redzone"},      {ShipData::SHIP_TYPE::LIGHTBLUEZONE, "ships/ship_bluezone"},
        {ShipData::SHIP_TYPE::TURTLE, "ships/ship_turtle"},
    };
    return pictures;
}

// Adds one entry per listed module, with the sprite path made from the module's name, so renaming
// a module in ShipData also changes which sprite is looked up. A repeated call adds another
// UILookup to the parent, which must not be null.
UILookup* ShipPanelLayout::BuildModuleIcons(engine::GameObject* parent) {
    auto* lookup = parent->AddComponent<UILookup>();
    for (const auto& module : ShipData::MODULE_PURCHASE_REQUIREMENTS())
        lookup->moduleSprites.push_back({module.addon, engine::SpriteRegistry::Find("modules/" + module.name)});
    return lookup;
}

}  // namespace velmora
