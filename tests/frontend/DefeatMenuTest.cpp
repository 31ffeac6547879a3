/*
 * Exercises the defeat screen in its two forms: a final defeat, which empties the slot, saves and
 * returns to the main menu, and a bail-out by the bank, after which the game goes on. Most tests
 * open it through the screens object and press its button with BackToMenu, while the last ones let
 * a MajorGameEvents referee decide which form to show. Saves and music fades are recorded by the
 * fixture, so a test can tell what happened and how often. One test puts a real Profile in the
 * recorder's place and reads the written file back.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Profile.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "core/ResourceHolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/core/SessionFixtures.h"
#include "tests/frontend/EndScreenFixture.h"
#include "tests/world/GoalFixtures.h"
#include "ui/Fader.h"
#include "ui/LoadingIndicator.h"
#include "world/goals/MajorGameEvents.h"

namespace {

using endscreentest::EndScreenTest;
using velmora::TranslationHandler;

class DefeatMenuTest : public EndScreenTest {
protected:
    std::string Message() const { return defeat->defeatMessage->Text(); }
    bool Showing() const { return defeat->GetGameObject()->IsActiveInHierarchy(); }
};

TEST_F(DefeatMenuTest, TheMessageSaysWhetherTheGameIsOverOrWhatTheBankIsStillOwed) {
    const std::string covered = TranslationHandler::Translate("defeat_message_bank_loan_ok");
    struct Case {
        bool gameOver;
        int32_t bail;
        std::string expected;
    };
    // The amount matters only when the game goes on: 900 with a final defeat still gives the plain
    // message. Zero and a negative amount both mean that nothing is owed.
    const Case cases[] = {
        {true, 0, TranslationHandler::Translate("defeat_message")},
        {true, 900, TranslationHandler::Translate("defeat_message")},  // a final defeat names no debt
        {false, 0, covered},
        {false, -40, covered},
    };
    for (const Case& c : cases) {
        defeat->Show(c.gameOver, c.bail);
        EXPECT_EQ(Message(), c.expected) << c.gameOver << " " << c.bail;
        EXPECT_EQ(defeat->isGameOver, c.gameOver);
    }
    // A positive amount selects the message with a placeholder. The checks below look for the
    // number in its place and for a colour tag, so they hold in whatever wording the text has.
    defeat->Show(false, 2345);
    EXPECT_NE(Message().find("2345"), std::string::npos) << Message();
    EXPECT_EQ(Message().find("{0}"), std::string::npos);
    EXPECT_NE(Message().find("<color=#"), std::string::npos) << "the debt stands out in colour";
    EXPECT_NE(Message(), covered);
}

TEST_F(DefeatMenuTest, AfterABailOutTheButtonOnlyClosesTheScreenAndTheGameGoesOn) {
    screens->ShowDefeatObject();
    screens->ShowDefeat(false, 0);
    Seconds(0.5f);
    EXPECT_TRUE(manager->hasMenuOpen());
    EXPECT_EQ(defeat->backButtonText->Text(), TranslationHandler::Translate("defeat_button_sail_on"));
    defeat->BackToMenu();
    // The repeated press must not start a second close or a return to the menu; the checks below
    // find the game still started and nothing saved.
    defeat->BackToMenu();  // a second press while it slides out
    Seconds(1.5f);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(manager->hasMenuOpen());
    EXPECT_TRUE(saves.records.empty());
    EXPECT_TRUE(game->gameStarted);
    EXPECT_TRUE(musicFades.empty());
    EXPECT_FALSE(InMainMenu());

    // The next defeat opens it again.
    screens->ShowDefeatObject();
    screens->ShowDefeat(true, 0);
    Seconds(0.5f);
    EXPECT_TRUE(Showing());
    EXPECT_TRUE(defeat->isGameOver);
}

TEST_F(DefeatMenuTest, GameOverEmptiesTheSlotAndSavesOnceBehindTheFadeEvenWhilePaused) {
    // With the time scale at zero the slide, the fade and the return can finish only if they run
    // on real time.
    engine::Time::SetTimeScale(0.0f);
    screens->ShowDefeatObject();
    screens->ShowDefeat(true, 0);
    Seconds(0.5f);
    defeat->BackToMenu();
    defeat->BackToMenu();
    Seconds(0.5f);
    EXPECT_TRUE(saves.records.empty()) << "nothing is saved before the screen is black";
    EXPECT_TRUE(game->gameStarted);
    ASSERT_TRUE(ReachesMainMenu());
    // BackToMenu was called twice, yet a single save may be recorded.
    ASSERT_EQ(saves.records.size(), 1u);
    EXPECT_TRUE(saves.records[0].forced);
    // The record keeps the slot's state at the moment of saving, so this proves the order: the
    // slot is emptied first and saved second. The other way round, the lost game would still be in
    // the save.
    EXPECT_FALSE(saves.records[0].slotStarted) << "the save already holds the emptied slot";
    EXPECT_FALSE(game->gameStarted);
    ASSERT_EQ(musicFades.size(), 1u);
    EXPECT_FLOAT_EQ(musicFades[0], 0.5f);
}

TEST_F(DefeatMenuTest, AfterAGameOverTheSavedProfileHoldsTheSlotAsEmptyAndTheOthersAsTheyWere) {
    velmora::testing::ScopedTestWorld world;
    velmora::ResourceLoader catalogue({{"res_wood", "wood", 100, 1, ""}});
    // Any file from an earlier run is removed, so what is read back below was written by this
    // test.
    engine::Files::Remove(velmora::Profile::SAVE_FILE);
    velmora::Profile profile;
    // The real profile takes over from the fixture's recorder. It is local to this test, so the
    // recorder is made active again at the end.
    velmora::ISaveService::SetActive(&profile);
    velmora::ActiveSession::Set(nullptr);
    int saving = 0;
    // The static callback captures a local counter by reference and is therefore reset once the
    // main menu is reached.
    velmora::Profile::showSavingIndicator = [&saving](const std::string&, float) { ++saving; };
    // Slots 0 and 2 hold started games and slot 2 is the active one. After the defeat slot 0 must
    // still be started, slot 1 empty as before, and slot 2 emptied.
    profile.sessions[0]->gameStarted = true;
    profile.SetSession(2);
    profile.activeSession->gameStarted = true;

    screens->ShowDefeatObject();
    screens->ShowDefeat(true, 0);
    Seconds(0.5f);
    defeat->BackToMenu();
    ASSERT_TRUE(ReachesMainMenu());
    velmora::Profile::showSavingIndicator = nullptr;
    EXPECT_EQ(saving, 1);

    // Reading before the worker is done could find no file or an unfinished one.
    velmora::Profile::FinishSaving();  // the save is written on its worker
    const auto file = engine::Files::ReadAll(velmora::Profile::SAVE_FILE);
    ASSERT_TRUE(file.has_value());
    const velmora::Profile::ReadResult read = velmora::Profile::ReadSaveBytes(*file);
    ASSERT_TRUE(read.contents.has_value()) << read.error;
    EXPECT_TRUE(read.contents->sessions[0]->gameStarted);
    EXPECT_FALSE(read.contents->sessions[1]->gameStarted);
    EXPECT_FALSE(read.contents->sessions[2]->gameStarted) << "the lost game's slot reads as empty";
    velmora::ISaveService::SetActive(&saves);
}

TEST_F(DefeatMenuTest, TheRefereesDefeatWithoutABankEndsTheGameOnThisScreen) {
    auto* referee = engine::GameObject::Create("Referee")->AddComponent<velmora::MajorGameEvents>();
    referee->session = game.get();
    referee->screens = screens;
    // The message is handed straight to the referee, which then opens the screen itself;
    // ShowDefeatObject and ShowDefeat are not called by the test.
    referee->Receive(velmora::ObserverEngine::ObserverMessage(velmora::MajorGameEvents::GAME_DEFEAT_MESSAGE));
    Seconds(0.5f);
    EXPECT_TRUE(Showing());
    EXPECT_TRUE(defeat->isGameOver);
    EXPECT_EQ(Message(), TranslationHandler::Translate("defeat_message"));
    EXPECT_EQ(defeat->defeatTitle->Text(), TranslationHandler::Translate("defeat_title_game_over"));
}

TEST_F(DefeatMenuTest, TheRefereesBailOutShowsWhatTheBankIsStillOwedAndTheGameGoesOn) {
    struct Case {
        double savings;
        std::string owed;  // empty: fully covered
    };
    // 300 gold short: the bank pays 1200 and takes twice that from the savings.
    const Case cases[] = {{5000.0, ""}, {1000.0, "1400"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savings);
        velmora::testing::GoalTestMap* map = nullptr;
        auto bankrupt = velmora::testing::SessionWithGoal(std::make_unique<velmora::GatherGoldWincondition>(1000, true), &map);
        // The island with the bank building holds the savings, which is what makes a bail-out
        // possible here, unlike in the test above.
        map->AddIsland("Bank isle", {"velmora_bank"}).bankInvestment = c.savings;
        bankrupt->resources.gameResources[velmora::ResourceHolder::GOLD].resourceValue = -300.0;
        bankrupt->gameStarted = true;
        // A fresh capture in each pass keeps the achievement count at 1 per bail-out instead of
        // adding up over the cases.
        engine::LogCapture log;

        auto* referee = engine::GameObject::Create("Referee")->AddComponent<velmora::MajorGameEvents>();
        referee->session = bankrupt.get();
        referee->screens = screens;
        referee->Receive(velmora::ObserverEngine::ObserverMessage(velmora::MajorGameEvents::GAME_DEFEAT_MESSAGE));
        Seconds(0.5f);
        EXPECT_TRUE(Showing());
        EXPECT_FALSE(defeat->isGameOver);
        EXPECT_EQ(defeat->defeatTitle->Text(), TranslationHandler::Translate("defeat_title_bail_out"));
        if (c.owed.empty()) {
            EXPECT_EQ(Message(), TranslationHandler::Translate("defeat_message_bank_loan_ok"));
        } else {
            EXPECT_NE(Message().find(c.owed), std::string::npos) << Message();
        }
        // No store service on the desktop: the report is only logged.
        EXPECT_EQ(log.Count("AchievementWrapper.Complete - GPGS, no code for achievement : TOO_BIG_TO_FAIL"), 1)
            << "the bail-out reports its achievement";

        defeat->BackToMenu();
        Seconds(0.5f);
        EXPECT_FALSE(Showing());
        EXPECT_TRUE(bankrupt->gameStarted);
        EXPECT_TRUE(saves.records.empty());
        // The referee points to this pass's session, which ends with the loop body, so it is
        // destroyed here and the next pass makes its own.
        engine::Object::Destroy(referee->GetGameObject());
    }
}

}  // namespace
