/*
 * Polls the pause button every frame and opens the pause menu only when PauseAllowed agrees; the
 * action bar is set once, in Awake.
 */
#include "encounter/EventSceneControls.h"

#include "engine/input/Input.h"
#include "island/music/CarrotMinigameMenu.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/PauseMenu.h"
#include "ui/PlayerInputAxes.h"
#include "ui/hud/BottomActionMenu.h"

namespace velmora {

namespace {

// Nothing open, or only the note panel: the battle never ends early, but it may be paused.
bool PauseAllowed() {
    MenuManager* menus = MenuManager::currentManager();
    if (!menus || !menus->hasMenuOpen()) return true;
    CarrotMinigameMenu* panel = CarrotMinigameMenu::carrotMenu();
    // Exactly one open menu is accepted, and it must be the note panel's own choice menu. A
    // dialogue opened on top makes the count 2 and blocks the pause.
    return menus->CountOpen() == 1 && panel && panel->IsShown() &&
           menus->getCurrentMenu() == panel->choiceMenu.Get();
}

}  // namespace

void EventSceneControls::Awake() { RefreshControlsMenu(); }

void EventSceneControls::RefreshControlsMenu() {
    if (bottomActionMenu) bottomActionMenu->Refresh(false, 0, false, false, false, false);
}

void EventSceneControls::Update() {
    if (pauseMenu && PauseAllowed() && engine::Input::GetButtonDown(PlayerInputAxes::GetPauseButtonName()))
        pauseMenu->Show();
}

}  // namespace velmora
