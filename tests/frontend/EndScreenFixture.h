/*
 * SetUp registers the scene builder and the game's services first, then puts a started session and
 * the recording save service behind the global accessors, and loads the scene last, so the menus
 * wake up with both already in place. One frame later it looks up the manager and the menus, and
 * the tests work on those raw pointers, which belong to the scene. TearDown undoes the global
 * settings in turn and drops the host while the session is still alive, because the session is a
 * fixture member.
 */
#pragma once
// A game scene carrying the menu stack, the interface panels, the end screens and the credits on
// a headless host at 1/8 s frames, with a started game whose goal is to gather gold. Saves are
// recorded with what the slot looked like at that moment; the return leads to the game's real
// main menu.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameSession.h"
#include "core/ISaveService.h"
#include "core/Profile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "frontend/CampaignVictoryMenu.h"
#include "frontend/CreditsMenu.h"
#include "frontend/DefeatMenu.h"
#include "frontend/EndScreenReturn.h"
#include "frontend/EndScreens.h"
#include "frontend/GameScenes.h"
#include "frontend/MainMenuScene.h"
#include "frontend/VictoryMenu.h"
#include "frontend/layout/EndScreenLayout.h"
#include "ui/MenuManager.h"
#include "ui/UiSounds.h"
#include "ui/layout/MenuLayouts.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/goals/GatherGoldWincondition.h"

namespace endscreentest {

// A false goalTriggered can also mean that there was no game or no GET_RICH goal to look at.
struct SaveRecord {
    bool forced = false;
    bool slotStarted = false;
    bool goalTriggered = false;
};

class RecordingSaves : public velmora::ISaveService {
public:
    bool HasActiveSession() const override { return game != nullptr; }
    // Copies the flags by value, so a record keeps the state at the call even if the game is reset
    // right after. Nothing reaches the disk.
    void Save(bool force) override {
        SaveRecord record;
        record.forced = force;
        if (game) {
            record.slotStarted = game->gameStarted;
            if (velmora::Wincondition* goal = game->GetMajorGoal(velmora::Wincondition::GET_RICH))
                record.goalTriggered = goal->triggered;
        }
        records.push_back(record);
    }

    velmora::GameSession* game = nullptr;
    std::vector<SaveRecord> records;
};

class EndScreenTest : public ::testing::Test {
protected:
    // An eighth of a second is exact in binary floating point, so eight frames add up to one
    // second without drift.
    static constexpr float kFrame = 0.125f;

    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>(kFrame);
        engine::Canvas::SetScreenSize({1920, 1080});
        velmora::UiSounds::Clear();
        // The hook captures this fixture, so it must not outlive it; TearDown clears the sounds
        // for that reason.
        velmora::UiSounds::fadeOutMusic = [this](float seconds) { musicFades.push_back(seconds); };
        engine::SceneManager::RegisterScene("end_screens_under_test", [] {
            engine::Canvas* canvas = velmora::MenuLayouts::BuildSceneInterface();
            velmora::EndScreenLayout::BuildEndScreens(canvas);
            velmora::EndScreenLayout::BuildCampaignVictoryMenu(canvas);
            velmora::EndScreenLayout::BuildCreditsMenu(canvas);
        });
        velmora::GameScenes::InstallServices();
        velmora::GameScenes::RegisterAll();

        game = std::make_unique<velmora::GameSession>();
        game->gameStarted = true;
        velmora::GameMap::MapSettings settings;
        settings.wincondition = std::make_shared<velmora::GatherGoldWincondition>(1000, true);
        game->currentMap = std::make_unique<velmora::GameMap>(2, 2, std::move(settings));
        // The global accessor and the recorder get plain pointers; the fixture's unique_ptr stays
        // the owner and must outlive their use.
        velmora::ActiveSession::Set(game.get());
        saves.game = game.get();
        previousSaves = velmora::ISaveService::Active();
        velmora::ISaveService::SetActive(&saves);

        // A failed assertion in SetUp makes gtest skip the test body but still run TearDown, so
        // TearDown must cope with a half-built fixture.
        ASSERT_TRUE(host->LoadScene("end_screens_under_test"));
        host->Step(1);
        manager = velmora::MenuManager::currentManager();
        ASSERT_NE(manager, nullptr);
        screens = host->FindObject<velmora::EndScreens>();
        defeat = host->FindObject<velmora::DefeatMenu>();
        victory = host->FindObject<velmora::VictoryMenu>();
        ending = host->FindObject<velmora::CampaignVictoryMenu>();
        credits = host->FindObject<velmora::CreditsMenu>();
        ASSERT_TRUE(screens && defeat && victory && ending && credits);
    }
    void TearDown() override {
        velmora::ISaveService::SetActive(previousSaves);
        velmora::ActiveSession::Set(nullptr);
        engine::Time::SetTimeScale(1.0f);
        velmora::UiSounds::Clear();
        host.reset();
        // The main menu made the game's profile; the next test starts without one, nor a main menu.
        velmora::Profile::DestroyInstance();
        engine::SceneManager::UnregisterScene(velmora::MainMenuScene::SCENE_NAME);
        // Set a second time because the host and the profile were torn down after the first call;
        // this makes the earlier service the final value whatever that teardown did.
        velmora::ISaveService::SetActive(previousSaves);
    }

    // Frames until at least this much real time has passed.
    void Seconds(float seconds) { host->Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    bool InMainMenu() const { return velmora::MainMenuScene::instance() != nullptr; }
    bool ReachesMainMenu() {
        // Forty frames of 1/8 s allow five seconds of game frames; the wait ends early once the
        // menu exists.
        return host->StepUntil([this] { return InMainMenu(); }, 40);
    }
    velmora::Wincondition* Goal() const { return game->GetMajorGoal(velmora::Wincondition::GET_RICH); }

    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<velmora::GameSession> game;
    RecordingSaves saves;
    velmora::ISaveService* previousSaves = nullptr;
    std::vector<float> musicFades;
    velmora::MenuManager* manager = nullptr;
    velmora::EndScreens* screens = nullptr;
    velmora::DefeatMenu* defeat = nullptr;
    velmora::VictoryMenu* victory = nullptr;
    velmora::CampaignVictoryMenu* ending = nullptr;
    velmora::CreditsMenu* credits = nullptr;
};

}  // namespace endscreentest
