// A game saved while the octopus holds the ship continues in the encounter from the main menu's
// save slots, and replays it from the docking: the real profile and save file, the real scenes.
#include <gtest/gtest.h>

#include <string>

#include "core/GameSession.h"
#include "core/Profile.h"
#include "core/ResourceHolder.h"
#include "core/TranslationHandler.h"
#include "encounter/EventScene.h"
#include "encounter/OctoBattle.h"
#include "engine/ui/Label.h"
#include "frontend/GameStarter.h"
#include "frontend/MainMenuScene.h"
#include "frontend/SessionChoiceMenu.h"
#include "tests/encounter/EncounterSceneFixture.h"
#include "tests/frontend/FrontEndFixture.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/IntroDialogMenu.h"
#include "world/goals/GatherGoldWincondition.h"

namespace {

using velmora::EventScene;
using velmora::GameSession;
using velmora::GameStarter;
using velmora::Profile;

class EncounterContinueTest : public frontendtest::FrontEndTest {
protected:
    bool Click(const std::string& path) {
        engine::UiDriver ui(*host);
        return ui.Click(path);
    }
    velmora::IntroDialogMenu* Box() const { return EventScene::instance ? EventScene::instance->tutorialIntroMenu : nullptr; }
    bool DialogTyped() const {
        velmora::IntroDialogMenu* dialog = Box();
        return dialog && dialog->GetGameObject()->IsActiveSelf() && dialog->TextComplete();
    }
    std::string DialogText() {
        EXPECT_TRUE(Within(4.0f, [this] {
            if (velmora::IntroDialogMenu* dialog = Box()) dialog->SpeedUp();
            return DialogTyped();
        }));
        return Box() && Box()->message ? encountertest::Typed(Box()->message->Text()) : "";
    }
};

TEST_F(EncounterContinueTest, AGameSavedInTheEncounterContinuesThereFromTheSlots) {
    Profile* profile = GameProfile();
    profile->startedFirstGame = true;
    velmora::GatherGoldWincondition gold;
    ASSERT_NE(GameStarter::StartGoalGame(*profile, 1, gold, 0, false), nullptr);
    GameSession* game = profile->sessions[1].get();
    ASSERT_EQ(profile->activeSession, game);
    game->resources.ChangeMoneyBy(400 - game->resources.GetValue(velmora::ResourceHolder::GOLD));

    // Carried off: the encounter opens, the octopus speaks, and the game is saved right then.
    ASSERT_TRUE(host->LoadScene(EventScene::SCENE_NAME));
    EXPECT_EQ(DialogText(), velmora::TranslationHandler::Translate("octopus_intro_firstmeet"));
    EXPECT_EQ(game->currentScreen, GameSession::EVENT);
    profile->Save(true);
    Profile::FinishSaving();

    // A new run of the program reads the file and continues slot 1.
    engine::SceneManager::UnloadAll();
    Profile::DestroyInstance();
    OpenMainMenu();
    ASSERT_TRUE(Click("Canvas/MainMenu/Panel/Play"));
    ASSERT_TRUE(Within(2.0f, [this] {
        velmora::SessionChoiceMenu* slots = Menu() ? Menu()->sessionChoice.Get() : nullptr;
        return slots && slots->profileSelectionMenu && slots->profileSelectionMenu->IsInteractable();
    }));
    ASSERT_TRUE(Click("Canvas/SessionChoiceMenu/Panel/Slot1"));
    ASSERT_TRUE(Within(1.0f, [this] { return DialogShowing() && Dialog()->IsAvailable(); }));
    ASSERT_TRUE(Click("Canvas/ModalMenu/Dialog/Yes"));
    ASSERT_TRUE(ReachesGameScene(GameStarter::EVENT_SCENE));

    // The encounter from the start: the same game, the octopus met, so one box and then the battle.
    GameSession* continued = GameProfile()->activeSession;
    ASSERT_EQ(continued, GameProfile()->sessions[1].get());
    EXPECT_EQ(continued->resources.GetValue(velmora::ResourceHolder::GOLD), 400);
    EXPECT_TRUE(continued->hasFlag(EventScene::MET_FLAG));
    ASSERT_NE(EventScene::instance, nullptr);
    EXPECT_EQ(DialogText(), velmora::TranslationHandler::Translate("octopus_intro_next"));
    EXPECT_FALSE(EventScene::instance->octoBattle->GetGameObject()->IsActiveSelf()) << "the battle starts over";
}

}  // namespace
