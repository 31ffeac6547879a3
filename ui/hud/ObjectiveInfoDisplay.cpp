/*
 * Keeps one label in step with the active session. Awake finds the major goal and connects
 * progress_, whose callback leads to Refresh just as messages on the bus do; Start draws the first
 * text.
 */
#include "ui/hud/ObjectiveInfoDisplay.h"

#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "engine/ui/Label.h"
#include "world/ActiveSession.h"
#include "world/goals/Wincondition.h"

namespace velmora {

void ObjectiveInfoDisplay::Awake() {
    GameSession* session = ActiveSession::Get();
    activeCondition = nullptr;
    if (session && session->currentMap) {
        activeCondition = session->GetMajorGoal(session->currentMap->GetGoalType());
    }
    // A sandbox game (or the placeholder map of a fresh slot) has nothing to show.
    if (!session || !progress_.Connect(*session)) {
        // Leaving here skips both the callback and the listener, so no later update reaches this
        // display.
        GetGameObject()->SetActive(false);
        return;
    }
    progress_.onUpdated = [this] { Refresh(); };
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->AddListener(OBJECTIVE_CHANNEL, this);
}

void ObjectiveInfoDisplay::Start() { Refresh(); }

void ObjectiveInfoDisplay::Receive(const ObserverEngine::ObserverMessage&) { Refresh(); }

void ObjectiveInfoDisplay::Refresh() {
    GameSession* session = ActiveSession::Get();
    if (!session || !displayText) return;
    // The tutorial step takes precedence over the goal. With the tutorial over and no goal found,
    // the label keeps its text.
    if (session->tutorialStep < GameSession::TUTORIAL_OVER_COMPLETELY) {
        displayText->SetText(TranslationHandler::Translate(session->GetTutorialStepName()));
    } else if (activeCondition) {
        displayText->SetText(activeCondition->getProgress(*session));
    }
}

}  // namespace velmora
