/*
 * Turns the session's tutorial step and the current island id into a Step value through one
 * switch. The session is only read: the caller must store nextStep and act on the marker, dialogue
 * and afterClose. Steps without a case yield an empty Step, so nothing is shown for them.
 */
#include "island/IslandTutorial.h"

#include "core/SessionMap.h"
#include "core/SessionQuest.h"
#include "world/IslandTileStruct.h"

namespace velmora {

namespace {

using Dialog = IslandTutorial::Dialog;

// The values fill Dialog by position, so changing the order of its string fields would swap texts
// without a compile error.
Dialog Uncle(const char* body, const char* button, bool namesTarget = false) {
    return {"uncle", "uncle_name_new", body, button, namesTarget};
}

}  // namespace

// A null first quest gives -1 just as an empty list does.
int32_t IslandTutorial::FirstQuestTarget(const GameSession& session) {
    if (session.questList.empty() || !session.questList.front()) return -1;
    return session.questList.front()->GetTargetIslandId();
}

IslandTutorial::Dialog IslandTutorial::AshFollowUp() { return Uncle("complete_quest_task_done", "button_thanks_uncle"); }

IslandTutorial::Dialog IslandTutorial::FinalFollowUp() {
    return Uncle("tutorial_uncle_final_new_2", "button_thanks_uncle");
}

IslandTutorial::Step IslandTutorial::For(const GameSession& session, int32_t islandId) {
    Step step;
    switch (session.tutorialStep) {
        // The next step has a dialogue of its own, so CHECK_AGAIN leads straight from this one to
        // the fuel depot's.
        case GameSession::START_SHOW_INTRO:
            step.dialog = Uncle("tutorial_1", "button_surprise");
            step.nextStep = GameSession::FUEL_THE_SHIP;
            step.afterClose = AfterClose::CHECK_AGAIN;
            break;
        case GameSession::FUEL_THE_SHIP:
            step.marker = Marker::BUILDING;
            step.markerBuilding = IslandTileStruct::FUEL_DEPOT_IDENTIFICATOR;
            step.dialog = Uncle("tutorial_2", "button_thanks_uncle");
            // This waiting step has no case here, so the depot's dialogue does not repeat once
            // nextStep is stored.
            step.nextStep = GameSession::FUEL_THE_SHIP_WAIT;
            break;
        case GameSession::GET_GUILD_TASK:
            step.marker = Marker::BUILDING;
            step.markerBuilding = IslandTileStruct::POSTOFFICE_IDENTIFICATOR;
            step.dialog = Uncle("tutorial_3", "button_thanks_uncle");
            step.nextStep = GameSession::GET_GUILD_TASK_WAIT;
            break;
        case GameSession::GOT_GUILD_TASK:
            step.marker = Marker::BUILDING;
            step.markerBuilding = IslandTileStruct::TRADEPOST_IDENTIFICATOR;
            step.dialog = Uncle("purchase_market_task", "button_thanks_uncle", true);
            step.nextStep = GameSession::VISIT_MARKET;
            step.afterClose = AfterClose::REFRESH_BAR;
            break;
        case GameSession::COMPLETE_QUEST:
            step.marker = Marker::ACTION_BAR;
            step.dialog = Uncle("off_to_travel_task", "button_onwards", true);
            step.nextStep = GameSession::COMPLETE_QUEST_LANDED;
            step.afterClose = AfterClose::REFRESH_BAR;
            break;
        case GameSession::COMPLETE_QUEST_LANDED: {
            const int32_t target = FirstQuestTarget(session);
            // The lower bound keeps the -1 for "no quest" from matching an island id of -1. When
            // the target is the capital itself, this branch wins over the one below.
            if (target >= 0 && target == islandId) {
                step.dialog = Uncle("complete_quest_task_city_visit", "button_thanks_uncle", true);
                step.nextStep = GameSession::COMPLETE_QUEST_WAITING;
                step.afterClose = AfterClose::REFRESH_BAR;
            } else if (session.currentMap && session.currentMap->GetCapitalIslandId() == islandId) {
                // Back at the capital with the task still open: the way out to sea again.
                step.marker = Marker::ACTION_BAR;
            }
            break;
        }
        case GameSession::TASK_SELL:
            step.dialog = Dialog{"ash", "ash_name", "tutorial_ash", "button_thanks_ash", false};
            step.nextStep = GameSession::TASK_SELL_WAITING;
            step.afterClose = AfterClose::ASH_THEN_UNCLE;
            break;
        // The last case with a dialogue: it sets the done flag along with the final step, and
        // FinalFollowUp supplies the second text.
        case GameSession::TASK_SELL_DONE:
            step.addsDoneFlag = true;
            step.dialog = Uncle("tutorial_uncle_final_new_1", "button_thanks_uncle");
            step.nextStep = GameSession::TUTORIAL_OVER_COMPLETELY;
            step.afterClose = AfterClose::FINAL_THEN_DUDUK;
            break;
        default: break;
    }
    return step;
}

}  // namespace velmora
