#pragma once
// What the pause menu needs of the settings screen: its overlay, its grid menu (which slides)
// and a close callback to hand control back. The front end's settings screen implements it.
#include <functional>

namespace engine {
class GameObject;
}

namespace velmora {

class GamepadMultiRowMenu;

class SettingsScreenView {
public:
    virtual engine::GameObject* SettingsOverlay() = 0;
    virtual GamepadMultiRowMenu* SettingsMenu() = 0;
    // Called when the settings screen is closed by the player.
    virtual void SetCloseCall(std::function<void()> closeCall) = 0;

protected:
    ~SettingsScreenView() = default;
};

}  // namespace velmora
