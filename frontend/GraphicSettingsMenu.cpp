/*
 * Connects the graphics widgets to the profile's settings and to the window. The refresh methods
 * copy settings into sliders and labels without raising change events, and the change methods read
 * the sliders back. A new frame cap takes effect at once, while a new resolution only changes the
 * label and arms a button until ApplyResolution stores it and resizes the window. Calls that reach
 * the window or the frame loop go through the shared ScreenControl from Screen(). The slider
 * position is an index into the list RecalcResolutions builds, so that list must exist before a
 * refresh.
 */
#include "frontend/GraphicSettingsMenu.h"

#include <SDL_video.h>

#include <algorithm>
#include <string>

#include "core/Profile.h"
#include "core/TranslationHandler.h"
#include "engine/app/Application.h"
#include "engine/render/Cursor.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "frontend/GameSettingsMenu.h"
#include "frontend/SettingsMenu.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/UiSounds.h"
#include "ui/UiText.h"

namespace velmora {

namespace {

// The window and the frame loop of this run.
class WindowScreen : public GraphicSettingsMenu::ScreenControl {
public:
    std::vector<engine::SizeI> Resolutions() override { return engine::Screen::SupportedResolutions(); }
    int DisplayCount() override { return engine::Screen::DisplayCount(); }
    void SetResolution(int width, int height, bool fullScreen) override {
        engine::Screen::SetResolution(width, height, fullScreen);
    }
    void SetFullScreen(bool fullScreen) override { engine::Screen::SetFullScreen(fullScreen); }
    void ConfineCursor(bool confined) override {
        engine::Cursor::SetLockMode(confined ? engine::CursorLockMode::Confined : engine::CursorLockMode::None);
    }
    // The cap list's -1 becomes 0 here, while a cap such as 60 passes unchanged. With no running
    // application the call does nothing.
    void SetTargetFrameRate(int framesPerSecond) override {
        // The loop counts 0 as no cap.
        if (engine::Application* app = engine::Application::Current()) app->SetTargetFrameRate(std::max(framesPerSecond, 0));
    }
    // SDL packs the display number into the special centred coordinate, so the same value for x
    // and y puts the window in the middle of that display.
    void ActivateDisplay(int index) override {
        if (SDL_Window* window = engine::Screen::Window()) {
            SDL_SetWindowPosition(window, static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(index)),
                                  static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(index)));
        }
    }
};

// The fallback covers a handle whose slider is gone, so callers keep their present value instead
// of jumping to 0.
int SliderWhole(const engine::Handle<engine::Slider>& slider, int fallback) {
    const engine::Slider* s = slider.Get();
    return s ? static_cast<int>(s->Value()) : fallback;
}

// The limits go in before the value, so a new value is not set while the limits of an earlier,
// shorter list still stand.
void SetRange(engine::Slider* slider, int maximum, int value) {
    if (!slider) return;
    slider->SetWholeNumbers(true);
    slider->SetMinValue(0.0f);
    // An empty list still leaves the slider a valid (single) position.
    slider->SetMaxValue(static_cast<float>(std::max(maximum, 0)));
    slider->SetValueWithoutNotify(static_cast<float>(value));
}

// Keeps an index from the save file or a slider within the six names: -1 becomes 0 and 9 becomes
// 5. The result also indexes Settings::FRAMERATE_CAPS, so both lists must keep the same length and
// order.
int CapIndex(int index) {
    return std::clamp(index, 0, static_cast<int>(GraphicSettingsMenu::FRAMERATE_CAP_NAMES.size()) - 1);
}

}  // namespace

// The window-backed control is made on first use only. One put into screenControl beforehand is
// used instead, and since the pointer is static, all users of Screen() share it.
GraphicSettingsMenu::ScreenControl& GraphicSettingsMenu::Screen() {
    if (!screenControl) screenControl = std::make_shared<WindowScreen>();
    return *screenControl;
}

// Fetches the profile again on every call rather than relying on the stored pointer. The result is
// null while there is no profile, so callers must check it before use.
Settings* GraphicSettingsMenu::CurrentSettings() {
    profile = SettingsMenu::FetchProfile();
    return profile ? &profile->settings : nullptr;
}

void GraphicSettingsMenu::Awake() { RecalcResolutions(); }

void GraphicSettingsMenu::Open() {
    GameSettingsMenu::SlideIn(GetGameObject(), menu.Get());
    RefreshGraphicSettings();
}

void GraphicSettingsMenu::Close() { GameSettingsMenu::SlideOut(GetGameObject(), menu.Get()); }

void GraphicSettingsMenu::RecalcResolutions() {
    availableResolutions = Screen().Resolutions();
    resolutions.clear();
    // A size listed once per refresh rate counts once: the first of each run is kept.
    for (const engine::SizeI& size : availableResolutions) {
        // Only the last kept size is compared, so equal sizes have to be neighbours: 1920x1080,
        // 1920x1080, 1280x720 gives two entries.
        if (resolutions.empty() || !(resolutions.back() == size)) resolutions.push_back(size);
    }
}

// Runs on every opening and after a resolution is applied. It sets the sliders back to the stored
// settings, so a resolution picked but not applied is dropped.
void GraphicSettingsMenu::RefreshGraphicSettings() {
    Settings* settings = CurrentSettings();
    if (!settings) return;
    RefreshResolutionOptions();
    // The slider has just been put back to match the settings, so there is nothing to apply until
    // the player moves it.
    SetButtonInteractable(false);
    RefreshDisplayList();
    RefreshFramecap();
    GameSettingsMenu::SetBoolSlider(disableCustomCursorSlider.Get(), settings->hardwareCursor);
    GameSettingsMenu::SetOnOffText(customCursorText.Get(), "hardware_cursor", settings->hardwareCursor);
    GameSettingsMenu::SetOnOffText(fullScreenText.Get(), "full_screen", settings->fullScreenMode);
}

void GraphicSettingsMenu::RefreshResolutionOptions() {
    Settings* settings = CurrentSettings();
    if (!settings) return;
    // A stored size that is not in the list leaves index 0, so slider and label show the first
    // listed size while the settings keep their own.
    selectedResolutionIndex = 0;
    for (size_t i = 0; i < resolutions.size(); ++i) {
        if (resolutions[i].width == settings->screenW && resolutions[i].height == settings->screenH) {
            selectedResolutionIndex = static_cast<int>(i);
            break;
        }
    }
    SetRange(resolutionSlider.Get(), static_cast<int>(resolutions.size()) - 1, selectedResolutionIndex);
    SetResolutionLabel(*settings);
}

void GraphicSettingsMenu::RefreshDisplayList() {
    Settings* settings = CurrentSettings();
    if (!settings) return;
    const int lastDisplay = std::max(Screen().DisplayCount() - 1, 0);
    // The corrected index is written back to the settings: a stored display 2 with two displays
    // connected becomes 1. If the screen reports no displays, the only index left is 0.
    settings->displayIndex = std::clamp(settings->displayIndex, 0, lastDisplay);
    selectedDisplayIndex = settings->displayIndex;
    SetRange(displaySlider.Get(), lastDisplay, selectedDisplayIndex);
    if (engine::Label* l = selectedDisplayText.Get()) l->SetText(std::to_string(selectedDisplayIndex));
}

void GraphicSettingsMenu::RefreshFramecap() {
    Settings* settings = CurrentSettings();
    if (!settings) return;
    // The index is limited for showing only; the stored value is left alone here and is corrected
    // in ChangeFramerateCap.
    const int index = CapIndex(settings->frameLimitIndex);
    SetRange(framerateCapSlider.Get(), static_cast<int>(FRAMERATE_CAP_NAMES.size()) - 1, index);
    if (engine::Label* l = selectedFramerateCapText.Get()) {
        l->SetText(UiText::Format(TranslationHandler::Translate("framerate_cap"),
                                  {TranslationHandler::Translate(FRAMERATE_CAP_NAMES[static_cast<size_t>(index)])}));
    }
}

void GraphicSettingsMenu::SetResolutionLabel(const Settings& settings) {
    engine::Label* label = selectedResolutionText.Get();
    if (!label) return;
    // With no list from the screen the size in use is all there is to show.
    const engine::SizeI shown =
        resolutions.empty() ? engine::SizeI{settings.screenW, settings.screenH}
                            : resolutions[static_cast<size_t>(std::clamp(selectedResolutionIndex, 0,
                                                                         static_cast<int>(resolutions.size()) - 1))];
    label->SetText(std::to_string(shown.width) + "x" + std::to_string(shown.height));
}

void GraphicSettingsMenu::SetButtonInteractable(bool interactable) {
    if (engine::Button* b = resolutionButton.Get()) b->SetInteractable(interactable);
}

// The limited index is stored first, because both the cap lookup and the label refresh read it
// from the settings.
void GraphicSettingsMenu::ChangeFramerateCap() {
    Settings* settings = CurrentSettings();
    if (!settings) return;
    settings->frameLimitIndex = CapIndex(SliderWhole(framerateCapSlider, settings->frameLimitIndex));
    Screen().SetTargetFrameRate(Settings::FRAMERATE_CAPS[static_cast<size_t>(settings->frameLimitIndex)]);
    RefreshFramecap();
    UiSounds::ButtonConfirm();
}

// Nothing is stored or resized here. The choice lives in selectedResolutionIndex until the button
// applies it.
void GraphicSettingsMenu::ChangeResolution() {
    Settings* settings = CurrentSettings();
    if (!settings) return;
    SetButtonInteractable(true);
    selectedResolutionIndex = SliderWhole(resolutionSlider, selectedResolutionIndex);
    SetResolutionLabel(*settings);
    UiSounds::ButtonConfirm();
}

void GraphicSettingsMenu::ChangeDisplay() {
    SetButtonInteractable(true);
    selectedDisplayIndex = SliderWhole(displaySlider, selectedDisplayIndex);
    if (engine::Label* l = selectedDisplayText.Get()) l->SetText(std::to_string(selectedDisplayIndex));
    UiSounds::ButtonConfirm();
}

void GraphicSettingsMenu::ChangeCustomCursor() {
    Settings* settings = CurrentSettings();
    if (!settings) return;
    // Position 1 means the hardware cursor is on. A missing slider reads as 0 and so turns the
    // setting off.
    settings->hardwareCursor = SliderWhole(disableCustomCursorSlider, 0) == 1;
    GameSettingsMenu::SetOnOffText(customCursorText.Get(), "hardware_cursor", settings->hardwareCursor);
}

void GraphicSettingsMenu::ApplyResolution() {
    Settings* settings = CurrentSettings();
    // The button goes dead before the checks, so it is also disabled when the choice is refused.
    SetButtonInteractable(false);
    // This also covers an empty list, where even index 0 is out of range.
    if (!settings || selectedResolutionIndex < 0 || selectedResolutionIndex >= static_cast<int>(resolutions.size()))
        return;
    const engine::SizeI size = resolutions[static_cast<size_t>(selectedResolutionIndex)];
    settings->screenW = size.width;
    settings->screenH = size.height;
    Screen().SetResolution(size.width, size.height, settings->fullScreenMode);
    UiSounds::ButtonConfirm();
    // Finds the index again from the size just stored, which brings slider, label and button back
    // in line with the settings.
    RefreshGraphicSettings();
}

void GraphicSettingsMenu::ToggleFullscreen() {
    Settings* settings = CurrentSettings();
    if (!settings) return;
    UiSounds::ButtonConfirm();
    settings->fullScreenMode = !settings->fullScreenMode;
    Screen().SetFullScreen(settings->fullScreenMode);
    // The pointer is held inside the window only in full screen, so leaving that mode must release
    // it as well.
    Screen().ConfineCursor(settings->fullScreenMode);
    GameSettingsMenu::SetOnOffText(fullScreenText.Get(), "full_screen", settings->fullScreenMode);
}

void GraphicSettingsMenu::ApplyMonitor() {
    Settings* settings = CurrentSettings();
    if (!settings) return;
    // The index is checked against the displays connected now, since the stored one may name a
    // display that has gone.
    if (settings->displayIndex >= 0 && settings->displayIndex < Screen().DisplayCount())
        Screen().ActivateDisplay(settings->displayIndex);
    // The size list is read again even when no display was activated. ApplyResolution checks its
    // index against whatever list is current.
    RecalcResolutions();
}

}  // namespace velmora
