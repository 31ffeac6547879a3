#pragma once
// The encounter's controls: the bottom action bar stays hidden, and the pause key opens the pause
// menu whenever no window is open but the note panel, so the battle can be paused.
#include "engine/scene/Component.h"

namespace velmora {

class BottomActionMenu;
class PauseMenu;

class EventSceneControls : public engine::Component {
public:
    void RefreshControlsMenu();

    BottomActionMenu* bottomActionMenu = nullptr;
    PauseMenu* pauseMenu = nullptr;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace velmora
