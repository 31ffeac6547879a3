#pragma once
// The pause menu: stops game time while open (its slides run on real time), returns to the game,
// opens the settings, or saves and goes back to the main menu behind a fade to black.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Canvas;
class GameObject;
}

namespace velmora {

class GamepadMultiRowMenu;
class SettingsScreenView;

class PauseMenu : public engine::Component {
public:
    using OnActionTaken = std::function<void()>;

    static constexpr const char* MAIN_MENU_SCENE = "MainMenuScene";
    static constexpr float QUIT_FADE_TIME = 1.0f;

    void Show();
    void Continue();
    void Close(OnActionTaken action);
    void Quit();
    void OpenSettings();
    void CloseSettings();
    // Slides the given screen out and the pause menu's own page back in.
    void BackToMainMenu(engine::GameObject* closedMenuOverlay, GamepadMultiRowMenu* closedMenu);

    bool ActionTaken() const { return actionTaken; }

    engine::Handle<GamepadMultiRowMenu> menu;
    engine::Handle<engine::Canvas> canvas;
    SettingsScreenView* settingsMenu = nullptr;  // lives in the same scene

    // The effect director's hover hint, hidden before the main menu loads; saving the profile.
    static inline std::function<void()> hideHoverHint;
    static inline std::function<void()> saveProfile;

private:
    bool actionTaken = false;
};

}  // namespace velmora
