/*
 * Builds the build menu as a tree of objects under the canvas and hands back its menu component,
 * still hidden. Build lays out the overlay, panel, selection frame, header, button area and exit,
 * and stores pointers to them in BuildTileMenu and its GamepadMultiRowMenu. The tile buttons are
 * not made along with the panel: the menu receives a template whose builder, BuildButton, wires
 * press and selection to the button's own BuildTileButton.
 */
#include "buildings/layout/BuildMenuLayout.h"

#include "buildings/BuildTileButton.h"
#include "buildings/BuildTileMenu.h"
#include "core/TranslationHandler.h"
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

constexpr float PANEL_W = 1100.0f;
constexpr float PANEL_H = 560.0f;

// The builder behind BUTTON_TEMPLATE. The picture is created without a sprite and kept in
// buttonImage, so it can be filled in once the tile is known.
engine::GameObject* BuildButton(engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create("BuildTileButton", parent);
    // Both anchors sit on the parent's top-left corner, so the button stays 140 by 60 whatever the
    // parent's size.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetSizeDelta({140, 60});
    engine::GameObject* object = rect->GetGameObject();
    HudStyle::Sliced(object, "ui/button_wood_b16");
    auto* button = object->AddComponent<engine::Button>();
    auto* place = object->AddComponent<MultirowMenuButton>();
    auto* tile = object->AddComponent<BuildTileButton>();
    tile->buttonImage = HudStyle::Place("Picture", object, {6, -6}, {48, 48})->GetGameObject()->AddComponent<engine::Image>();
    tile->buttonImage->SetPreserveAspect(true);
    // The callbacks keep a handle instead of the raw pointer and test it at each call, so a press
    // or selection that finds the handle empty does nothing.
    engine::Handle<BuildTileButton> handle(tile);
    button->OnClick().AddListener([handle] {
        if (BuildTileButton* b = handle.Get()) b->OnPress();
    });
    // The two numbers passed in are ignored; the selection concerns this button's own tile.
    place->buttonSelected = [handle](int, int) {
        if (BuildTileButton* b = handle.Get()) b->OnSelect();
    };
    return object;
}

}  // namespace

engine::Prefab BuildMenuLayout::ButtonTemplate() {
    // A function-local static: the first call registers the template and later calls return the
    // same prefab.
    static const engine::Prefab prefab = engine::Prefab::Register(BUTTON_TEMPLATE, BuildButton);
    return prefab;
}

BuildTileMenu* BuildMenuLayout::Build(engine::Canvas* canvas) {
    engine::BuildScope build;
    engine::RectTransform* overlayRect = engine::RectTransform::Create("BuildTileMenu", canvas->GetGameObject());
    overlayRect->StretchToParent();
    engine::GameObject* overlay = overlayRect->GetGameObject();
    // Alpha 0 makes the overlay invisible at the start, with its tint already in place.
    overlay->AddComponent<engine::Image>()->SetColor(engine::Color{0.106f, 0.165f, 0.227f, 0.0f});
    auto* menu = overlay->AddComponent<BuildTileMenu>();

    engine::RectTransform* panel = engine::RectTransform::Create("Panel", overlay);
    panel->SetSizeDelta({PANEL_W, PANEL_H});
    HudStyle::Sliced(panel->GetGameObject(), "ui/panel_parchment_b24");
    auto* grid = panel->GetGameObject()->AddComponent<GamepadMultiRowMenu>();
    grid->hideOnMinimize = false;
    menu->buildingMenu = grid;

    engine::RectTransform* indicator = HudStyle::Place("Indicator", panel->GetGameObject(), {0, 0}, {148, 68});
    indicator->SetPivot({0.5f, 0.5f});
    // The frame must not take pointer hits, or it would block the button it lies over.
    HudStyle::Sliced(indicator->GetGameObject(), "buildings/select_frame_b10")->SetRaycastTarget(false);
    grid->selectionIndicator = indicator;

    menu->header = HudStyle::Text(panel->GetGameObject(), "Header", {0, -20}, {PANEL_W, 60}, 36, true);
    menu->header->SetAlignment(engine::UiAlignment::MiddleCenter);
    menu->buildingButtonContainer = HudStyle::Place("Buttons", panel->GetGameObject(), {0, -90}, {PANEL_W, 330});

    // 1100 / 2 - 120 = 430, which leaves 430 on either side of the 240 wide button and so puts it
    // in the middle of the panel.
    engine::RectTransform* exitRect = HudStyle::Place("Exit", panel->GetGameObject(), {PANEL_W / 2 - 120, -450}, {240, 70});
    HudStyle::Sliced(exitRect->GetGameObject(), "ui/button_wood_b16");
    auto* exit = exitRect->GetGameObject()->AddComponent<engine::Button>();
    exitRect->GetGameObject()->AddComponent<MultirowMenuButton>();
    engine::Label* caption = HudStyle::Text(exitRect->GetGameObject(), "Text", {0, 0}, {240, 70}, 30, true, true);
    caption->SetAlignment(engine::UiAlignment::MiddleCenter);
    caption->SetText(TranslationHandler::Translate("cancel_interaction"));
    menu->exitButton = exit;
    engine::Handle<BuildTileMenu> handle(menu);
    exit->OnClick().AddListener([handle] {
        if (BuildTileMenu* m = handle.Get()) m->Close();
    });
    // Cancelling from the grid ends in the same Close as pressing the exit button.
    grid->onCancelButton = [handle] {
        if (BuildTileMenu* m = handle.Get()) m->Close();
    };

    menu->buttonTemplate = ButtonTemplate();
    // Hidden last, once the references are set; the menu stays out of sight until something
    // activates the overlay.
    overlay->SetActive(false);
    return menu;
}

}  // namespace velmora
