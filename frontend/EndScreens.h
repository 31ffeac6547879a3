#pragma once
// What a game scene shows for the goal logic: the victory and defeat screens, notices, the quest
// sound and achievements. The scene's root hands it to its MajorGameEvents as `screens`.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "world/goals/MajorGameEvents.h"

namespace engine {
class Label;
class RectTransform;
}

namespace velmora {

class DefeatMenu;
class GamepadMultiRowMenu;
class VictoryMenu;

class EndScreens : public engine::Component, public MajorGameEvents::Screens {
public:
    static constexpr float VICTORY_HIDDEN_Y = -1500.0f;

    void ReportAchievement(MajorGameEvents::Achievement kind) override;
    void ShowNotice(const std::string& text, bool positive) override;
    void PlayQuestDoneSound() override;
    bool IsVictoryMenuShowing() const override;
    // Slides the victory screen in, naming the goal reached; its fireworks start with it.
    void OpenVictoryMenu() override;
    void ShowDefeatObject() override;
    void ShowDefeat(bool isGameOver, int32_t bankDebt) override;

    engine::Handle<DefeatMenu> defeatMenu;
    engine::Handle<VictoryMenu> victoryMenu;
    engine::Handle<GamepadMultiRowMenu> victoryGrid;  // the victory screen's sliding panel
    engine::Handle<engine::Label> victoryMessage;
};

}  // namespace velmora
