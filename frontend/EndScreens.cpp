/*
 * Passes the goal logic's calls on to the scene's end screens and to the toast, music and
 * achievement helpers. Screens, toast and sound are looked up at each call and skipped when
 * absent, so a scene may lack some of them. Victory opens in one call, which writes the message
 * and then slides the panel in, while defeat takes two: ShowDefeatObject switches the object on
 * and ShowDefeat fills it.
 */
#include "frontend/EndScreens.h"

#include "core/AchievementWrapper.h"
#include "core/GameSession.h"
#include "core/SessionMap.h"
#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frontend/DefeatMenu.h"
#include "frontend/EndScreenReturn.h"
#include "frontend/VictoryMenu.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/MusicHandler.h"
#include "ui/MusicHolder.h"
#include "ui/SlidePanel.h"
#include "ui/ToastPanel.h"
#include "ui/UiText.h"
#include "world/goals/Wincondition.h"

namespace velmora {

// The number goes across unchanged, so an entry moved in just one of the two enums would complete
// the wrong achievement.
void EndScreens::ReportAchievement(MajorGameEvents::Achievement kind) {
    // Both lists carry the store's numbering.
    AchievementWrapper::Complete(static_cast<AchievementWrapper::AType>(static_cast<int32_t>(kind)));
}

void EndScreens::ShowNotice(const std::string& text, bool positive) {
    if (ToastPanel* toast = ToastPanel::activeToastPanel()) toast->Show(text, positive, false);
}

void EndScreens::PlayQuestDoneSound() {
    MusicHolder* clips = MusicHolder::instance();
    MusicHandler* player = MusicHandler::currentHandler();
    if (clips && player && clips->questDone) player->PlayAudio(clips->questDone);
}

bool EndScreens::IsVictoryMenuShowing() const {
    const VictoryMenu* victory = victoryMenu.Get();
    // Asks for the whole hierarchy, so a victory screen under a switched-off parent counts as not
    // showing.
    return victory && victory->GetGameObject()->IsActiveInHierarchy();
}

void EndScreens::OpenVictoryMenu() {
    VictoryMenu* victory = victoryMenu.Get();
    if (!victory) return;
    if (engine::Label* label = victoryMessage.Get()) {
        // Stays empty without a game, a map or a matching goal; the message is then still set,
        // with nothing in the goal's place.
        std::string goal;
        GameSession* game = EndScreenReturn::Game();
        if (game && game->currentMap) {
            if (Wincondition* reached = game->GetMajorGoal(game->currentMap->GetGoalType())) goal = reached->GetName();
        }
        label->SetText(UiText::Format(TranslationHandler::Translate("victory_message"), {goal}));
    }
    GamepadMultiRowMenu* grid = victoryGrid.Get();
    SlidePanel::ShrinkFrame(grid, true);
    // The callback keeps a handle instead of the raw pointer, since the grid may be gone by the
    // time it runs.
    engine::Handle<GamepadMultiRowMenu> menu(grid);
    SlidePanel::Open(victory->GetGameObject(), grid, {0.0f, VICTORY_HIDDEN_Y}, [menu] {
        SlidePanel::ShrinkFrame(menu.Get(), false);
        if (GamepadMultiRowMenu* g = menu.Get()) g->RefreshIndicator();
    });
}

void EndScreens::ShowDefeatObject() {
    if (DefeatMenu* defeat = defeatMenu.Get()) defeat->GetGameObject()->SetActive(true);
}

void EndScreens::ShowDefeat(bool isGameOver, int32_t bankDebt) {
    if (DefeatMenu* defeat = defeatMenu.Get()) defeat->Show(isGameOver, bankDebt);
}

}  // namespace velmora
