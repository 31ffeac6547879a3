#pragma once
// The octopus encounter as the game builds it, on a headless host at 1/16 s frames with a seeded
// random source: a game on a generated map with the ship at a chosen sea, the real sea scene to
// return to, saves recorded instead of written, and helpers that answer the dialogues and play
// attempts on the note panel as a player does.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/ISaveService.h"
#include "core/Profile.h"
#include "core/ResourceHolder.h"
#include "core/ShipData.h"
#include "encounter/EventScene.h"
#include "encounter/OctoBattle.h"
#include "encounter/Octopus.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/UiDriver.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "frontend/GameScenes.h"
#include "island/layout/IslandSceneLayout.h"
#include "island/music/CarrotMinigameMenu.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/IntroDialogMenu.h"
#include "ui/UiSession.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/MapGenerator.h"

namespace encountertest {

using velmora::EventScene;
using velmora::GameSession;
using velmora::OctoBattle;

// A typed-out dialogue text, without the (empty) transparent rest of the typewriter.
inline std::string Typed(std::string text) {
    const std::string rest = velmora::IntroDialogMenu::HIDDEN_ALPHA_TAG;
    if (text.size() >= rest.size() && text.compare(text.size() - rest.size(), rest.size(), rest) == 0)
        text.resize(text.size() - rest.size());
    return text;
}

class RecordingSaves : public velmora::ISaveService {
public:
    bool HasActiveSession() const override { return true; }
    void Save(bool force) override { saves.push_back(force); }
    std::vector<bool> saves;
};

class EncounterSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.0625f;
    static constexpr const char* kNote = "Canvas/CarrotMinigameMenu/Choice/Note";

    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>(kFrame);
        engine::Canvas::SetScreenSize({1920, 1080});
        velmora::IslandSceneLayout::EnsureCatalogue();
        velmora::GameScenes::InstallServices();
        profile = velmora::Profile::getInstance();
        ASSERT_NE(profile, nullptr);
        savedSettings = profile->settings;
        profile->settings.dockingAnimations = false;
        previousSaves = velmora::ISaveService::Active();
        velmora::ISaveService::SetActive(&saves);
        velmora::GameScenes::RegisterAll();

        engine::Random::Seed(11);
        session = std::make_unique<GameSession>();
        session->init(true, GameSession::SessionSettings{});
        session->AssignMap(velmora::MapGenerator::Generate(10, 10, velmora::GameMap::MapSettings{}));
        session->gameStarted = true;
        session->SetStep(GameSession::TUTORIAL_OVER_COMPLETELY, false);
        Ship().currentFuel = Ship().maxFuel;
        velmora::ActiveSession::Set(session.get());
        GameSession* s = session.get();
        velmora::UiSession::source = [s] { return s; };
    }

    void TearDown() override {
        host.reset();
        velmora::ISaveService::SetActive(previousSaves);
        velmora::ActiveSession::Set(nullptr);
        velmora::UiSession::source = nullptr;
        engine::Time::SetTimeScale(1.0f);
        if (profile) profile->settings = savedSettings;
    }

    velmora::ShipData& Ship() { return *session->getPlayerShip(); }
    velmora::GameMap& Map() { return *static_cast<velmora::GameMap*>(session->currentMap.get()); }
    int32_t Gold() const { return session->resources.GetValue(velmora::ResourceHolder::GOLD); }
    void SetGold(int32_t gold) { session->resources.ChangeMoneyBy(gold - Gold()); }

    // The middle of a map cell whose zone passes the test; none when the map has no such cell.
    std::optional<engine::Vector2> CellWhere(bool (*zone)(int32_t)) {
        for (float y = 99.f; y < static_cast<float>(Map().GetMapH()); y += 198.f)
            for (float x = 99.f; x < static_cast<float>(Map().GetMapW()); x += 198.f)
                if (zone(Map().GetTileIdByMapCoords({x, y}))) return engine::Vector2{x, y};
        return std::nullopt;
    }

    void Load() {
        ASSERT_TRUE(host->LoadScene(EventScene::SCENE_NAME));
        host->Step(1);
        scene = EventScene::instance;
        ASSERT_NE(scene, nullptr);
        battle = scene->octoBattle;
        ASSERT_NE(battle, nullptr);
    }
    void Seconds(float seconds) { host->Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    velmora::IntroDialogMenu* Dialog() const { return scene->tutorialIntroMenu; }
    bool DialogOpen() const { return Dialog()->GetGameObject()->IsActiveSelf() && !Dialog()->IsClosing(); }
    // Waits for the next dialogue box and reads its text to the end.
    std::string NextDialog() {
        if (!host->StepUntil([this] { return DialogOpen(); }, 200)) return "(no dialogue)";
        EXPECT_TRUE(host->StepUntil([this] {
            Dialog()->SpeedUp();
            return Dialog()->TextComplete();
        }, 400));
        return Dialog()->message ? Typed(Dialog()->message->Text()) : "";
    }
    std::string DialogButton() const { return Dialog()->buttonMessage ? Dialog()->buttonMessage->Text() : ""; }
    // Closes the box with its button, as a player clicks it.
    void CloseDialog() {
        engine::UiDriver ui(*host);
        ASSERT_TRUE(host->StepUntil([&] { return ui.Click("Canvas/IntroDialog/Panel/Close") || Dialog()->IsClosing(); }, 40));
        Seconds(0.5f);
    }
    // Answers the dialogues up to the battle's first attempt.
    void ToTheBattle() {
        while (!BattleListening()) {
            ASSERT_NE(NextDialog(), "(no dialogue)");
            CloseDialog();
            host->StepUntil([this] { return BattleListening() || DialogOpen(); }, 60);
        }
    }
    velmora::CarrotMinigameMenu* Panel() const { return velmora::CarrotMinigameMenu::carrotMenu(); }
    bool BattleListening() const {
        return battle->GetGameObject()->IsActiveSelf() && battle->status == OctoBattle::Status::READING_INPUT &&
               Panel() && Panel()->choiceMenu && Panel()->choiceMenu->IsInteractable();
    }
    // Plays an attempt on the note panel's buttons with the mouse, once the battle listens.
    void Attempt(const std::vector<int32_t>& notes) {
        ASSERT_TRUE(host->StepUntil([this] { return BattleListening(); }, 200)) << "the battle never listened";
        engine::UiDriver ui(*host);
        for (int32_t note : notes) {
            ASSERT_TRUE(ui.Click(kNote + std::to_string(note)));
            host->Step(1);
        }
    }
    // An attempt that misses the secret: its notes backwards, so never all in place.
    std::vector<int32_t> Miss() const { return {battle->sequence[2], battle->sequence[1], battle->sequence[0]}; }
    std::vector<int32_t> Secret() const { return {battle->sequence.begin(), battle->sequence.end()}; }
    bool AtSea() const { return engine::SceneManager::ActiveSceneName() == "NavigationScene"; }

    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<GameSession> session;
    velmora::Profile* profile = nullptr;
    velmora::Settings savedSettings;
    RecordingSaves saves;
    velmora::ISaveService* previousSaves = nullptr;
    EventScene* scene = nullptr;
    OctoBattle* battle = nullptr;
};

}  // namespace encountertest
