/*
 * Builds the settings panel and the panels it opens: game settings, graphics settings and credits.
 * Each of the three settings panels is an overlay with its menu component and a grid of rows; the
 * builder makes the controls, stores them in the component's fields and ties their changes to its
 * methods. Starting values and the texts of changing labels are not set here but left to the
 * menus. The settings panels are built separately and then linked in BuildSettingsMenu, so the
 * main panel's pointers to the others are unset until then.
 */
#include "frontend/layout/SettingsLayout.h"

#include <string>
#include <vector>

#include "core/TranslationHandler.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Color.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "frontend/CreditsMenu.h"
#include "frontend/GameSettingsMenu.h"
#include "frontend/GraphicSettingsMenu.h"
#include "frontend/SettingsMenu.h"
#include "frontend/layout/EndScreenLayout.h"
#include "frontend/layout/FrontEndControls.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Label;
using engine::RectTransform;
using engine::UiAlignment;
using engine::Vector2;

constexpr const char* kFrame = "ui/frame_light_b8";
constexpr const char* kWood = "ui/button_wood_b16";
const Color kFill = Color::FromBytes(0xd8, 0x90, 0x2f);
constexpr float kPanelWidth = 1300.0f;
constexpr float kSubMenuHeight = 960.0f;
constexpr float kMainHeight = 800.0f;
// Positions are centres. A label 760 wide at -220 spans -600 to 160, and a slider 380 wide at 360
// spans 170 to 550, so 10 units separate them. Widening either one makes them overlap.
constexpr float kLabelX = -220.0f;
constexpr float kControlX = 360.0f;
constexpr Vector2 kLabelSize{760.0f, 70.0f};
constexpr int kFont = 34;

std::string T(const char* key) { return TranslationHandler::Translate(key); }

// Sliced drawing keeps the sprite's border at its own size, so one small picture serves tracks and
// handles of different shapes.
engine::Image* Sliced(RectTransform* rect, const char* sprite) {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Get(sprite));
    image->SetType(engine::Image::Type::Sliced);
    return image;
}

// The label starts empty: the menu that receives it writes the text, or the caller does so at once
// for a fixed caption. As the position is the box's centre, a narrower box needs another x to keep
// the same left edge.
Label* RowText(const std::string& name, GameObject* panel, float x, float y, Vector2 size = kLabelSize) {
    return MenuLayouts::MakeText(name, panel, {x, y}, size, "", kFont, MenuLayouts::InkColor(), UiAlignment::MiddleLeft);
}

// A track with a growing fill and a wood handle; the pointer and the grid's left and right move it.
engine::Slider* MakeSlider(const std::string& name, GameObject* panel, Vector2 position, float width, float min,
                           float max, bool whole) {
    // The track is the slider's own object and the part that takes the pointer; the fill and the
    // handle are children that let it through.
    RectTransform* track = MenuLayouts::MakeCentered(name, panel, position, {width, 40.0f});
    engine::Image* frame = Sliced(track, kFrame);
    auto* slider = track->GetGameObject()->AddComponent<engine::Slider>();
    slider->SetTargetGraphic(frame);
    slider->SetColors(FrontEndControls::HighlightColors());
    RectTransform* fill = RectTransform::Create("Fill", track->GetGameObject());
    // Anchored to the full height of the track's left edge, the fill is 12 shorter than the track
    // (28 of 40), which leaves 6 of the frame visible above and below. It begins with no width,
    // and its extent is the slider's to set.
    fill->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    fill->SetSizeDelta({0.0f, -12.0f});
    auto* fillImage = fill->GetGameObject()->AddComponent<engine::Image>();
    fillImage->SetColor(kFill);
    fillImage->SetRaycastTarget(false);
    RectTransform* handle = RectTransform::Create("Handle", track->GetGameObject());
    handle->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    // Here the extra height is positive, so the handle is 56 high and stands out 8 above and below
    // the track. It is created after the fill so that it is drawn over it.
    handle->SetSizeDelta({30.0f, 16.0f});
    Sliced(handle, kWood)->SetRaycastTarget(false);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetWholeNumbers(whole);
    // The range is set before a caller attaches its change callback, so these steps can't reach a
    // menu's handler.
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    track->GetGameObject()->AddComponent<MultirowMenuButton>();
    return slider;
}

// The overlay is passed back through the last parameter, for the menu component and the final
// switch-off, while the grid is returned for adding rows. The title's centre is 80 under the top
// edge: 400 for a height of 960 and 320 for 800. BuildMainSettings finds it by the name "Title".
GamepadMultiRowMenu* MakeWindow(engine::Canvas* canvas, const char* name, const char* titleKey, float height,
                                GameObject*& overlay) {
    overlay = MenuLayouts::MakeOverlay(name, canvas);
    GamepadMultiRowMenu* grid = MenuLayouts::MakeSlidingPanel(overlay, {kPanelWidth, height});
    grid->circular = false;
    MenuLayouts::MakeText("Title", grid->GetGameObject(), {0.0f, height / 2.0f - 80.0f}, {1100.0f, 80.0f}, T(titleKey), 52,
                          MenuLayouts::InkColor(), UiAlignment::MiddleCenter);
    return grid;
}

// At the foot of a window of that height.
engine::Button* BackButton(GamepadMultiRowMenu* grid, int row, float height) {
    // The centre is 100 above the lower edge, so a height of 960 gives -380 and 800 gives -300,
    // with 55 units left under the button. Callers pass the row after their last one and attach
    // their own close method to the returned button.
    engine::Button* back = MenuLayouts::MakeButton("Back", grid->GetGameObject(), {0.0f, -height / 2.0f + 100.0f},
                                                   {360.0f, 90.0f}, T("settings_back"));
    grid->Add(back, row);
    return back;
}

// The rows come from two tables that pair each control with the menu fields that keep it and the
// method called on a change. To add a setting, extend a table and give the menu the matching
// fields.
GameSettingsMenu* BuildGameSettings(engine::Canvas* canvas) {
    GameObject* overlay = nullptr;
    GamepadMultiRowMenu* grid = MakeWindow(canvas, "GameSettingsMenu", "settings_game_title", kSubMenuHeight, overlay);
    auto* game = overlay->AddComponent<GameSettingsMenu>();
    game->menu = grid;
    engine::Handle<GameSettingsMenu> self(game);
    GameObject* panel = grid->GetGameObject();

    struct ToggleRow {
        const char* name;
        engine::Handle<Label> GameSettingsMenu::*text;
        engine::Handle<engine::Toggle> GameSettingsMenu::*toggle;
        void (GameSettingsMenu::*change)();
    };
    const ToggleRow toggles[] = {
        {"UpgradeCosts", &GameSettingsMenu::upgradeDisplayText, &GameSettingsMenu::upgradeDisplayToggle,
         &GameSettingsMenu::ChangeUpgradeInfoDisplay},
        {"Docking", &GameSettingsMenu::dockingText, &GameSettingsMenu::dockingAnimToggle,
         &GameSettingsMenu::ChangeDockingAnim},
        {"WeeklySummary", &GameSettingsMenu::weeklySummaryText, &GameSettingsMenu::showWeeklySummaryToggle,
         &GameSettingsMenu::ChangeWeeklyStatus},
        {"FixedScroll", &GameSettingsMenu::fixedIslandScrollText, &GameSettingsMenu::fixedIslandScrollToggle,
         &GameSettingsMenu::ChangeFixedScrollToggle},
    };
    // The row number and the height run on through both loops: toggles take rows 0 to 3 from 290
    // to -10, sliders rows 4 and 5 at -110 and -210, and Back gets row 6. One more row would lie
    // at -310, and its label would reach down to -345, into the Back button, whose top is at -335.
    int row = 0;
    float y = 290.0f;
    for (const ToggleRow& entry : toggles) {
        // The table holds pointers to members, so this assigns the label to whichever field of the
        // menu the entry names.
        game->*entry.text = RowText(std::string(entry.name) + "Text", panel, kLabelX, y);
        engine::Toggle* toggle = FrontEndControls::MakeToggle(std::string(entry.name) + "Toggle", panel, {kControlX, y});
        game->*entry.toggle = toggle;
        FrontEndControls::OnChange(toggle, self, entry.change);
        grid->Add(toggle, row++);
        y -= 100.0f;
    }
    struct SliderRow {
        const char* name;
        engine::Handle<Label> GameSettingsMenu::*text;
        engine::Handle<engine::Slider> GameSettingsMenu::*slider;
        void (GameSettingsMenu::*change)();
    };
    const SliderRow sliders[] = {
        {"MouseWheel", &GameSettingsMenu::mouseWheelText, &GameSettingsMenu::mousewheelSensitivitySlider,
         &GameSettingsMenu::ChangeMouseWheelSensitivity},
        {"IslandScroll", &GameSettingsMenu::islandSensitivityText, &GameSettingsMenu::islandViewSensitivitySlider,
         &GameSettingsMenu::ChangeIslandScrollSensitivity},
    };
    for (const SliderRow& entry : sliders) {
        game->*entry.text = RowText(std::string(entry.name) + "Text", panel, kLabelX, y);
        // Whole numbers only, so the sensitivity moves in steps of one between the two limits.
        engine::Slider* slider =
            MakeSlider(std::string(entry.name) + "Slider", panel, {kControlX, y}, 380.0f,
                       SettingsLayout::MIN_SENSITIVITY, SettingsLayout::MAX_SENSITIVITY, true);
        game->*entry.slider = slider;
        FrontEndControls::OnChange(slider, self, entry.change);
        grid->Add(slider, row++);
        y -= 100.0f;
    }
    FrontEndControls::OnClick(BackButton(grid, row, kSubMenuHeight), self, &GameSettingsMenu::Close);
    FrontEndControls::OnCancel(grid, self, &GameSettingsMenu::Close);
    overlay->SetActive(false);
    return game;
}

// Written out row by row instead of from a table, because the rows differ: some have a separate
// value label, one holds two buttons, and the slider ranges vary.
GraphicSettingsMenu* BuildGraphicSettings(engine::Canvas* canvas) {
    GameObject* overlay = nullptr;
    GamepadMultiRowMenu* grid = MakeWindow(canvas, "GraphicSettingsMenu", "settings_graphics_title", kSubMenuHeight, overlay);
    auto* graphics = overlay->AddComponent<GraphicSettingsMenu>();
    graphics->menu = grid;
    engine::Handle<GraphicSettingsMenu> self(graphics);
    GameObject* panel = grid->GetGameObject();
    // Rows with a caption and a value split the label space: the caption spans -600 to -240 and
    // the value -140 to 100, still clear of the slider at 170. The caption keeps the left edge of
    // the wide labels.
    constexpr Vector2 kCaption{360.0f, 70.0f};
    constexpr float kValueX = -20.0f;
    constexpr Vector2 kValue{240.0f, 70.0f};

    graphics->selectedFramerateCapText = RowText("FramerateCapText", panel, kLabelX, 290.0f);
    // Six positions, 0 to 5. The slider hands over a position, not a frame rate, so the menu has
    // to turn one into the other and show the result in the label.
    engine::Slider* cap = MakeSlider("FramerateCapSlider", panel, {kControlX, 290.0f}, 380.0f, 0.0f, 5.0f, true);
    graphics->framerateCapSlider = cap;
    FrontEndControls::OnChange(cap, self, &GraphicSettingsMenu::ChangeFramerateCap);
    grid->Add(cap, 0);

    RowText("DisplayText", panel, -420.0f, 190.0f, kCaption)->SetText(T("settings_display"));
    graphics->selectedDisplayText = RowText("DisplayValue", panel, kValueX, 190.0f, kValue);
    // Both limits are 0, so the slider has a single position until its maximum is raised. The
    // number of displays depends on the device and can't be fixed in the layout; the resolution
    // slider below starts the same way.
    engine::Slider* display = MakeSlider("DisplaySlider", panel, {kControlX, 190.0f}, 380.0f, 0.0f, 0.0f, true);
    graphics->displaySlider = display;
    FrontEndControls::OnChange(display, self, &GraphicSettingsMenu::ChangeDisplay);
    grid->Add(display, 1);

    RowText("ResolutionText", panel, -420.0f, 90.0f, kCaption)->SetText(T("settings_resolution"));
    graphics->selectedResolutionText = RowText("ResolutionValue", panel, kValueX, 90.0f, kValue);
    engine::Slider* resolution = MakeSlider("ResolutionSlider", panel, {kControlX, 90.0f}, 380.0f, 0.0f, 0.0f, true);
    graphics->resolutionSlider = resolution;
    // Moving the slider and applying the choice are separate calls: this one reports the move, and
    // the Apply button has its own method.
    FrontEndControls::OnChange(resolution, self, &GraphicSettingsMenu::ChangeResolution);
    grid->Add(resolution, 2);

    engine::Button* apply =
        MenuLayouts::MakeButton("Apply", panel, {-250.0f, -20.0f}, {460.0f, 86.0f}, T("settings_apply_resolution"));
    graphics->resolutionButton = apply;
    FrontEndControls::OnClick(apply, self, &GraphicSettingsMenu::ApplyResolution);
    grid->Add(apply, 3);
    engine::Button* fullScreen = MenuLayouts::MakeButton("FullScreen", panel, {250.0f, -20.0f}, {460.0f, 86.0f}, "");
    // The button's caption doubles as the state label, which is why it is created empty.
    graphics->fullScreenText = fullScreen->GetGameObject()->GetComponentInChildren<Label>(true);
    FrontEndControls::OnClick(fullScreen, self, &GraphicSettingsMenu::ToggleFullscreen);
    // Same row number as Apply, so the two sit side by side in the grid as they do on the panel,
    // with a gap from -20 to 20.
    grid->Add(fullScreen, 3);

    graphics->customCursorText = RowText("CursorText", panel, kLabelX, -130.0f);
    // Whole numbers from 0 to 1 leave two positions, so this slider works as a switch; it is
    // narrower than the others for that reason.
    engine::Slider* cursor = MakeSlider("CursorSlider", panel, {kControlX, -130.0f}, 160.0f, 0.0f, 1.0f, true);
    graphics->disableCustomCursorSlider = cursor;
    FrontEndControls::OnChange(cursor, self, &GraphicSettingsMenu::ChangeCustomCursor);
    grid->Add(cursor, 4);

    FrontEndControls::OnClick(BackButton(grid, 5, kSubMenuHeight), self, &GraphicSettingsMenu::Close);
    FrontEndControls::OnCancel(grid, self, &GraphicSettingsMenu::Close);
    overlay->SetActive(false);
    return graphics;
}

// The panel that leads to the others. It is lower than they are, 800 against 960, so its Back
// button is placed from its own height.
SettingsMenu* BuildMainSettings(engine::Canvas* canvas) {
    GameObject* overlay = nullptr;
    GamepadMultiRowMenu* grid = MakeWindow(canvas, "SettingsMenu", "settings_title", kMainHeight, overlay);
    auto* settings = overlay->AddComponent<SettingsMenu>();
    settings->menu = grid;
    engine::Handle<SettingsMenu> self(settings);
    GameObject* panel = grid->GetGameObject();
    // MakeWindow returns just the grid, so the title label has to be looked up by name for the
    // menu to keep.
    if (engine::Transform* title = panel->GetTransform()->Find("Title"))
        settings->settingsTitle = title->GetGameObject()->GetComponent<Label>();

    settings->soundText = RowText("SoundText", panel, kLabelX, 200.0f);
    // Volumes run from 0 to 1 in fractions; with whole numbers the slider could give nothing
    // between silence and full.
    engine::Slider* sound = MakeSlider("SoundSlider", panel, {kControlX, 200.0f}, 380.0f, 0.0f, 1.0f, false);
    settings->soundSlider = sound;
    FrontEndControls::OnChange(sound, self, &SettingsMenu::ChangeSoundVolume);
    grid->Add(sound, 0);
    settings->musicText = RowText("MusicText", panel, kLabelX, 100.0f);
    engine::Slider* music = MakeSlider("MusicSlider", panel, {kControlX, 100.0f}, 380.0f, 0.0f, 1.0f, false);
    settings->musicSlider = music;
    FrontEndControls::OnChange(music, self, &SettingsMenu::ChangeMusicVolume);
    grid->Add(music, 1);

    struct Entry {
        const char* name;
        const char* key;
        Vector2 position;
        // The row is stored with each entry because two buttons share one: Game and Graphics are
        // in row 2, Credits and Reset in row 3. In each pair the left button is listed, and so
        // added, first.
        int row;
        void (SettingsMenu::*action)();
    };
    const Entry entries[] = {
        {"Game", "settings_game", {-270.0f, -30.0f}, 2, &SettingsMenu::OpenGameSettings},
        {"Graphics", "settings_graphics", {270.0f, -30.0f}, 2, &SettingsMenu::OpenGraphicSettings},
        {"Credits", "settings_credits", {-270.0f, -160.0f}, 3, &SettingsMenu::OpenCredits},
        {"Reset", "settings_full_reset", {270.0f, -160.0f}, 3, &SettingsMenu::ConfirmFullDataReset},
    };
    for (const Entry& entry : entries) {
        engine::Button* button = MenuLayouts::MakeButton(entry.name, panel, entry.position, {500.0f, 90.0f}, T(entry.key));
        FrontEndControls::OnClick(button, self, entry.action);
        grid->Add(button, entry.row);
    }
    FrontEndControls::OnClick(BackButton(grid, 4, kMainHeight), self, &SettingsMenu::Close);
    FrontEndControls::OnCancel(grid, self, &SettingsMenu::Close);
    overlay->SetActive(false);
    return settings;
}

}  // namespace

// A caller that already has a credits menu passes it in to be shared; with null a new one is built
// on this canvas. Either way it is linked to the settings and takes part in the ordering below the
// dialog.
SettingsMenu* SettingsLayout::BuildSettingsMenu(engine::Canvas* canvas, CreditsMenu* credits) {
    engine::BuildScope build;
    SettingsMenu* settings = BuildMainSettings(canvas);
    GameSettingsMenu* game = BuildGameSettings(canvas);
    GraphicSettingsMenu* graphics = BuildGraphicSettings(canvas);
    if (!credits) credits = EndScreenLayout::BuildCreditsMenu(canvas);
    // Linked after all the panels exist; the scope opened above keeps the components from waking
    // before these pointers are set.
    settings->gameMenu = game;
    settings->graphicMenu = graphics;
    settings->credits = credits;

    // Below the yes/no dialog (and what the scene shows above it), in the order built.
    FrontEndControls::BelowDialog(canvas, {settings->GetGameObject(), game->GetGameObject(), graphics->GetGameObject(),
                                           credits->GetGameObject()});
    return settings;
}

}  // namespace velmora
