#pragma once
// The game options of the settings screen: upgrade costs on the island view, docking animations,
// the weekly summary, the fixed island scroll speed and the two scroll sensitivities. It slides
// in over the settings screen and writes every change straight into the profile's settings.
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Label;
class Slider;
class Toggle;
}

namespace velmora {

class GamepadMultiRowMenu;
class Profile;
class Settings;

class GameSettingsMenu : public engine::Component {
public:
    static constexpr engine::Vector2 HIDDEN_POS{0.0f, -2048.0f};
    static constexpr float CLOSE_TIME = 0.33f;

    void Open();
    void Close();
    void RefreshGameSettings();

    void ChangeUpgradeInfoDisplay();
    void ChangeDockingAnim();
    void ChangeWeeklyStatus();
    void ChangeFixedScrollToggle();
    void ChangeMouseWheelSensitivity();
    void ChangeIslandScrollSensitivity();

    // The label's key with the translation of "settings_on" or "settings_off" in its place.
    static void SetOnOffText(engine::Label* label, const std::string& key, bool isOn);
    // A two-position slider set to 1 (on) or 0 (off).
    static void SetBoolSlider(engine::Slider* slider, bool isOn);

    // Slide-in and slide-out of a sub-menu of the settings screen (shared with the graphics one).
    static void SlideIn(engine::GameObject* overlay, GamepadMultiRowMenu* grid);
    static void SlideOut(engine::GameObject* overlay, GamepadMultiRowMenu* grid);

    Profile* profile = nullptr;
    engine::Handle<GamepadMultiRowMenu> menu;
    engine::Handle<engine::Label> upgradeDisplayText;
    engine::Handle<engine::Toggle> upgradeDisplayToggle;
    engine::Handle<engine::Label> dockingText;
    engine::Handle<engine::Toggle> dockingAnimToggle;
    engine::Handle<engine::Label> mouseWheelText;
    engine::Handle<engine::Slider> mousewheelSensitivitySlider;
    engine::Handle<engine::Label> islandSensitivityText;
    engine::Handle<engine::Slider> islandViewSensitivitySlider;
    engine::Handle<engine::Label> weeklySummaryText;
    engine::Handle<engine::Toggle> showWeeklySummaryToggle;
    engine::Handle<engine::Label> fixedIslandScrollText;
    engine::Handle<engine::Toggle> fixedIslandScrollToggle;

private:
    // The profile's settings, fetched afresh; nullptr without a profile.
    Settings* CurrentSettings();
    void RefreshLabels(const Settings& settings);
    // A control's new state into its setting, then the labels.
    void TakeToggle(const engine::Handle<engine::Toggle>& toggle, bool Settings::*field);
    void TakeSlider(const engine::Handle<engine::Slider>& slider, int32_t Settings::*field);
};

}  // namespace velmora
