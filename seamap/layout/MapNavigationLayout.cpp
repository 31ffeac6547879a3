/*
 * Builds two panels that slide in at the left of the sea map: a scrolling list of islands and a
 * grid of filter buttons beside it. The small factories at the top make the pieces of one list
 * line and are registered as prefabs, which the list menu receives by name for filling itself
 * later. The build registers them first, then makes the list, then the filter panel, and gives
 * each menu a pointer to the other. Button clicks and pad callbacks go straight to those two menu
 * components. Both overlays end up inactive, and the list is handed to the window if there is one.
 */
#include "seamap/layout/MapNavigationLayout.h"

#include "core/TranslationHandler.h"
#include "engine/render/Color.h"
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
#include "seamap/MapFilterMenu.h"
#include "seamap/MapQuickNavMenu.h"
#include "seamap/MapWindow.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/layout/HudStyle.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

std::string T(const std::string& key) { return TranslationHandler::Translate(key); }

// A piece of a line, hanging from its upper-left corner.
RectTransform* LinePiece(const char* name, engine::Transform* parent, Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rect->SetPivot({0.f, 1.f});
    rect->SetSizeDelta(size);
    return rect;
}

GameObject* Line(engine::Transform* parent) {
    // At a list width of 250 this is 220 wide, 2 less than the view that VerticalList gets in
    // Build (LIST_W - 28).
    return LinePiece("Line", parent, {MapNavigationLayout::LIST_W - 30.f, MapQuickNavMenu::LINE_HEIGHT})->GetGameObject();
}

GameObject* Icon(engine::Transform* parent) {
    RectTransform* rect = LinePiece("Icon", parent, {28.f, 28.f});
    // Replaces the left pivot from LinePiece with the top middle, so the icon's x position is its
    // centre, while the name and the distance are placed by their left edge. An icon placed at x
    // 14 spans 0 to 28.
    rect->SetPivot({0.5f, 1.f});
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return rect->GetGameObject();
}

GameObject* Name(engine::Transform* parent) {
    // Two units lower than the line, which keeps neighbouring names apart. The selection frame in
    // Build is sized from these numbers, 4 larger both ways, so change them together.
    RectTransform* rect = LinePiece("Name", parent, {112.f, MapQuickNavMenu::LINE_HEIGHT - 2.f});
    HudStyle::Sliced(rect->GetGameObject(), "ui/frame_light_b8");
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    button->SetColors(HudStyle::RowButtonColors());
    rect->GetGameObject()->AddComponent<MultirowMenuButton>();
    rect->GetGameObject()->AddComponent<engine::EventTrigger>();
    // Starts 4 in and is 108 wide, so it ends flush with the 112 wide button. A long name stays on
    // one line and shrinks from size 16 down to 11 instead of wrapping.
    engine::Label* text = HudStyle::Text(rect->GetGameObject(), "Text", {4, 0}, {108, MapQuickNavMenu::LINE_HEIGHT - 2.f}, 16, false);
    text->SetAlignment(engine::UiAlignment::MiddleLeft);
    text->SetWrap(false);
    text->SetAutoSize(true, 11, 16);
    text->SetRaycastTarget(false);
    return rect->GetGameObject();
}

GameObject* Distance(engine::Transform* parent) {
    RectTransform* rect = LinePiece("Distance", parent, {60.f, MapQuickNavMenu::LINE_HEIGHT});
    engine::Label* text = HudStyle::Text(rect->GetGameObject(), "Text", {0, 0}, {60.f, MapQuickNavMenu::LINE_HEIGHT}, 14, false);
    text->SetAlignment(engine::UiAlignment::MiddleRight);
    text->SetWrap(false);
    text->SetRaycastTarget(false);
    return rect->GetGameObject();
}

// Makes a wooden button without a click handler, which the caller adds to the returned button. The
// caption must already be translated, since it is shown as given. The text is inset by 6 on both
// sides, so a 108 wide button has 96 for its caption.
engine::Button* PanelButton(GameObject* panel, const char* name, Vector2 at, Vector2 size, const std::string& caption) {
    RectTransform* rect = HudStyle::Place(name, panel, at, size);
    auto* image = HudStyle::Sliced(rect->GetGameObject(), "ui/button_wood_b16");
    image->SetRaycastTarget(true);
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    // Just the selected and highlighted tints are set; the other states keep the defaults of
    // ColorBlock.
    engine::Selectable::ColorBlock colors;
    colors.selected = Color{1.0f, 0.84f, 0.6f, 1.0f};
    colors.highlighted = Color{1.0f, 0.9f, 0.75f, 1.0f};
    button->SetColors(colors);
    rect->GetGameObject()->AddComponent<MultirowMenuButton>();
    engine::Label* text = HudStyle::Text(rect->GetGameObject(), "Text", {6, 0}, {size.x - 12, size.y}, 16, true, true);
    text->SetAlignment(engine::UiAlignment::MiddleCenter);
    text->SetRaycastTarget(false);
    text->SetText(caption);
    return button;
}

RectTransform* SelectionFrame(GameObject* parent, Vector2 size) {
    RectTransform* frame = HudStyle::Place("Selection", parent, {0, 0}, size);
    // The frame lies over the selected button, so it must not take the pointer or it would swallow
    // the clicks meant for that button.
    HudStyle::Sliced(frame->GetGameObject(), "buildings/select_frame_b10")->SetRaycastTarget(false);
    return frame;
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& MapNavigationLayout::BuildingFilters() {
    // Built once and shared by later calls. The first string goes to SelectBuildingFilter and
    // names the button object, the second is the translation key of its caption. The order here is
    // the order of the buttons, and the panel height follows the number of entries.
    static const std::vector<std::pair<std::string, std::string>> filters{
        {"velmora_tradepost", "velmora_tradepost"}, {"velmora_fueldepot", "velmora_fueldepot"},
        {"velmora_market", "velmora_market"},       {"velmora_shipshop", "velmora_shipshop"},
        {"velmora_ship_workshop", "velmora_ship_workshop"}, {"velmora_inn", "velmora_inn"},
        {"velmora_bank", "velmora_bank"},           {MapQuickNavMenu::STATUES_FILTER, "map_filter_statues"},
    };
    return filters;
}

void MapNavigationLayout::RegisterTemplates() {
    // These names are looked up again in Build, so a rename has to be made in both places.
    engine::Prefab::Register("seamap/nav_line", Line);
    engine::Prefab::Register("seamap/nav_icon", Icon);
    engine::Prefab::Register("seamap/nav_name", Name);
    engine::Prefab::Register("seamap/nav_distance", Distance);
}

MapQuickNavMenu* MapNavigationLayout::Build(engine::Canvas* canvas, MapWindow* window) {
    // Has to come before the Prefab::Find calls below, which look these templates up by name.
    RegisterTemplates();
    engine::BuildScope build;

    // The list, along the left edge.
    GameObject* overlay = MenuLayouts::MakeOverlay("QuickNav", canvas, 0.f);
    auto* list = overlay->AddComponent<MapQuickNavMenu>();
    list->menuOverlay = overlay;
    // 330 + 120 gives 450. The list starts 92 below the top and ends at 422, which leaves 28 under
    // it.
    const float panelH = LIST_VIEW_H + 120.f;
    RectTransform* panel = RectTransform::Create("Panel", overlay);
    panel->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    panel->SetPivot({0.f, 0.5f});
    panel->SetSizeDelta({LIST_W, panelH});
    panel->SetAnchoredPosition({96.f, 0.f});
    HudStyle::Panel(panel->GetGameObject());
    list->slideContainer = panel;
    auto* menu = panel->GetGameObject()->AddComponent<GamepadMultiRowMenu>();
    menu->hideOnMinimize = false;
    list->menu = menu;
    HudStyle::Text(panel->GetGameObject(), "Title", {16, -12}, {LIST_W - 32, 28}, 20, true)->SetText(T("map_quick_nav_title"));
    // Filter spans 14 to 122 and Close 128 to 236 of the 250 wide panel, so there are 6 between
    // them and 14 at both sides. Both end 82 below the top, 10 above the list.
    engine::Button* filter = PanelButton(panel->GetGameObject(), "Filter", {14, -46}, {108, 36}, T("map_quick_nav_filter"));
    filter->OnClick().AddListener([list] { list->SelectFilter(); });
    engine::Button* close = PanelButton(panel->GetGameObject(), "Close", {LIST_W - 122, -46}, {108, 36}, T("map_quick_nav_close"));
    close->OnClick().AddListener([list] { list->Close(); });
    RectTransform* content = nullptr;
    // Fills `content` through its last argument, so the lines that use `content` have to stay
    // below this call.
    engine::ScrollRect* scroll = HudStyle::VerticalList(panel->GetGameObject(), {14, -92}, {LIST_W - 28, LIST_VIEW_H}, content);
    list->listContainer = content;
    list->scrollableRect = scroll;
    list->baseHeight = LIST_VIEW_H;
    // A child of the scrolled content, so the frame moves along with the lines when the list
    // scrolls.
    menu->selectionIndicator = SelectionFrame(content->GetGameObject(), {116.f, MapQuickNavMenu::LINE_HEIGHT + 2.f});
    list->islandLinePrefab = engine::Prefab::Find("seamap/nav_line");
    list->cityIconPrefab = engine::Prefab::Find("seamap/nav_icon");
    list->cityNamePrefab = engine::Prefab::Find("seamap/nav_name");
    list->cityDistancePrefab = engine::Prefab::Find("seamap/nav_distance");
    // Keys and pad: cancel closes, Y opens the filters; the selection keeps itself in view.
    menu->onCancelButton = [list] { list->Close(); };
    menu->onYButton = [list] { list->SelectFilter(); };
    menu->onUpButton = [list] { list->AdjustElement(); };
    menu->onDownButton = [list] { list->AdjustElement(); };
    overlay->SetActive(false);

    // The filter panel, over the list.
    GameObject* filterOverlay = MenuLayouts::MakeOverlay("MapFilter", canvas, 0.f);
    auto* filters = filterOverlay->AddComponent<MapFilterMenu>();
    filters->menuOverlay = filterOverlay;
    // The two menus hold plain pointers to each other, so neither may be used after the other's
    // overlay is destroyed.
    filters->navMenu = list;
    list->mapFilter = filters;
    const auto& buildings = BuildingFilters();
    // Two rows for the four general filters, then the building filters two to a row, rounded up.
    // Eight buildings give 2 + 4 = 6 rows; a ninth would give 7.
    const int rows = 2 + static_cast<int>((buildings.size() + 1) / 2);
    const float buttonW = 200.f, buttonH = 44.f, gap = 8.f;
    RectTransform* filterPanel = RectTransform::Create("Panel", filterOverlay);
    filterPanel->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    filterPanel->SetPivot({0.f, 0.5f});
    // With 200 by 44 buttons, gaps of 8 and 6 rows this is 444 wide and 64 + 6 * 52 + 12 = 388
    // high.
    filterPanel->SetSizeDelta({2.f * buttonW + 3.f * gap + 20.f, 64.f + static_cast<float>(rows) * (buttonH + gap) + 12.f});
    // The list panel ends at 96 + 250 = 346, so this one starts at 358, 12 to its right.
    filterPanel->SetAnchoredPosition({96.f + LIST_W + 12.f, 0.f});
    HudStyle::Panel(filterPanel->GetGameObject());
    filters->slideContainer = filterPanel;
    auto* filterMenu = filterPanel->GetGameObject()->AddComponent<GamepadMultiRowMenu>();
    filterMenu->hideOnMinimize = false;
    filters->menu = filterMenu;
    filterMenu->selectionIndicator = SelectionFrame(filterPanel->GetGameObject(), {buttonW + 8.f, buttonH + 8.f});
    HudStyle::Text(filterPanel->GetGameObject(), "Title", {18, -14}, {2 * buttonW, 30}, 20, true)->SetText(T("map_filter_title"));
    // Lays the buttons out two to a row from a running index and adds each to the pad menu under
    // the same row number, so moving with the pad matches what is seen. Index 5 is column 1 of row
    // 2: x = 22 + 208 = 230, y = -56 - 104 = -160.
    auto place = [&](const char* name, int index, const std::string& caption) {
        const float x = 14.f + gap + static_cast<float>(index % 2) * (buttonW + gap);
        const float y = -56.f - static_cast<float>(index / 2) * (buttonH + gap);
        engine::Button* button = PanelButton(filterPanel->GetGameObject(), name, {x, y}, {buttonW, buttonH}, caption);
        filterMenu->Add(button, index / 2);
        return button;
    };
    place("Yours", 0, T("map_filter_yours"))->OnClick().AddListener([filters] { filters->SelectFilterYours(); });
    place("Purchasable", 1, T("map_filter_purchasable"))->OnClick().AddListener([filters] { filters->SelectFilterPurchasable(); });
    place("Specials", 2, T("map_filter_specials"))->OnClick().AddListener([filters] { filters->SelectFilterSpecials(); });
    place("Cities", 3, T("map_filter_cities"))->OnClick().AddListener([filters] { filters->SelectFilterCities(); });
    // Indices 0 to 3 are taken by the general filters above, so the buildings start on a fresh
    // row.
    int index = 4;
    for (const auto& [key, caption] : buildings) {
        // A named copy, because before C++20 a lambda cannot capture a structured binding. The
        // handler then owns its key and does not depend on the loop.
        const std::string filterKey = key;
        place(key.c_str(), index++, T(caption))->OnClick().AddListener([filters, filterKey] { filters->SelectBuildingFilter(filterKey); });
    }
    filterMenu->onCancelButton = [filters] { filters->Close(); };
    filterOverlay->SetActive(false);

    // A null window is allowed: the panels are still built and returned, just not linked to a
    // window.
    if (window) window->mapNavMenu = list;
    return list;
}

}  // namespace velmora
