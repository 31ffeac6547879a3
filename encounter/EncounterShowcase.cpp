#include "encounter/EncounterShowcase.h"

#include <memory>

#include "core/GameSession.h"
#include "core/Profile.h"
#include "core/SessionWorld.h"
#include "encounter/OctoBattle.h"
#include "encounter/layout/EventSceneLayout.h"
#include "engine/platform/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "island/layout/IslandSceneLayout.h"
#include "island/music/CarrotMinigameMenu.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/IntroDialogMenu.h"
#include "ui/UiSession.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/MapGenerator.h"
#include "world/WorldServices.h"

namespace velmora {

namespace {

constexpr const char* kSceneName = "encounter_battle";
// Wrong attempts the showcase plays before it leaves the battle waiting.
constexpr int32_t kAttempts = 2;
constexpr int kPressEvery = 12;
constexpr int kReadFrames = 60;

// A game met by the octopus before, at sea with some gold.
GameSession& Session() {
    static std::unique_ptr<GameSession> session;
    IslandSceneLayout::EnsureCatalogue();
    session = std::make_unique<GameSession>();
    if (!SessionWorld::Get()) WorldServices::Install();
    engine::Random::Seed(20241229);
    session->init(true, GameSession::SessionSettings());
    session->AssignMap(MapGenerator::Generate(10, 10, GameMap::MapSettings{}));
    session->gameStarted = true;
    session->SetStep(GameSession::TUTORIAL_OVER_COMPLETELY, false);
    session->resources.ChangeMoneyBy(1234);
    return *session;
}

// Plays the encounter as a player would: reads each dialogue to its end and closes it, then
// enters attempts that miss the secret, one note at a time.
class Player : public engine::Component {
protected:
    void Update() override {
        ++frame_;
        if (auto* dialog = engine::SceneManager::FindObjectOfType<IntroDialogMenu>(); dialog && !dialog->IsClosing()) {
            // Read for a while, then answered.
            if (dialog->TextComplete() && ++reading_ > kReadFrames) {
                reading_ = 0;
                dialog->Close();
            }
            return;
        }
        auto* battle = engine::SceneManager::FindObjectOfType<OctoBattle>();
        CarrotMinigameMenu* panel = CarrotMinigameMenu::carrotMenu();
        if (!battle || !panel || battle->status != OctoBattle::Status::READING_INPUT) return;
        if (battle->attemptCounter >= kAttempts || frame_ % kPressEvery != 0) return;
        if (!panel->choiceMenu || !panel->choiceMenu->IsInteractable()) return;
        // The secret turned by one place, then backwards: both miss, never a win.
        const size_t entered = battle->playerSequence.size();
        const size_t n = battle->sequence.size();
        const size_t from = battle->attemptCounter == 0 ? (entered + 1) % n : n - 1 - entered;
        panel->ButtonPress(battle->sequence[from]);
    }

private:
    int frame_ = 0;
    int reading_ = 0;
};

}  // namespace

void EncounterShowcase::Register() {
    engine::SceneManager::RegisterScene(kSceneName, [] {
        IslandSceneLayout::EnsureCatalogue();
        // The profile loads its slots first, so its choice of slot cannot replace this game.
        Profile::getInstance();
        GameSession* session = &Session();
        session->AddFlag("OE");
        ActiveSession::Set(session);
        UiSession::source = [session] { return session; };
        EventSceneLayout::Build();
        engine::GameObject::Create("ShowcasePlayer")->AddComponent<Player>();
    });
}

}  // namespace velmora
