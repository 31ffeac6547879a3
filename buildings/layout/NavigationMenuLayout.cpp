/*
 * Builds the navigation list's object tree under a canvas and hands the finished pieces to a
 * NavigationMenu. A stretched overlay carries that component, and a panel anchored at its left
 * edge holds the row container, the selection frame and the gamepad menu. No row is created here:
 * the menu receives the row prefab together with the spacing and padding this layout was measured
 * with.
 */
#include "buildings/layout/NavigationMenuLayout.h"

#include "buildings/NavigationMenu.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/layout/HudStyle.h"

namespace velmora {

namespace {

// Row width plus PADDING on both sides: 372 + 2 * 24 = 420. The three values have to change
// together.
constexpr float LIST_W = 420.f;
constexpr float ROW_W = 372.f;
constexpr float ROW_H = 52.f;
constexpr float ROW_SPACING = 60.f;
constexpr float PADDING = 24.f;

// Rows hang centred from the top of the row container.
engine::GameObject* BuildRow(engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create("NavigationRow", parent);
    rect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({ROW_W, ROW_H});
    engine::GameObject* object = rect->GetGameObject();
    HudStyle::Sliced(object, "ui/button_wood_b16");
    object->AddComponent<engine::Button>();
    object->AddComponent<MultirowMenuButton>();
    engine::Label* caption = HudStyle::Text(object, "Text", {16, 0}, {ROW_W - 32, ROW_H}, 28, true, true);
    caption->SetAlignment(engine::UiAlignment::MiddleLeft);
    // Keeps the caption out of hit testing, so a press on the text lands on the row's own button.
    caption->SetRaycastTarget(false);
    return object;
}

}  // namespace

engine::Prefab NavigationMenuLayout::RowTemplate() {
    static const engine::Prefab prefab = engine::Prefab::Register(ROW_TEMPLATE, BuildRow);
    return prefab;
}

NavigationMenu* NavigationMenuLayout::Build(engine::Canvas* canvas) {
    engine::BuildScope build;
    engine::RectTransform* overlayRect = engine::RectTransform::Create("NavigationMenu", canvas->GetGameObject());
    overlayRect->StretchToParent();
    engine::GameObject* overlay = overlayRect->GetGameObject();
    overlay->AddComponent<engine::Image>()->SetColor(engine::Color{0.106f, 0.165f, 0.227f, 0.0f});
    auto* navigation = overlay->AddComponent<NavigationMenu>();

    engine::RectTransform* list = engine::RectTransform::Create("List", overlay);
    list->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    list->SetPivot({0.f, 0.5f});
    list->SetAnchoredPosition({40.f, 0.f});
    // High enough for one row: 60 + 2 * 24 = 108.
    list->SetSizeDelta({LIST_W, ROW_SPACING + 2 * PADDING});
    HudStyle::Sliced(list->GetGameObject(), "ui/panel_parchment_b24");
    auto* grid = list->GetGameObject()->AddComponent<GamepadMultiRowMenu>();
    grid->hideOnMinimize = false;
    navigation->menu = grid;

    // The offset is -24 - 30 = -54, half the one-row height, which puts the first row's centre in
    // the middle of that panel.
    navigation->targetParent =
        HudStyle::Place("Rows", list->GetGameObject(), {PADDING, -PADDING - ROW_SPACING / 2}, {ROW_W, 0.f});
    // Eight units larger than a row each way, so with the centred pivot 4 units of frame show on
    // every side.
    engine::RectTransform* indicator = HudStyle::Place("Indicator", list->GetGameObject(), {0, 0}, {ROW_W + 8, ROW_H + 8});
    indicator->SetPivot({0.5f, 0.5f});
    HudStyle::Sliced(indicator->GetGameObject(), "buildings/select_frame_b10")->SetRaycastTarget(false);
    grid->selectionIndicator = indicator;

    navigation->rowTemplate = RowTemplate();
    navigation->rowSpacing = ROW_SPACING;
    navigation->panelPadding = PADDING;
    // The callback holds a handle instead of the raw pointer, so a cancel arriving after the menu
    // is destroyed does nothing.
    engine::Handle<NavigationMenu> handle(navigation);
    grid->onCancelButton = [handle] {
        if (NavigationMenu* m = handle.Get()) m->Close();
    };
    // Hidden only once everything is wired; the caller receives an inactive menu.
    overlay->SetActive(false);
    return navigation;
}

}  // namespace velmora
