/*
 * Registers three scenes that build the main menu and add a component which drives it to a chosen
 * panel. The component takes at most one step per frame, and each step waits until the menu it
 * needs takes input. It first fills two save slots and presses play, then picks slot 1 for a new
 * game, and for the sandbox also confirms the new-game panel.
 */
#include "frontend/MainMenuShowcase.h"

#include <functional>

#include "core/Profile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "frontend/GameStarter.h"
#include "frontend/MainMenuScene.h"
#include "frontend/ModeSetupMenu.h"
#include "frontend/SessionChoiceMenu.h"
#include "frontend/layout/MainMenuLayout.h"
#include "ui/GamepadMultiRowMenu.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/goals/MultipleConditions.h"

namespace velmora {

namespace {

enum class Panel { Slots, NewGame, Sandbox };

// Waits for the menu to take input, then walks to the panel the way a player would.
class PanelOpener : public engine::Component {
public:
    Panel panel = Panel::Slots;

protected:
    void Update() override {
        MainMenuScene* menu = MainMenuScene::instance();
        Profile* profile = Profile::getInstance();
        if (step_ == 0 && menu && profile && menu->IsAcceptingInput()) {
            // While this is false, play starts the first game straight away instead of opening the
            // save slots.
            profile->startedFirstGame = true;
            MultipleConditions campaign;
            GatherGoldWincondition gold;
            GameStarter::StartGoalGame(*profile, 0, campaign, 0, false);
            GameStarter::StartGoalGame(*profile, 2, gold, 1, false);
            profile->sessions[2]->resources.ChangeMoneyBy(4850);
            menu->SelectSession();
            step_ = 1;
        } else if (step_ == 1 && panel != Panel::Slots && menu && menu->sessionSelectionMenu->IsInteractable()) {
            if (SessionChoiceMenu* slots = menu->sessionChoice.Get()) {
                if (ModeSetupMenu* mode = slots->modeSelectionMenu.Get()) {
                    // Assigning these fields redraws nothing, so they are set before the slot is
                    // picked. Index 4 is the gold goal in ModeSetupMenu's list.
                    mode->conditionIndex = panel == Panel::Sandbox ? ModeSetupMenu::SANDBOX_INDEX : 4;
                    mode->lengthIndex = 1;
                }
                slots->SelectGame(1);
            }
            step_ = 2;
        } else if (step_ == 2 && panel == Panel::Sandbox && menu) {
            ModeSetupMenu* mode = menu->sessionChoice->modeSelectionMenu.Get();
            if (mode && mode->menu->IsInteractable()) {
                // With the sandbox chosen, StartGame creates no game and only brings in the
                // options panel.
                mode->StartGame();
                step_ = 3;
            }
        }
    }

private:
    int step_ = 0;
};

void Register(const char* name, Panel panel) {
    engine::SceneManager::RegisterScene(name, [panel] {
        MainMenuLayout::Build();
        engine::GameObject::Create("Showcase")->AddComponent<PanelOpener>()->panel = panel;
    });
}

}  // namespace

void MainMenuShowcase::Register() {
    // The qualified name reaches the helper above; a plain Register would find this member, which
    // takes no arguments.
    velmora::Register(SLOTS_SCENE, Panel::Slots);
    velmora::Register(NEW_GAME_SCENE, Panel::NewGame);
    velmora::Register(SANDBOX_SCENE, Panel::Sandbox);
}

}  // namespace velmora
