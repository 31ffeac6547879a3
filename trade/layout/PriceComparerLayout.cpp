/*
 * Builds the town price table closed, at its hidden position, and hands its parts and templates to
 * PriceComparer. RegisterTemplates binds identities to the small builders for names, cells,
 * headers and stripes; Build runs it first, since it fetches the same identities with Find. The
 * panels, the rows and the header are siblings, so the order they are created in decides what
 * covers what. Closing goes through one shared closure, used by the Close button, the menu's
 * cancel and the mouse closer.
 */
#include "trade/layout/PriceComparerLayout.h"

#include <string>

#include "core/TranslationHandler.h"
#include "engine/assets/SpriteRegistry.h"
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
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuMouseCloser.h"
#include "ui/MultirowMenuButton.h"
#include "ui/layout/HudStyle.h"
#include "trade/PriceComparer.h"

namespace velmora {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr float kNameW = 110.f;
constexpr float kHeaderW = 54.f;
constexpr float kHeaderH = 56.f;
constexpr float kCell = 28.f;
constexpr float kRowsW = PriceComparerLayout::WINDOW_W - 40.f;

const Color kInk = HudStyle::DarkText();
// Mostly clear, so the stripe darkens what lies beneath instead of hiding it.
const Color kStripe = Color::FromBytes(0xb0, 0x7a, 0x4b).WithAlpha(0.22f);
// Parchment a third of the way to the wood frame: the part of the grid no town or good uses.
const Color kPanelTint = Color::FromBytes(0xc3, 0xac, 0x8a);

// An empty sprite name skips the lookup and leaves the image without a picture, for templates
// whose picture is chosen later for the single copy.
engine::Image* Picture(GameObject* object, const std::string& sprite, bool raycast) {
    auto* image = object->AddComponent<engine::Image>();
    if (!sprite.empty()) image->SetSprite(engine::SpriteRegistry::Find(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(raycast);
    return image;
}

// The label does not catch the pointer, so a press on the text still reaches the button behind it.
engine::Label* Caption(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, int fontSize,
                       engine::UiAlignment alignment) {
    engine::Label* label = HudStyle::Text(parent, name, at, size, fontSize, false);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);
    return label;
}

// Just the selected and highlighted tints are replaced; the other states keep the ColorBlock's
// defaults. The selected tint is the stronger of the two, so the cursor's button stands out from
// one that is merely under the pointer.
engine::Button* WarmButton(GameObject* object) {
    auto* button = object->AddComponent<engine::Button>();
    engine::Selectable::ColorBlock colors;
    colors.selected = Color{1.0f, 0.84f, 0.6f, 1.0f};
    colors.highlighted = Color{1.0f, 0.9f, 0.75f, 1.0f};
    button->SetColors(colors);
    object->AddComponent<MultirowMenuButton>();
    return button;
}

// The name cell lights up only under the pointer or the pad cursor: the button's state tint
// carries the alpha, so the cell stays clear otherwise.
GameObject* TownName(engine::Transform* parent) {
    RectTransform* rect = HudStyle::Place("TownName", parent->GetGameObject(), {0, 0}, {kNameW, PriceComparer::ROW_HEIGHT});
    HudStyle::Sliced(rect->GetGameObject(), "ui/frame_light_b8");
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    button->SetColors(HudStyle::RowButtonColors());
    rect->GetGameObject()->AddComponent<MultirowMenuButton>();
    rect->GetGameObject()->AddComponent<engine::EventTrigger>();
    engine::Label* text = Caption(rect->GetGameObject(), "Text", {4, 0}, {kNameW - 4, PriceComparer::ROW_HEIGHT}, 16,
                                  engine::UiAlignment::MiddleLeft);
    // Long names shrink to their cell rather than run into the weekday icon.
    text->SetWrap(false);
    text->SetAutoSize(true, 11, 16);
    return rect->GetGameObject();
}

GameObject* Distance(engine::Transform* parent) {
    RectTransform* rect = HudStyle::Place("Distance", parent->GetGameObject(), {0, 0}, {44, PriceComparer::ROW_HEIGHT});
    Caption(rect->GetGameObject(), "Text", {0, 0}, {44, PriceComparer::ROW_HEIGHT}, 13, engine::UiAlignment::MiddleRight)
        ->SetWrap(false);
    return rect->GetGameObject();
}

// Shared builder of the day, price and town marker pictures. The first two pass no sprite, as
// theirs differs from copy to copy; the marker has one fixed picture, so it is set here.
GameObject* Icon(engine::Transform* parent, const char* name, Vector2 size, const std::string& sprite) {
    RectTransform* rect = HudStyle::Place(name, parent->GetGameObject(), {0, 0}, size);
    Picture(rect->GetGameObject(), sprite, false);
    return rect->GetGameObject();
}

// The good's header: a framed button whose second picture is the good's icon.
GameObject* GoodHeader(engine::Transform* parent) {
    RectTransform* rect = HudStyle::Place("Good", parent->GetGameObject(), {0, 0}, {kHeaderW, kHeaderH});
    // The frame goes on before the icon child, so it stays the first picture and the icon the
    // second. The icon is centred in it: 7 + 40 + 7 = 54 across and 8 + 40 + 8 = 56 down.
    HudStyle::Sliced(rect->GetGameObject(), "ui/frame_light_b8");
    WarmButton(rect->GetGameObject());
    RectTransform* icon = HudStyle::Place("Icon", rect->GetGameObject(), {7, -8}, {40, 40});
    Picture(icon->GetGameObject(), "", false);
    return rect->GetGameObject();
}

// Takes the same 54 by 56 space as a known good's header, so both kinds line up in one row, but it
// has no button and so cannot be picked. The fainter frame and icon set it apart.
GameObject* MissingGood(engine::Transform* parent) {
    RectTransform* rect = HudStyle::Place("Unseen", parent->GetGameObject(), {0, 0}, {kHeaderW, kHeaderH});
    HudStyle::Sliced(rect->GetGameObject(), "ui/frame_light_b8")->SetColor(Color::White().WithAlpha(0.45f));
    RectTransform* icon = HudStyle::Place("Icon", rect->GetGameObject(), {13, -14}, {28, 28});
    Picture(icon->GetGameObject(), "buildinginfo/unknown_price", false)->SetColor(Color::White().WithAlpha(0.6f));
    return rect->GetGameObject();
}

// Two rows tall, shading the second: every other row reads darker.
GameObject* Stripe(engine::Transform* parent) {
    // With rows of 30 the object is 60 tall and the shade covers 30 to 60 from the top, so copies
    // stacked without a gap give the alternation.
    RectTransform* rect = HudStyle::Place("Stripe", parent->GetGameObject(), {0, 0}, {kRowsW, 2 * PriceComparer::ROW_HEIGHT});
    RectTransform* shade = HudStyle::Place("Shade", rect->GetGameObject(), {0, -PriceComparer::ROW_HEIGHT},
                                           {kRowsW, PriceComparer::ROW_HEIGHT});
    auto* image = shade->GetGameObject()->AddComponent<engine::Image>();
    image->SetColor(kStripe);
    image->SetRaycastTarget(false);
    return rect->GetGameObject();
}

GameObject* Line(engine::Transform* parent) {
    // An empty carrier with no picture of its own, 820 wide: 20 more than the stripes.
    return HudStyle::Place("Row", parent->GetGameObject(), {0, 0}, {kRowsW + 20, PriceComparer::ROW_HEIGHT})
        ->GetGameObject();
}

// A hairline over the row's top edge.
GameObject* RowOverlay(engine::Transform* parent) {
    RectTransform* rect = HudStyle::Place("RowEdge", parent->GetGameObject(), {0, 0}, {kRowsW, 1});
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetColor(kInk.WithAlpha(0.18f));
    image->SetRaycastTarget(false);
    return rect->GetGameObject();
}

// With zero offsets the rect covers exactly the span between its anchors. Equal anchors on an axis
// therefore give no size there: {0, 0} to {0, 1} is full height but zero wide, while {0, 0} to {1,
// 1} fills the parent. The top left pivot makes later resizing grow to the right and down.
RectTransform* Stretched(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot({0, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

engine::Image* Panel(RectTransform* rect) {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetColor(kPanelTint);
    image->SetRaycastTarget(false);
    return image;
}

std::string T(const char* key) { return TranslationHandler::Translate(key); }

}  // namespace

// Builders that already take just a parent are registered directly; Icon needs a lambda to fix its
// name, size and sprite. The identities are plain strings repeated in Build, so a changed one must
// be changed in both places.
void PriceComparerLayout::RegisterTemplates() {
    engine::Prefab::Register("pricetable/town_name", TownName);
    engine::Prefab::Register("pricetable/distance", Distance);
    engine::Prefab::Register("pricetable/price_cell", [](engine::Transform* p) { return Icon(p, "Price", {kCell, kCell}, ""); });
    engine::Prefab::Register("pricetable/day", [](engine::Transform* p) { return Icon(p, "Day", {26, 26}, ""); });
    engine::Prefab::Register("pricetable/good", GoodHeader);
    engine::Prefab::Register("pricetable/unseen_good", MissingGood);
    engine::Prefab::Register("pricetable/here_marker",
                             [](engine::Transform* p) { return Icon(p, "Here", {20, 20}, "trade/town_here"); });
    engine::Prefab::Register("pricetable/stripe", Stripe);
    engine::Prefab::Register("pricetable/row", Line);
    engine::Prefab::Register("pricetable/row_edge", RowOverlay);
}

PriceComparer* PriceComparerLayout::Build(engine::Canvas* canvas) {
    RegisterTemplates();
    // Stays alive until Build returns, so all components are added and the root is switched off
    // within one scope. Declared later, it would leave the first components outside.
    engine::BuildScope build;
    RectTransform* root = RectTransform::Create("PriceTable", canvas->GetGameObject());
    root->StretchToParent();
    auto* dim = root->GetGameObject()->AddComponent<engine::Image>();
    // Ink colour at zero alpha: the layer is there but unseen, and raising the alpha alone is
    // enough to dim the scene.
    dim->SetColor(kInk.WithAlpha(0.f));
    auto* table = root->GetGameObject()->AddComponent<PriceComparer>();
    table->menuOverlay = root->GetGameObject();

    RectTransform* window = RectTransform::Create("Window", root->GetGameObject());
    // 580 + 56 = 636 high: the title strip on top and the table area below it. The starting
    // position is PriceComparer's own hidden one, which agrees with the table being built closed.
    window->SetSizeDelta({WINDOW_W, TABLE_H + TITLE_H});
    window->SetAnchoredPosition(PriceComparer::HIDDEN_POS);
    HudStyle::Panel(window->GetGameObject());
    table->slideContainer = window;
    auto* menu = window->GetGameObject()->AddComponent<GamepadMultiRowMenu>();
    menu->hideOnMinimize = false;
    table->menu = menu;

    engine::Label* title = HudStyle::Text(window->GetGameObject(), "Title", {28, -14}, {500, 40}, 28, true);
    title->SetText(T("price_table_title"));
    RectTransform* closeRect = HudStyle::Place("Close", window->GetGameObject(), {WINDOW_W - 148, -12}, {120, 40});
    HudStyle::Sliced(closeRect->GetGameObject(), "ui/button_wood_b16");
    auto* close = closeRect->GetGameObject()->AddComponent<engine::Button>();
    engine::Label* closeText = HudStyle::Text(closeRect->GetGameObject(), "Text", {0, 0}, {120, 40}, 22, true, true);
    closeText->SetAlignment(engine::UiAlignment::MiddleCenter);
    closeText->SetRaycastTarget(false);
    closeText->SetText(T("price_table_close"));

    RectTransform* area = HudStyle::Place("Table", window->GetGameObject(), {0, -TITLE_H}, {WINDOW_W, TABLE_H});
    // Zero wide as built, so nothing shows until it is given a width through bottomPanel. It is
    // created before the rows and so lies beneath them.
    RectTransform* bottom = Stretched("BottomPanel", area->GetGameObject(), {0, 0}, {0, 1});
    Panel(bottom);
    table->bottomPanel = bottom;

    RectTransform* view = HudStyle::Place("Rows", area->GetGameObject(), {0, PriceComparer::BASE_Y}, {WINDOW_W, VIEW_H});
    // A clear face: the wheel and drags between the rows still reach the scroll view.
    view->GetGameObject()->AddComponent<engine::Image>()->SetColor(Color{0, 0, 0, 0});
    // Clips the rows to the 480 units of the view; without it scrolled rows would run over the
    // rest of the window.
    view->GetGameObject()->AddComponent<engine::RectMask>();
    auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetScrollSensitivity(30);
    RectTransform* content = Stretched("Content", view->GetGameObject(), {0, 0}, {1, 1});
    scroll->SetContent(content);
    table->overlay = content;
    table->scrollableRect = scroll;
    table->sceneContentHeight = 0.f;
    // Drawn over the rows, so the stripes end where the last good's column does.
    RectTransform* right = Stretched("RightPanel", area->GetGameObject(), {0, 0}, {1, 1});
    Panel(right);
    table->rightPanel = right;
    // The header comes last: the unseen goods' placeholders stand over the right panel.
    RectTransform* header = HudStyle::Place("Header", area->GetGameObject(), {0, -6}, {WINDOW_W, 64});
    table->iconRow = header;
    Caption(header->GetGameObject(), "Town", {21, -18}, {kNameW, 30}, 18, engine::UiAlignment::MiddleLeft)
        ->SetText(T("price_table_town"));
    RectTransform* byDistance = HudStyle::Place("Distance", header->GetGameObject(), {126, -10}, {82, 48});
    HudStyle::Sliced(byDistance->GetGameObject(), "ui/frame_light_b8");
    table->sortByDistanceButton = WarmButton(byDistance->GetGameObject());
    Caption(byDistance->GetGameObject(), "Text", {0, 0}, {82, 48}, 15, engine::UiAlignment::MiddleCenter)
        ->SetText(T("price_table_distance"));


    // No separate cursor frame: the selected button's own warm tint marks the cursor.

    table->cityNamePrefab = engine::Prefab::Find("pricetable/town_name");
    table->cityDistancePrefab = engine::Prefab::Find("pricetable/distance");
    table->priceInfoPrefab = engine::Prefab::Find("pricetable/price_cell");
    table->dayInfoPrefab = engine::Prefab::Find("pricetable/day");
    table->resourceIconPrefab = engine::Prefab::Find("pricetable/good");
    table->missingResourceIconPrefab = engine::Prefab::Find("pricetable/unseen_good");
    table->activeCityMarkerPrefab = engine::Prefab::Find("pricetable/here_marker");
    table->darkBackgroundPrefab = engine::Prefab::Find("pricetable/stripe");
    table->lineBackgroundPrefab = engine::Prefab::Find("pricetable/row");
    table->overlayRowPrefab = engine::Prefab::Find("pricetable/row_edge");
    // Days count from 1 but the list from 0, so day 3 is at index 2. Price levels start at 0, so
    // there the level is the index as it stands.
    for (int day = 1; day <= 5; ++day)
        table->daySprites.push_back(engine::SpriteRegistry::Find("hud/game_day" + std::to_string(day)));
    for (int level = 0; level < 5; ++level)
        table->priceSprites.push_back(engine::SpriteRegistry::Find("buildinginfo/price_" + std::to_string(level)));
    table->itemNotAvailableSprite = engine::SpriteRegistry::Find("trade/price_not_traded");

    engine::Handle<PriceComparer> handle(table);
    // The handle is resolved at the time of the call, so a press after the table is gone does
    // nothing. The closure is copied to the places that can close the table, which keeps them
    // behaving alike.
    auto closeTable = [handle] {
        if (PriceComparer* t = handle.Get()) t->CloseNoCb();
    };
    close->OnClick().AddListener(closeTable);
    menu->onCancelButton = closeTable;
    // Attached to up and down alone, as those are the moves that can take the cursor to a row
    // scrolled out of view.
    auto keepInView = [handle] {
        if (PriceComparer* t = handle.Get()) t->AdjustElement();
    };
    menu->onUpButton = keepInView;
    menu->onDownButton = keepInView;
    table->sortByDistanceButton->OnClick().AddListener([handle] {
        if (PriceComparer* t = handle.Get()) t->sortByDistance();
    });
    auto* closer = root->GetGameObject()->AddComponent<MenuMouseCloser>();
    closer->closeRequest = closeTable;
    // Comes last, once references and listeners are in place. With the root off, the window and
    // everything in it are off too.
    root->GetGameObject()->SetActive(false);
    return table;
}

}  // namespace velmora
