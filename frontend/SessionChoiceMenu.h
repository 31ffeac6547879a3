#pragma once
// The save-slot panel of the main menu: each of the profile's three slots can be continued (the
// game reopens on the screen it was left on), erased, or given a new game through the mode panel.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Canvas;
}

namespace velmora {

class GamepadMultiRowMenu;
class ModeSetupMenu;
class Profile;
class ProfileInfoDisplay;

class SessionChoiceMenu : public engine::Component {
public:
    void SelectGame(int32_t idx);
    void DeleteSlot(int32_t idx);
    void BackToMain();
    void InitModeSelection();
    // Rows and slot summaries from the profile as it is now.
    void Refresh();

    engine::Handle<GamepadMultiRowMenu> profileSelectionMenu;
    engine::Handle<ModeSetupMenu> modeSelectionMenu;
    engine::Handle<engine::Canvas> mainCanvas;
    std::vector<engine::Handle<ProfileInfoDisplay>> profileDataDisplay;
    std::vector<engine::Handle<engine::Button>> addProfileButtons;
    std::vector<engine::Handle<engine::Button>> deleteProfileButtons;
    engine::Handle<engine::Button> closeButton;
    int32_t activeGame = 0;

protected:
    void OnEnable() override;

private:
    void Continue();
    bool leaving_ = false;  // a continued game is fading in
};

}  // namespace velmora
