/*
 * Builds the mansion planner's interface and connects it to a MansionTileSelector. Build registers
 * the list templates, creates the overlay with its window, cost strip and tool hint, and stores
 * the parts the selector works with in its fields. Buttons and gamepad actions are bound through
 * Call, so mouse and pad reach the same selector methods. A BuildScope covers the construction,
 * and the overlay is switched off at the end, so the planner comes back closed.
 */
#include "island/layout/MansionPlannerLayout.h"

#include <array>
#include <functional>
#include <string>

#include "buildings/info/InfoDayDisplay.h"
#include "core/TranslationHandler.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Color.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "island/MansionCostsWindow.h"
#include "island/MansionTileSelector.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/hud/CostPanels.h"
#include "ui/layout/HudLayout.h"
#include "ui/layout/HudStyle.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

using Planner = MansionPlannerLayout;

// The labels receive a finished string, so a caption shows the language in force when the planner
// was built.
std::string T(const char* key) { return TranslationHandler::Translate(key); }

// Turns a method into a callback that holds a handle instead of a bare pointer. If the target is
// gone when the callback fires, Get gives null and nothing happens. Inside this template T is the
// target's type, not the translation function above.
template <typename T>
std::function<void()> Call(T* target, void (T::*action)()) {
    const engine::Handle<T> self(target);
    return [self, action] {
        if (T* t = self.Get()) (t->*action)();
    };
}

// With an empty name the image keeps no sprite until someone sets one. The raycast flag decides
// whether the picture takes the pointer: true for a button's own face, false for a picture lying
// on top of one.
engine::Image* Picture(GameObject* object, const std::string& sprite, bool raycast) {
    auto* image = object->AddComponent<engine::Image>();
    if (!sprite.empty()) image->SetSprite(engine::SpriteRegistry::Find(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(raycast);
    return image;
}

// Sets just the selected and highlighted tints; the block's other colours keep their defaults.
engine::Selectable::ColorBlock WarmColors() {
    engine::Selectable::ColorBlock colors;
    colors.selected = Color{1.0f, 0.84f, 0.6f, 1.0f};
    colors.highlighted = Color{1.0f, 0.9f, 0.75f, 1.0f};
    return colors;
}

// A wood button with its caption, placed by its upper-left corner.
engine::Button* WoodButton(const std::string& name, GameObject* parent, Vector2 at, Vector2 size,
                           const std::string& caption) {
    RectTransform* rect = HudStyle::Place(name, parent, at, size);
    engine::Image* face = HudStyle::Sliced(rect->GetGameObject(), "ui/button_wood_b16");
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    button->SetColors(WarmColors());
    engine::Label* text = HudStyle::Text(rect->GetGameObject(), "Text", {0, 0}, size, 26, true, true);
    text->SetAlignment(engine::UiAlignment::MiddleCenter);
    // The caption is as large as the button, so with raycasts on it would lie between the pointer
    // and the face.
    text->SetRaycastTarget(false);
    text->SetText(caption);
    return button;
}

// A piece's button in the list: a light frame with the piece's picture inside.
GameObject* TileButton(engine::Transform* parent) {
    RectTransform* rect = HudStyle::Place("Tile", parent->GetGameObject(), {0, 0}, {Planner::TILE_SIZE, Planner::TILE_SIZE});
    GameObject* go = rect->GetGameObject();
    engine::Image* face = HudStyle::Sliced(go, "ui/frame_light_b8");
    face->SetRaycastTarget(true);
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    button->SetColors(WarmColors());
    // Marks the tile as an entry for the window's GamepadMultiRowMenu, beside the plain Button
    // that handles the click.
    go->AddComponent<MultirowMenuButton>();
    RectTransform* picture = RectTransform::Create("Picture", go);
    picture->StretchToParent();
    // Six units off each side leave 36 of the tile's 48 for the picture.
    picture->SetOffsetMin({6, 6});
    picture->SetOffsetMax({-6, -6});
    Picture(picture->GetGameObject(), "", false);
    return go;
}

// A group's header: a tinted frame behind the group's rows with the group's name on top.
GameObject* Section(engine::Transform* parent) {
    // The height of 110 is only a starting value, while the width fills the list.
    RectTransform* rect = HudStyle::Place("Section", parent->GetGameObject(), {0, 0}, {Planner::LIST_W, 110});
    GameObject* go = rect->GetGameObject();
    HudStyle::Sliced(go, "ui/frame_light_b8")->SetColor(Color::FromBytes(0xd9, 0xb2, 0x7c).WithAlpha(0.45f));
    // The frame lies behind the tiles and over the list's clear face, so it lets the pointer
    // through for wheel and drag.
    go->GetComponent<engine::Image>()->SetRaycastTarget(false);
    // A margin of 14 on both sides leaves 302 of the list's 330 units for the name, kept on one
    // line.
    engine::Label* text = HudStyle::Text(go, "Text", {14, -8}, {Planner::LIST_W - 28, 30}, 20, true);
    text->SetWrap(false);
    text->SetRaycastTarget(false);
    return go;
}

// One line of the cost window: the good's or currency's icon and "amount/owned".
GameObject* CostRow(engine::Transform* parent) {
    RectTransform* rect = HudStyle::Place("CostRow", parent->GetGameObject(), {0, 0}, {150, Planner::COST_ROW_H});
    GameObject* go = rect->GetGameObject();
    auto* row = go->AddComponent<InfoDayDisplay>();
    // The 36-unit icon sits 4 below the top of the 44-unit row, which leaves 4 under it. The text
    // starts at 42, past the icon, and its 108 units end at the row's full 150.
    RectTransform* icon = HudStyle::Place("Icon", go, {0, -4}, {36, 36});
    row->resourceImage = Picture(icon->GetGameObject(), "", false);
    engine::Label* text = HudStyle::Text(go, "Text", {42, 0}, {108, Planner::COST_ROW_H}, 22, true);
    text->SetAlignment(engine::UiAlignment::MiddleLeft);
    text->SetWrap(false);
    text->SetRaycastTarget(false);
    return go;
}

// Fills the parent, with the pivot in the upper-left corner. When the rect is made taller it
// therefore grows downward and its first row stays where it is.
RectTransform* Stretched(const std::string& name, GameObject* parent) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

// Both anchors are the same point, so the size delta is the rect's real size, whatever the parent
// measures. The position is the distance from that anchor to the pivot.
RectTransform* Anchored(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pivot, Vector2 at,
                        Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
}

// Hangs the cost strip from the top centre of the overlay, 16 units down. Its row template is
// looked up by name, so RegisterTemplates must have run before.
MansionCostsWindow* BuildCosts(GameObject* overlay) {
    // Room for two rows below the first row's top: 2 x 44 plus a margin of 12 makes 100 units,
    // added to the space above that row.
    const float height = -MansionCostsWindow::FIRST_ROW_Y + 2.0f * Planner::COST_ROW_H + 12.0f;
    RectTransform* rect = Anchored("Costs", overlay, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -16}, {Planner::COSTS_W, height});
    GameObject* go = rect->GetGameObject();
    HudStyle::Panel(go);
    go->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* costs = go->AddComponent<MansionCostsWindow>();
    HudStyle::Text(go, "Title", {24, -12}, {600, 34}, 24, true)->SetText(T("mansion_redesign_costs"));
    costs->container = Stretched("Rows", go);
    costs->resourceDescPrefab = engine::Prefab::Find(Planner::COST_ROW);
    engine::Label* empty = HudStyle::Text(go, "Empty", {24, -58}, {900, 32}, 20, false);
    empty->SetText(T("mansion_no_changes"));
    // The note is handed over as an object, so the window can show or hide it as a whole.
    costs->emptyNote = empty->GetGameObject();
    // Starts hidden, separately from the overlay: opening the planner does not by itself show the
    // costs.
    go->SetActive(false);
    return costs;
}

}  // namespace

// The order must match the click handlers bound in Build: wall, column, facade, structure decor,
// ground decor. A tab outside the range gets the fallback string instead of a read past the array.
const char* MansionPlannerLayout::SampleSprite(int tab) {
    static constexpr std::array<const char*, MansionTileSelector::MODE_BUTTONS> samples = {
        "mansion/s_wall_brick", "mansion/c_column_white", "mansion/f_balcony", "mansion/d_window_round",
        "mansion/g_bush"};
    return tab >= 0 && tab < MansionTileSelector::MODE_BUTTONS ? samples[static_cast<size_t>(tab)] : "";
}

// The names are the only link between these makers and the code that spawns the pieces, so both
// sides use the header's constants.
void MansionPlannerLayout::RegisterTemplates() {
    engine::Prefab::Register(TILE_BUTTON, TileButton);
    engine::Prefab::Register(SECTION, Section);
    engine::Prefab::Register(COST_ROW, CostRow);
}

MansionTileSelector* MansionPlannerLayout::Build(engine::Canvas* canvas) {
    // Has to come first: the Find calls below and in BuildCosts look these templates up by name.
    RegisterTemplates();
    engine::BuildScope build;
    GameObject* overlay = MenuLayouts::MakeOverlay("MansionPlanner", canvas);
    auto* planner = overlay->AddComponent<MansionTileSelector>();
    planner->menuOverlay = overlay;
    planner->tileButtonPrefab = engine::Prefab::Find(TILE_BUTTON);
    planner->sectionPrefab = engine::Prefab::Find(SECTION);

    // The window rests at the left of the screen, leaving the mansion in view.
    RectTransform* window = Anchored("Panel", overlay, {0.0f, 0.5f}, {0.5f, 0.5f}, {WINDOW_X, 0}, {WINDOW_W, WINDOW_H});
    // With its centre at 250 and a width of 420, the window spans 40 to 460 units from the
    // canvas's left edge.
    GameObject* panel = window->GetGameObject();
    HudStyle::Panel(panel);
    auto* menu = panel->AddComponent<GamepadMultiRowMenu>();
    menu->hideOnMinimize = false;
    menu->circular = false;
    planner->menu = menu;
    // The selector gets the window's rect apart from the overlay, so the window can be moved while
    // the cost strip and tool hint stay put.
    planner->menuContainer = window;

    // The layer tabs stick out of the window's right edge; the chosen one sticks out further.
    for (int tab = 0; tab < MansionTileSelector::MODE_BUTTONS; ++tab) {
        // The pivot is the middle of the tab's right edge, so its x says how far the tab stands
        // out. The centres run from -150 for tab 0 to -494 for tab 4; a step of 86 with a height
        // of 76 leaves gaps of 10.
        RectTransform* rect = Anchored("Tab_" + std::to_string(tab), panel, {1.0f, 1.0f}, {1.0f, 0.5f},
                                       {MansionTileSelector::MODE_BUTTON_X, -150.0f - 86.0f * static_cast<float>(tab)},
                                       {88, 76});
        engine::Image* face = HudStyle::Sliced(rect->GetGameObject(), "ui/button_wood_b16");
        auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
        button->SetTargetGraphic(face);
        button->SetColors(WarmColors());
        // Placed at the tab's right end, 10 units in, because that is the end that sticks out of
        // the window.
        RectTransform* icon = Anchored("Icon", rect->GetGameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, {-10, 0}, {40, 52});
        Picture(icon->GetGameObject(), SampleSprite(tab), false);
        planner->modeButtons[static_cast<size_t>(tab)] = rect;
        // The same picture as on the tab, kept by index so the selector can show the chosen
        // layer's example.
        planner->sampleImages[static_cast<size_t>(tab)] = engine::SpriteRegistry::Find(SampleSprite(tab));
    }
    // Bound by fixed index rather than in the loop, since each tab calls a different method.
    // Reordering the tabs means changing these lines and the list in SampleSprite together.
    planner->modeButtons[0]->GetGameObject()->GetComponent<engine::Button>()->OnClick().AddListener(
        Call(planner, &MansionTileSelector::SwitchToStructureSelection));
    planner->modeButtons[1]->GetGameObject()->GetComponent<engine::Button>()->OnClick().AddListener(
        Call(planner, &MansionTileSelector::SwitchToStairColumnSelection));
    planner->modeButtons[2]->GetGameObject()->GetComponent<engine::Button>()->OnClick().AddListener(
        Call(planner, &MansionTileSelector::SwitchToFacadeSelection));
    planner->modeButtons[3]->GetGameObject()->GetComponent<engine::Button>()->OnClick().AddListener(
        Call(planner, &MansionTileSelector::SwitchToStructureDecorSelection));
    planner->modeButtons[4]->GetGameObject()->GetComponent<engine::Button>()->OnClick().AddListener(
        Call(planner, &MansionTileSelector::SwitchToGroundDecorSelection));

    planner->header = HudStyle::Text(panel, "Header", {28, -24}, {290, 44}, 30, true);
    planner->header->SetWrap(false);
    // Long layer titles shrink to their line rather than run under the example picture.
    planner->header->SetAutoSize(true, 20, 30);
    planner->header->SetAlignment(engine::UiAlignment::MiddleLeft);
    // The title ends at 28 + 290 = 318, so 16 units stay free before this picture, which ends at
    // 392 inside the 420-unit window.
    RectTransform* reference = HudStyle::Place("Reference", panel, {334, -14}, {58, 58});
    planner->referenceImage = Picture(reference->GetGameObject(), "", false);

    // Starting at 45 with a width of 330, the list leaves 45 units on the right as well. Its lower
    // edge is at 88 + 520 = 608, just above the controls text at 614.
    RectTransform* view = HudStyle::Place("List", panel, {45, -88}, {LIST_W, LIST_H});
    // A clear face: the wheel and drags between the buttons still reach the scroll view.
    view->GetGameObject()->AddComponent<engine::Image>()->SetColor(Color{0, 0, 0, 0});
    // Clips the content to the view; without it rows scrolled out of the list would be drawn over
    // the rest of the window.
    view->GetGameObject()->AddComponent<engine::RectMask>();
    auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetScrollSensitivity(40);
    // It starts exactly as large as the view, so there is nothing to scroll until the content is
    // made taller for its rows.
    RectTransform* content = Stretched("Content", view->GetGameObject());
    scroll->SetContent(content);
    planner->scrollableRect = scroll;
    planner->listContainer = content;
    // The cursor frame lies 4 units round the selected button, whose corner is its place.
    RectTransform* frame = Anchored("Cursor", content->GetGameObject(), {0, 1}, {4.0f / 56.0f, 52.0f / 56.0f}, {0, 0},
                                    {56, 56});
    // The frame is the 48-unit tile plus 4 on each side. Its pivot lies 4 from the left and 4
    // below the top, so with that point on a tile's corner the frame runs from -4 to 52. It covers
    // the tile and so must not take the pointer.
    HudStyle::Sliced(frame->GetGameObject(), "trade/slot_cursor_b6")->SetRaycastTarget(false);
    frame->GetGameObject()->SetActive(false);
    // As a child of the content, the frame scrolls together with the tile it marks.
    menu->selectionIndicator = frame;

    engine::Label* controls = HudStyle::Text(panel, "Controls", {28, -614}, {364, 48}, 16, false);
    controls->SetWrap(true);
    controls->SetText(T("mansion_planner_controls"));
    controls->SetRaycastTarget(false);

    RectTransform* preview = HudStyle::Place("Preview", panel, {20, -668}, {380, 118});
    HudStyle::Sliced(preview->GetGameObject(), "ui/frame_light_b8")->SetRaycastTarget(false);
    // The enlarged picture is drawn at twice its size, centred in the left square.
    RectTransform* part = Anchored("Part", preview->GetGameObject(), {0.0f, 0.5f}, {0.5f, 0.5f}, {58, 0}, {0, 0});
    // The rect starts with no size, and the scale doubles whatever size it is given: a 24 by 16
    // piece appears as 48 by 32.
    part->SetLocalScale({2.0f, 2.0f, 1.0f});
    planner->activePartTarget = Picture(part->GetGameObject(), "", false);
    // Picture switches aspect keeping on; here it goes off again, so the picture fills exactly the
    // size set for the part.
    planner->activePartTarget->SetPreserveAspect(false);
    RectTransform* price = HudStyle::Place("Price", preview->GetGameObject(), {112, -8}, {270, 102});
    auto* hint = price->GetGameObject()->AddComponent<ResourceCostDisplays>();
    hint->header = HudStyle::Text(price->GetGameObject(), "Header", {4, 0}, {262, 28}, 18, true);
    // The HUD's own line template, so prices here are drawn like those elsewhere in the interface.
    hint->lineItem = HudLayout::CostLineTemplate();
    planner->blockPriceHint = hint;

    RectTransform* eraser = HudStyle::Place("Eraser", panel, {28, -802}, {72, 72});
    // This image is the button's only face, so unlike the other plain pictures it must take
    // raycasts.
    engine::Image* eraserFace = Picture(eraser->GetGameObject(), "mansion/eraser_up", true);
    planner->eraserButton = eraser->GetGameObject()->AddComponent<engine::Button>();
    planner->eraserButton->SetTargetGraphic(eraserFace);
    planner->eraserButton->SetColors(WarmColors());
    planner->eraserButton->OnClick().AddListener(Call(planner, &MansionTileSelector::EnableDeleteMode));
    // Both states are handed over in advance, so the selector can swap the face as delete mode
    // changes.
    planner->eraserUp = engine::SpriteRegistry::Find("mansion/eraser_up");
    planner->eraserDown = engine::SpriteRegistry::Find("mansion/eraser_down");
    engine::Label* eraserText = HudStyle::Text(panel, "EraserText", {108, -816}, {100, 44}, 20, true);
    eraserText->SetText(T("mansion_eraser"));
    eraserText->SetAlignment(engine::UiAlignment::MiddleLeft);
    eraserText->SetRaycastTarget(false);

    engine::Button* close = WoodButton("Close", panel, {212, -808}, {180, 60}, T("button_close"));
    close->OnClick().AddListener(Call(planner, &MansionTileSelector::Close));

    // The pad's cancel and Y actions repeat the close button and the eraser, so a change to either
    // binding belongs in both places.
    menu->onCancelButton = Call(planner, &MansionTileSelector::Close);
    menu->onYButton = Call(planner, &MansionTileSelector::EnableDeleteMode);
    menu->onL1Button = Call(planner, &MansionTileSelector::SwapModeUp);
    menu->onL2Button = Call(planner, &MansionTileSelector::SwapModeDown);
    // Up and down share one handler without a direction, so it has to work from the selection
    // itself.
    menu->onUpButton = Call(planner, &MansionTileSelector::AdjustElement);
    menu->onDownButton = Call(planner, &MansionTileSelector::AdjustElement);

    // Attached to the overlay, not the panel: the strip is placed by the screen's top edge and
    // disappears with the planner.
    planner->mansionCostWindow = BuildCosts(overlay);

    RectTransform* toolHint = Anchored("ToolHint", overlay, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 28}, {1500, 60});
    toolHint->GetGameObject()->AddComponent<engine::Image>()->SetColor(MenuLayouts::InkColor().WithAlpha(0.75f));
    // The strip is up to 1500 units wide across the bottom; with raycasts off it does not block
    // the scene behind it.
    toolHint->GetGameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
    planner->toolHintText = HudStyle::Text(toolHint->GetGameObject(), "Text", {0, 0}, {1500, 60}, 24, true, true);
    planner->toolHintText->SetAlignment(engine::UiAlignment::MiddleCenter);
    planner->toolHintText->SetRaycastTarget(false);
    planner->toolHint = toolHint->GetGameObject();
    // The hint has its own switch and stays hidden until the selector needs it.
    planner->toolHint->SetActive(false);

    // Done after the wiring, so nothing of the half-built planner is left showing.
    overlay->SetActive(false);
    return planner;
}

}  // namespace velmora
