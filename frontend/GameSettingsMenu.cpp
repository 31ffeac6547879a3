/*
 * Keeps the option controls and the profile's settings in step. Opening copies the settings into
 * toggles, sliders and labels; the Change methods go the other way, each reading one control into
 * one field through TakeToggle or TakeSlider and then rewriting the labels. The settings are
 * fetched again for every such step, so no pointer to them is kept between calls. Changes go into
 * the settings object in memory, and no save is requested here.
 */
#include "frontend/GameSettingsMenu.h"

#include <string>

#include "core/Profile.h"
#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "frontend/SettingsMenu.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/UiText.h"

namespace velmora {

namespace {

// Gives null both for a missing component and for one whose transform is not a RectTransform.
engine::RectTransform* RectOf(engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->GetTransform()) : nullptr;
}

void SetNumberText(engine::Label* label, const char* key, int value) {
    if (label) label->SetText(UiText::Format(TranslationHandler::Translate(key), {std::to_string(value)}));
}

void ShowToggle(engine::Toggle* toggle, bool isOn) {
    // Without notice: showing a setting is not changing it.
    if (toggle) toggle->SetIsOnWithoutNotify(isOn);
}

// The fallback is the setting's present value, so a missing toggle leaves the setting as it was.
bool ToggleState(const engine::Handle<engine::Toggle>& toggle, bool fallback) {
    const engine::Toggle* t = toggle.Get();
    return t ? t->IsOn() : fallback;
}

// The setting of a sensitivity slider: its value cut toward zero to a whole number.
int SliderWhole(const engine::Handle<engine::Slider>& slider, int fallback) {
    const engine::Slider* s = slider.Get();
    return s ? static_cast<int>(s->Value()) : fallback;
}

}  // namespace

// Static, because other settings sub-menus use it with their own overlay and grid. The grid is
// made non-interactable before the slide is requested, so it is handed over locked.
void GameSettingsMenu::SlideIn(engine::GameObject* overlay, GamepadMultiRowMenu* grid) {
    if (grid) grid->SetInteractable(false);
    MenuManager::OpenWithOverlay(overlay, RectOf(grid), grid, HIDDEN_POS, nullptr);
}

// Uses the same hidden position as SlideIn, so the panel leaves to where it came from.
void GameSettingsMenu::SlideOut(engine::GameObject* overlay, GamepadMultiRowMenu* grid) {
    if (grid) grid->SetInteractable(false);
    MenuManager::CloseWithOverlay(overlay, RectOf(grid), grid, HIDDEN_POS, nullptr, CLOSE_TIME, true, true);
}

void GameSettingsMenu::SetOnOffText(engine::Label* label, const std::string& key, bool isOn) {
    if (!label) return;
    // Two translations are nested: the word for on or off is translated first and then put into
    // the translated sentence.
    label->SetText(UiText::Format(TranslationHandler::Translate(key),
                                  {TranslationHandler::Translate(isOn ? "settings_on" : "settings_off")}));
}

void GameSettingsMenu::SetBoolSlider(engine::Slider* slider, bool isOn) {
    // Set without notice for the same reason as the toggles: showing a state must not count as a
    // change by the player.
    if (slider) slider->SetValueWithoutNotify(isOn ? 1.0f : 0.0f);
}

// Also renews the profile member. The result points into that profile, so use it at once and fetch
// it again next time.
Settings* GameSettingsMenu::CurrentSettings() {
    profile = SettingsMenu::FetchProfile();
    return profile ? &profile->settings : nullptr;
}

void GameSettingsMenu::Open() {
    SlideIn(GetGameObject(), menu.Get());
    RefreshGameSettings();
}

void GameSettingsMenu::Close() { SlideOut(GetGameObject(), menu.Get()); }

void GameSettingsMenu::RefreshGameSettings() {
    Settings* settings = CurrentSettings();
    // Without a profile the controls and labels keep whatever they showed before.
    if (!settings) return;
    ShowToggle(upgradeDisplayToggle.Get(), settings->showUpgradeCosts);
    ShowToggle(dockingAnimToggle.Get(), settings->dockingAnimations);
    ShowToggle(showWeeklySummaryToggle.Get(), settings->showWeeklySummary);
    ShowToggle(fixedIslandScrollToggle.Get(), settings->fixedIslandScrollSpeed);
    if (engine::Slider* s = mousewheelSensitivitySlider.Get())
        s->SetValueWithoutNotify(static_cast<float>(settings->mouseScrollwheelSensitivity));
    if (engine::Slider* s = islandViewSensitivitySlider.Get())
        s->SetValueWithoutNotify(static_cast<float>(settings->islandScrollSensitivity));
    // The silent setters above set off no Change method, so the labels have to be rewritten here.
    RefreshLabels(*settings);
}

// Reads the settings and not the controls, so the texts show what is stored even where a control
// is missing.
void GameSettingsMenu::RefreshLabels(const Settings& settings) {
    SetOnOffText(upgradeDisplayText.Get(), "upgrade_costs_island_view", settings.showUpgradeCosts);
    SetOnOffText(dockingText.Get(), "docking_animation", settings.dockingAnimations);
    SetOnOffText(weeklySummaryText.Get(), "weekly_summary_display", settings.showWeeklySummary);
    SetOnOffText(fixedIslandScrollText.Get(), "fixed_island_scroll", settings.fixedIslandScrollSpeed);
    SetNumberText(mouseWheelText.Get(), "mousewheel_sensitivity", settings.mouseScrollwheelSensitivity);
    SetNumberText(islandSensitivityText.Get(), "island_scroll_sensitivity", settings.islandScrollSensitivity);
}

// The member pointer picks the field, which lets one body serve all four toggles.
void GameSettingsMenu::TakeToggle(const engine::Handle<engine::Toggle>& toggle, bool Settings::*field) {
    if (Settings* s = CurrentSettings()) {
        s->*field = ToggleState(toggle, s->*field);
        RefreshLabels(*s);
    }
}

void GameSettingsMenu::TakeSlider(const engine::Handle<engine::Slider>& slider, int32_t Settings::*field) {
    if (Settings* s = CurrentSettings()) {
        // The stored number can differ from the slider's: at 7.8 the setting and its label become
        // 7, and the slider itself is not moved until the next refresh.
        s->*field = SliderWhole(slider, s->*field);
        RefreshLabels(*s);
    }
}

// The Change methods get no value passed in; they read the control, so they must be called after
// it has taken its new state.
void GameSettingsMenu::ChangeUpgradeInfoDisplay() { TakeToggle(upgradeDisplayToggle, &Settings::showUpgradeCosts); }
void GameSettingsMenu::ChangeDockingAnim() { TakeToggle(dockingAnimToggle, &Settings::dockingAnimations); }
void GameSettingsMenu::ChangeWeeklyStatus() { TakeToggle(showWeeklySummaryToggle, &Settings::showWeeklySummary); }
void GameSettingsMenu::ChangeFixedScrollToggle() {
    TakeToggle(fixedIslandScrollToggle, &Settings::fixedIslandScrollSpeed);
}
void GameSettingsMenu::ChangeMouseWheelSensitivity() {
    TakeSlider(mousewheelSensitivitySlider, &Settings::mouseScrollwheelSensitivity);
}
void GameSettingsMenu::ChangeIslandScrollSensitivity() {
    TakeSlider(islandViewSensitivitySlider, &Settings::islandScrollSensitivity);
}

}  // namespace velmora
