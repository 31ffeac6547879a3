/*
 * Builds the bottom bar as one object that carries the row layout, the BottomActionMenu and the
 * GamepadMultiRowMenu, with seven buttons as its children. The buttons get their pictures here but
 * no click handlers; they are handed to the menu through its fields.
 */
#include "ui/layout/BottomBarLayout.h"

#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/effects/ScalePing.h"
#include "ui/hud/BottomActionMenu.h"

namespace velmora {

namespace {

engine::Button* BarButton(engine::GameObject* bar, const char* name, const char* sprite) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, bar);
    rect->SetSizeDelta({64, 64});
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Find(sprite));
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    rect->GetGameObject()->AddComponent<ScalePing>();
    return button;
}

}  // namespace

BottomActionMenu* BottomBarLayout::Build(engine::GameObject* canvasRoot) {
    // Stays open until the function returns, so the whole bar, with the menu's fields, is put
    // together inside one build scope.
    engine::BuildScope build;
    engine::RectTransform* bar = engine::RectTransform::Create("BottomBar", canvasRoot);
    bar->SetAnchors({0.5f, 0}, {0.5f, 0});
    bar->SetPivot({0.5f, 0});
    bar->SetAnchoredPosition({0, 16});
    auto* row = bar->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(1.f);
    // The row only places the buttons and leaves their 64 by 64 size alone. With a spacing of 1,
    // seven buttons span 7 * 64 + 6 = 454, and five span 5 * 64 + 4 = 324.
    row->SetControlChildSize(false, false);
    row->SetForceExpand(false, false);
    row->SetChildAlignment(engine::UiAlignment::MiddleCenter);

    auto* menu = bar->GetGameObject()->AddComponent<BottomActionMenu>();
    menu->pauseButton = BarButton(bar->GetGameObject(), "Pause", "hud/btn_pause");
    menu->addCaravanButton = BarButton(bar->GetGameObject(), "Caravan", "hud/btn_caravan");
    menu->characterPerkButton = BarButton(bar->GetGameObject(), "Skills", "hud/btn_skills");
    menu->priceTableButton = BarButton(bar->GetGameObject(), "Prices", "hud/btn_prices");
    menu->questButton = BarButton(bar->GetGameObject(), "Journal", "hud/btn_journal");
    menu->manageIslandButton = BarButton(bar->GetGameObject(), "Island", "hud/btn_island");
    menu->travelButton = BarButton(bar->GetGameObject(), "Travel", "hud/btn_travel");
    // The Island button was created with this same picture, so it starts out in the manage look;
    // the other two sprites are just stored on the menu.
    menu->manageIslandSprite = engine::SpriteRegistry::Find("hud/btn_island");
    menu->manageIslandSpritePressed = engine::SpriteRegistry::Find("hud/btn_island_pressed");
    menu->buyIslandSprite = engine::SpriteRegistry::Find("hud/btn_buy_island");
    menu->bottomMenu = bar->GetGameObject()->AddComponent<GamepadMultiRowMenu>();
    return menu;
}

}  // namespace velmora
