/*
 * Supplies the steps by which the end screens leave a game: fading, changing the session, saving
 * and loading the main menu. The functions keep no state and do not call one another, so the order
 * is up to the caller; changes to the session belong before SaveProfile.
 */
#include "frontend/EndScreenReturn.h"

#include "core/GameSession.h"
#include "core/ISaveService.h"
#include "core/Profile.h"
#include "core/SessionMap.h"
#include "core/TranslationHandler.h"
#include "engine/render/Color.h"
#include "engine/scene/SceneManager.h"
#include "ui/Fader.h"
#include "ui/LoadingIndicator.h"
#include "ui/UiSounds.h"
#include "world/ActiveSession.h"
#include "world/goals/Wincondition.h"

namespace velmora {

// The callback runs after the fade if there is both a fader and a canvas, otherwise immediately,
// so the return does not depend on the fade.
void EndScreenReturn::FadeToBlack(engine::RectTransform* canvas, std::function<void()> done) {
    Fader* fader = Fader::Get();
    if (fader) fader->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    UiSounds::FadeOutMusic(MUSIC_FADE_TIME);
    if (fader && canvas) {
        fader->FadeNormalCallback(canvas, 0.0f, 1.0f, FADE_TIME, true, std::move(done));
    } else if (done) {
        done();
    }
}

GameSession* EndScreenReturn::Game() { return ActiveSession::Get(); }

// Does nothing without a session, a map or a matching goal.
void EndScreenReturn::MarkGoalReached(GameSession* game) {
    if (!game || !game->currentMap) return;
    if (Wincondition* goal = game->GetMajorGoal(game->currentMap->GetGoalType())) goal->triggered = true;
}

void EndScreenReturn::ClearSlot(GameSession* game) {
    if (game) game->gameStarted = false;
}

void EndScreenReturn::SaveProfile() {
    ISaveService* service = ISaveService::Active();
    // A Profile is told the trigger; another service gets the trigger's force flag instead. With
    // no service nothing is saved.
    if (auto* profile = dynamic_cast<Profile*>(service)) {
        profile->SaveOn(Profile::SaveTrigger::END_SCREEN_RETURN);
    } else if (service) {
        service->Save(Profile::ForcesSave(Profile::SaveTrigger::END_SCREEN_RETURN));
    }
}

void EndScreenReturn::ShowSavingIndicator() { LoadingIndicator::Show(TranslationHandler::Translate("saving"), -1.0f); }

void EndScreenReturn::LoadMainMenu() { engine::SceneManager::LoadSceneAsync(MAIN_MENU_SCENE); }

}  // namespace velmora
