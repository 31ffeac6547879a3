#pragma once
// The new-game panel: which goal (the story campaign, one of the single goals, or the sandbox),
// how long a game, and whether to play the tutorial again. The sandbox goes on to its own panel
// of options; every other choice starts the game at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "world/GameMap.h"
#include "world/goals/Wincondition.h"

namespace engine {
class Canvas;
class Label;
}

namespace velmora {

class GamepadMultiRowMenu;
class SandboxSetupMenu;
class SessionChoiceMenu;

class ModeSetupMenu : public engine::Component {
public:
    // Index of the sandbox in possibleConditions.
    static constexpr int32_t SANDBOX_INDEX = 5;

    ModeSetupMenu();

    void SwapMode();
    void SwapModeBack();
    void SwapLength();
    void ReduceLength();
    void SwapTutorial();
    void OnLeft();
    void OnRight();
    void StartGame();
    void Back();
    void OpenSandbox(int32_t w, int32_t h, const GameMap::MapSettings& settings);
    void CloseSandbox();
    // Leaves for the new game's island: the indicator, the fade, then the scene.
    void StartLoading();
    void RefreshLength();
    void RefreshMode();
    void RefreshTutorial();

    const Wincondition& ChosenCondition() const { return *possibleConditions[static_cast<size_t>(conditionIndex)]; }

    int32_t conditionIndex = 0;
    int32_t lengthIndex = 0;
    bool replayTutorial = false;
    engine::Handle<GamepadMultiRowMenu> menu;
    engine::Handle<engine::Canvas> mainCanvas;
    engine::Handle<SandboxSetupMenu> sandboxMenu;
    engine::Handle<SessionChoiceMenu> sessionChoiceMenu;
    engine::Handle<engine::Label> modeDescription;
    engine::Handle<engine::Label> modeTypeText;
    engine::Handle<engine::Label> modeLengthText;
    engine::Handle<engine::Label> tutorialText;
    std::vector<std::unique_ptr<Wincondition>> possibleConditions;
    int32_t activeGameIndex = 0;

protected:
    void OnEnable() override;

private:
    void StepLength(int32_t step);
    bool starting_ = false;  // the new game is fading in: no second start
};

}  // namespace velmora
