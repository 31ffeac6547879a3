#pragma once
// The settings screen shared by the main menu and the pause menu: sound and music volume, the
// way to the credits and to the game and graphics options, the two-step full data reset, and
// the save of the whole profile when it closes. Every option changes the profile's settings in
// place, so a change takes effect at once and reaches the file with the next save.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/SettingsScreenView.h"

namespace engine {
class Label;
class Slider;
}

namespace velmora {

class CreditsMenu;
class GameSettingsMenu;
class GamepadMultiRowMenu;
class GraphicSettingsMenu;
class Profile;

class SettingsMenu : public engine::Component {
public:
    using OnClose = std::function<void()>;

    static constexpr const char* MAIN_MENU_SCENE = "MainMenuScene";

    // Where the menu finds the profile each time it is enabled; the game's single profile unless
    // a test or a showcase puts another in its place.
    static inline std::function<Profile*()> profileSource;
    static Profile* FetchProfile();

    // The percentage a stored volume shows as: v x 100, rounded half to even.
    static int VolumePercent(float volume);

    void Init(OnClose closeCall);
    // Saves the whole profile (forced), then runs the opener's close action.
    void Close();
    void ChangeSoundVolume();
    void ChangeMusicVolume();
    // Sliders and labels from the settings, in the current language.
    void RefreshSettings();

    // The full reset: two questions, each with the safe answer first.
    void ConfirmFullDataReset();
    void ReallyConfirmReset();
    void DoFullReset();
    // The safe answer of both questions: nothing changes.
    void ReEnableSettings() {}

    void OpenCredits();
    void OpenGameSettings();
    void OpenGraphicSettings();

    // The pause menu's view of the screen (its overlay, its grid and the close action).
    SettingsScreenView* ScreenView() { return &view_; }

    engine::Handle<GamepadMultiRowMenu> menu;
    bool isOpen = false;
    bool isSubOpen = false;
    engine::Handle<engine::Slider> soundSlider;
    engine::Handle<engine::Label> soundText;
    engine::Handle<engine::Slider> musicSlider;
    engine::Handle<engine::Label> musicText;
    OnClose closeCall;
    engine::Handle<CreditsMenu> credits;
    engine::Handle<engine::Label> settingsTitle;
    Profile* profile = nullptr;
    engine::Handle<GraphicSettingsMenu> graphicMenu;
    engine::Handle<GameSettingsMenu> gameMenu;

protected:
    void OnEnable() override;

private:
    // One question of the reset: the safe answer on the first button, goOn on the second.
    void AskReset(const char* textKey, const char* safeKey, const char* goOnKey, void (SettingsMenu::*goOn)());

    class View : public SettingsScreenView {
    public:
        explicit View(velmora::SettingsMenu& owner) : owner_(owner) {}
        engine::GameObject* SettingsOverlay() override { return owner_.GetGameObject(); }
        GamepadMultiRowMenu* SettingsMenu() override { return owner_.menu.Get(); }
        void SetCloseCall(std::function<void()> call) override { owner_.Init(std::move(call)); }

    private:
        velmora::SettingsMenu& owner_;
    };
    View view_{*this};
};

}  // namespace velmora
