/*
 * Builds the main menu scene and returns its root component with the menu pointers filled in.
 * Build makes the harbour picture first, then one canvas, and hangs the button column, the
 * settings, the language list and the game panels on it. The column is a grid whose buttons call
 * MainMenuScene methods through a handle; the other panels come from their own layout classes and
 * are just linked here. The column is left inactive at its hidden position, so bringing it on
 * screen is up to the scene's code.
 */
#include "frontend/layout/MainMenuLayout.h"

#include <string>

#include "core/TranslationHandler.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frontend/LanguageChoiceMenu.h"
#include "frontend/MainMenuScene.h"
#include "frontend/SessionChoiceMenu.h"
#include "frontend/SettingsMenu.h"
#include "frontend/layout/FrontEndControls.h"
#include "frontend/layout/HarbourBackdrop.h"
#include "frontend/layout/LanguageListLayout.h"
#include "frontend/layout/NewGameLayout.h"
#include "frontend/layout/SettingsLayout.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MusicHandler.h"
#include "ui/animation/SamePositionRandomFloat.h"
#include "ui/layout/AudioLayout.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

namespace {

using engine::GameObject;
using engine::Vector2;

// Half the width is 310, which leaves 60 units beside the 500-wide buttons; half the height is
// 380, which leaves 55 under the icon row, whose lower edge is at -325.
constexpr Vector2 kColumnSize{620.0f, 760.0f};
// The floating pieces of the picture share one bobbing phase.
constexpr int32_t kFloatGroup = 7;

// Texts are looked up once, while the layout is built; a label made from one keeps that string
// until other code sets it again.
std::string T(const char* key) { return TranslationHandler::Translate(key); }

// Adds the drift to the picture's own object, so each picture has its own reach and speed and
// shares just the group index.
SamePositionRandomFloat* Floating(engine::Image* image, float maxX, float maxY, float speed) {
    auto* floating = image->GetGameObject()->AddComponent<SamePositionRandomFloat>();
    floating->maxX = maxX;
    floating->maxY = maxY;
    floating->speedMultiplier = speed;
    floating->groupIndex = kFloatGroup;
    return floating;
}

// The floating ship, then the two wave strips drawn in front of it.
void BuildHarbour(MainMenuScene* menu, GameObject* scenery) {
    engine::Image* ship = HarbourBackdrop::Picture("Ship", scenery, "ships/ship_sloop", {0.56f, 0.0f}, {0.5f, 0.0f},
                                                   {0.0f, HarbourBackdrop::HORIZON - 190.0f}, {384.0f, 336.0f});
    engine::Image* waves = HarbourBackdrop::Picture("Waves", scenery, "frontmenu/menu_wave", {0.5f, 0.0f}, {0.5f, 0.0f},
                                                    {0.0f, 80.0f}, {2400.0f, 190.0f});
    engine::Image* deep = HarbourBackdrop::Picture("DeepWaves", scenery, "frontmenu/menu_wave_deep", {0.5f, 0.0f},
                                                   {0.5f, 0.0f}, {60.0f, -60.0f}, {2400.0f, 200.0f});
    // The ship is given more reach up and down than sideways (10 against 4), the strips the
    // reverse. The scene keeps all three components in its list of vertically adjustable elements,
    // so a new floating piece has to be added there as well.
    menu->verticalAdjustableElements.emplace_back(Floating(ship, 4.0f, 10.0f, 1.2f));
    menu->verticalAdjustableElements.emplace_back(Floating(waves, 24.0f, 6.0f, 0.9f));
    menu->verticalAdjustableElements.emplace_back(Floating(deep, 36.0f, 8.0f, 0.7f));
}

// Makes a button with no caption and centres a 72-unit picture in its 110-unit square, which
// leaves a margin of 19 on each side.
engine::Button* IconButton(const std::string& name, GameObject* panel, Vector2 position, const char* icon) {
    engine::Button* button = MenuLayouts::MakeButton(name, panel, position, {110.0f, 110.0f}, "");
    engine::RectTransform* picture = MenuLayouts::MakeCentered("Icon", button->GetGameObject(), {0.0f, 0.0f}, {72.0f, 72.0f});
    auto* image = picture->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Get(icon));
    // The picture covers the middle of the button, so it must let the pointer through to the
    // button beneath.
    image->SetRaycastTarget(false);
    return button;
}

// Returns the grid, not the overlay around it; a caller that needs the overlay goes up to the
// grid's parent.
GamepadMultiRowMenu* BuildColumn(MainMenuScene* menu, engine::Canvas* canvas) {
    // No dimming image: the column stands on the picture, which stays bright.
    engine::RectTransform* overlayRect = engine::RectTransform::Create("MainMenu", canvas->GetGameObject());
    overlayRect->StretchToParent();
    GameObject* overlay = overlayRect->GetGameObject();
    GamepadMultiRowMenu* grid = MenuLayouts::MakeSlidingPanel(overlay, kColumnSize);
    auto* panel = dynamic_cast<engine::RectTransform*>(grid->GetTransform());
    // Equal minimum and maximum anchors pin the panel to a point, so it keeps its fixed size on
    // wider screens and its position is an offset from that point.
    panel->SetAnchors({MainMenuLayout::COLUMN_ANCHOR_X, 0.5f}, {MainMenuLayout::COLUMN_ANCHOR_X, 0.5f});
    panel->SetAnchoredPosition(MainMenuScene::HIDDEN_POS);
    grid->circular = false;
    // Callbacks hold a handle rather than the raw pointer, because the buttons keep them long
    // after this function returns.
    engine::Handle<MainMenuScene> self(menu);
    GameObject* column = grid->GetGameObject();
    struct Entry {
        const char* name;
        const char* key;
        void (MainMenuScene::*action)();
    };
    const Entry entries[] = {{"Play", "menu_play", &MainMenuScene::SelectSession},
                             {"Settings", "menu_settings", &MainMenuScene::OpenSettings},
                             {"Quit", "menu_quit", &MainMenuScene::ExitGame},
                             {"Language", "", &MainMenuScene::ChooseLanguage}};
    // The four wide buttons stand at 270, 145, 20 and -105 and take rows 0 to 3.
    float y = 270.0f;
    int row = 0;
    for (const Entry& entry : entries) {
        engine::Button* button = MenuLayouts::MakeButton(entry.name, column, {0.0f, y}, {500.0f, 100.0f}, T(entry.key));
        FrontEndControls::OnClick(button, self, entry.action);
        grid->Add(button, row++);
        y -= 125.0f;
    }
    // The lookup goes by the entry name "Language" above; if that name changes, the scene's
    // language label stays unset.
    if (engine::Transform* language = column->GetTransform()->Find("Language")) {
        menu->languageText = language->GetGameObject()->GetComponentInChildren<engine::Label>(true);
    }
    struct Link {
        const char* name;
        const char* icon;
        void (MainMenuScene::*action)();
    };
    const Link links[] = {{"Chat", "frontmenu/icon_chat", &MainMenuScene::OpenDiscord},
                          {"Videos", "frontmenu/icon_video", &MainMenuScene::OpenYoutube},
                          {"News", "frontmenu/icon_news", &MainMenuScene::OpenTwitter},
                          {"Studio", "frontmenu/icon_studio", &MainMenuScene::OpenBrackwater}};
    // The icons stand at -195, -65, 65 and 195, so their outer edges line up with the wide buttons
    // at -250 and 250. They share row 4, the value the first loop leaves in the counter, which is
    // why it isn't advanced here.
    float x = -195.0f;
    for (const Link& link : links) {
        engine::Button* button = IconButton(link.name, column, {x, -270.0f}, link.icon);
        FrontEndControls::OnClick(button, self, link.action);
        grid->Add(button, row);
        x += 130.0f;
    }
    overlay->SetActive(false);
    return grid;
}

}  // namespace

MainMenuScene* MainMenuLayout::Build() {
    // Has to come before any object is made, so that the components wake with the pointers set
    // further down already in place.
    engine::BuildScope build;
    MusicHandler::CreatePlayer();
    // The menu comes up without waiting for its song, which the start-up preload renders.
    AudioLayout::BuildMusicHolder(nullptr, AudioLayout::MusicScene::MainMenu, 0, false);

    auto* menu = GameObject::Create(MainMenuScene::SCENE_NAME)->AddComponent<MainMenuScene>();
    HarbourBackdrop::Parts backdrop = HarbourBackdrop::Build(true);
    BuildHarbour(menu, backdrop.scenery);
    // Uses the column's horizontal anchor, so the title stays above the buttons at any screen
    // width.
    HarbourBackdrop::Title(backdrop.scenery, {COLUMN_ANCHOR_X, 1.0f}, {0.0f, -120.0f});

    engine::Canvas* canvas = MenuLayouts::BuildSceneInterface();
    menu->mainCanvas = canvas;
    menu->mainMenu = BuildColumn(menu, canvas);
    SettingsMenu* settings = SettingsLayout::BuildSettingsMenu(canvas);
    menu->settingsMenu = settings;
    menu->languageMenu = LanguageListLayout::Build(canvas);
    SessionChoiceMenu* slots = NewGameLayout::Build(canvas);
    menu->sessionChoice = slots;
    menu->sessionSelectionMenu = slots->profileSelectionMenu;
    FrontEndControls::BelowDialog(canvas, {menu->mainMenu->GetTransform()->Parent()->GetGameObject(),
                                           menu->languageMenu->GetGameObject()});
    return menu;
}

}  // namespace velmora
