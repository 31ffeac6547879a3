/*
 * Drives MajorGameEvents by posting messages on the ObserverEngine or by raising a goal's
 * progress, then reads the reactions from the screen log, the session's gold and flags, and the
 * campaign's state. StartWith has to come first in a test, since it sets up the session, the map
 * pointer and the component under test. Messages are handled inside the sending call, while the
 * victory menu waits for time that only Frames lets pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ObserverEngine.h"
#include "core/ResourceHolder.h"
#include "engine/platform/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "tests/core/BusRecorder.h"
#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/world/GoalFixtures.h"
#include "world/ActiveSession.h"
#include "world/goals/BuildLighthouseWincondition.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/goals/MajorGameEvents.h"
#include "world/goals/MultipleConditions.h"

using namespace velmora;
using velmora::testing::BusRecorder;
using velmora::testing::GoalTestMap;
using velmora::testing::ScreensLog;
using velmora::testing::SessionWithGoal;
using Achievement = MajorGameEvents::Achievement;

namespace {

class MajorGameEventsTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        velmora::testing::LoadGoalTestTexts();
    }

    // The goal moves into the new session, and map is set to the map that holds it. The component
    // is created first and gets its session and screens afterwards, so nothing should be sent
    // before this returns. A second call replaces the session but leaves the earlier component
    // alone; the caller has to destroy that one first.
    void StartWith(std::unique_ptr<Wincondition> goal) {
        session = SessionWithGoal(std::move(goal), &map);
        events = engine::GameObject::Create("Events")->AddComponent<MajorGameEvents>();
        events->session = session.get();
        events->screens = &screens;
    }

    // The cast is unchecked, so this may be used only after StartWith was given a
    // MultipleConditions.
    MultipleConditions& Campaign() { return static_cast<MultipleConditions&>(*map->goal); }

    static void Send(const std::string& channel, const std::string& key) {
        ObserverEngine::instance()->SendGameMessage(channel, ObserverEngine::ObserverMessage(key));
    }

    // Owns the game under test. The map and events pointers below own nothing and are null until
    // StartWith has run.
    std::unique_ptr<GameSession> session;
    GoalTestMap* map = nullptr;
    MajorGameEvents* events = nullptr;
    ScreensLog screens;
};

}  // namespace

TEST_F(MajorGameEventsTest, ListensOnGameStateAndExperienceFromCreation) {
    StartWith(std::make_unique<GatherGoldWincondition>(100, true));
    auto* bus = ObserverEngine::instance();
    EXPECT_EQ(bus->ListenerCount("GAME_STATE"), 1);
    EXPECT_EQ(bus->ListenerCount("EXP_GAINED"), 1);
    EXPECT_EQ(bus->ListenerCount(""), 1);
}

TEST_F(MajorGameEventsTest, SingleGoalOpensTheVictoryMenuHalfASecondLater) {
    StartWith(std::make_unique<GatherGoldWincondition>(100, true));
    // Reaching the target of 100 reports the achievement at once; only the menu is delayed.
    map->goal->SetProgress(100);
    EXPECT_EQ(screens.log, (std::vector<std::string>{"achievement 1"}));
    // 0.4 seconds in all, just short of the half second.
    Frames(4, 0.1f);
    EXPECT_EQ(screens.log.size(), 1u);
    // A second announcement while the menu is on its way opens nothing more.
    map->goal->SetProgress(150);
    // Now 0.7 seconds after the first announcement. Had the second one restarted the delay, the
    // menu would come only at 0.9 seconds and be missing here.
    Frames(3, 0.1f);
    EXPECT_EQ(screens.log, (std::vector<std::string>{"achievement 1", "achievement 1", "victory menu"}));

    // Showing now: later victories only report the achievement.
    map->goal->SetProgress(200);
    Frames(10, 0.1f);
    EXPECT_EQ(screens.log.back(), "achievement 1");
    // Three earlier entries plus one new achievement; a full second has brought no second menu.
    EXPECT_EQ(screens.log.size(), 4u);
}

TEST_F(MajorGameEventsTest, AchievementsByGoalTypeAndNothingMoreOnceTheMainGoalIsTriggered) {
    StartWith(std::make_unique<GatherGoldWincondition>(100, true));
    // Marks the main goal as already done, so none of the victories sent below may open the menu.
    map->goal->triggered = true;
    for (int32_t type : {0, 1, 2, 3, 4, 7, 8}) {
        ObserverEngine::ObserverMessage message("GAME_VICTORY");
        // Slot 0 of a GAME_VICTORY message carries the type of the goal that was reached.
        message.Set(0, type);
        ObserverEngine::instance()->SendGameMessage("GAME_STATE", message);
    }
    Frames(10, 0.1f);
    // Seven types were sent and four achievements came back, so three of the types bring none.
    EXPECT_EQ(screens.log, (std::vector<std::string>{"achievement 1", "achievement 0", "achievement 10", "achievement 9"}));
}

TEST_F(MajorGameEventsTest, CampaignSubGoalsCompleteInTurnAndTheNextRevealedOneIsSelected) {
    StartWith(std::make_unique<MultipleConditions>(4));
    BusRecorder objectives({"objectives"});
    engine::LogCapture logs;
    MultipleConditions& campaign = Campaign();
    Wincondition& gold = *campaign.allConditions[3];

    // Only the gold goal is revealed: completing it leaves the selection where it is.
    gold.SetProgress(15000);
    EXPECT_TRUE(gold.triggered);
    EXPECT_EQ(campaign.progress, 1);
    EXPECT_EQ(campaign.currentlySelectedConditionIndex, 3);
    // The selection did not move, so no refresh was posted for the objectives display.
    EXPECT_TRUE(objectives.entries.empty());
    EXPECT_EQ(screens.log, (std::vector<std::string>{"achievement 1", "good done: Riches", "sound"}));
    EXPECT_EQ(logs.Count("Marking condition GET_RICH as done"), 1);
    // Acknowledged: further gold changes announce nothing.
    EXPECT_FALSE(gold.SetProgress(20000));

    // The story reveals the lighthouse and the inns; the first of them in list order is next.
    campaign.allConditions[1]->revealed = true;
    campaign.allConditions[0]->revealed = true;
    Wincondition& lighthouse = *campaign.allConditions[0];
    lighthouse.SetProgress(5);
    EXPECT_TRUE(lighthouse.triggered);
    EXPECT_EQ(campaign.progress, 2);
    // Index 0 and index 3 are done and index 2 is still hidden, which leaves index 1.
    EXPECT_EQ(campaign.currentlySelectedConditionIndex, 1);
    EXPECT_EQ(objectives.Keys(), (std::vector<std::string>{"objrefresh"}));
    EXPECT_TRUE(session->hasFlag("LR"));

    // The lighthouse flag is added once however often the goal is announced.
    lighthouse.triggered = false;
    lighthouse.SetProgress(5);
    EXPECT_EQ(std::count(session->flagList.begin(), session->flagList.end(), "LR"), 1);
}

TEST_F(MajorGameEventsTest, CampaignReachingItsCountOpensNothingUntilTheStoryIsOver) {
    StartWith(std::make_unique<MultipleConditions>(4));
    // Has to be created after StartWith, because the order checked below is that of a listener
    // registered behind the referee.
    BusRecorder state({"GAME_STATE"});
    MultipleConditions& campaign = Campaign();
    for (auto& sub : campaign.allConditions) sub->revealed = true;
    // Set by hand, so one more sub-goal reaches the target of 4 although none of the others is
    // triggered. That is also why index 0 is the next one selected.
    campaign.progress = 3;

    // The fourth sub-goal: the campaign's own victory is posted and delivered inside the handling
    // of the sub-goal's, so a listener behind the referee hears the campaign's first.
    campaign.allConditions[2]->SetProgress(800);
    EXPECT_EQ(state.KeysWithValue(), (std::vector<std::string>{"GAME_VICTORY=8", "GAME_VICTORY=3"}));
    EXPECT_EQ(campaign.progress, 4);
    EXPECT_EQ(campaign.currentlySelectedConditionIndex, 0);
    Frames(10, 0.1f);
    EXPECT_EQ(std::count(screens.log.begin(), screens.log.end(), "victory menu"), 0);

    // A finished story ("CO") opens the victory menu for the campaign.
    session->AddFlag("CO");
    // The progress was 4 already: announcing the victory depends on reaching the target, not on
    // the value changing.
    campaign.SetProgress(4);
    Frames(10, 0.1f);
    EXPECT_EQ(std::count(screens.log.begin(), screens.log.end(), "victory menu"), 1);
}

TEST_F(MajorGameEventsTest, DefeatWithAndWithoutBankBailOut) {
    struct Case {
        int32_t gold;
        std::optional<double> bank;  // none: no bank on the map
        std::vector<std::string> shown;
        int32_t goldAfter;
        double bankAfter;
    };
    // In the rows with a bail-out the gold rises by four times the debt, but at least 500, and the
    // bank loses twice that sum. For -300 the player gains 1200 and ends at 900, while the bank
    // goes from 2000 to -400. The number after "bailed out" is how far the bank is then below
    // zero, here 400. A debt of 124 would give 496 and is lifted to 500; 125 gives exactly 500. A
    // bank already below zero, or none, means game over.
    const std::vector<Case> cases = {
        {-100, 2000.0, {"defeat object", "achievement 8", "bailed out 0"}, 400, 1000.0},
        {-300, 2000.0, {"defeat object", "achievement 8", "bailed out 400"}, 900, -400.0},
        {-124, 0.0, {"defeat object", "achievement 8", "bailed out 1000"}, 376, -1000.0},
        {-125, 1000.0, {"defeat object", "achievement 8", "bailed out 0"}, 375, 0.0},
        {-50, -1.0, {"defeat object", "game over 0"}, -50, -1.0},
        {-50, std::nullopt, {"defeat object", "game over 0"}, -50, 0.0},
    };
    for (const auto& c : cases) {
        // The log belongs to the fixture, so entries of the previous row would still be in it.
        screens.log.clear();
        StartWith(std::make_unique<GatherGoldWincondition>(100000, true));
        // Added first so that the bank, where there is one, is the island at index 1 read below.
        map->AddIsland("Capital", {"velmora_tradepost"});
        if (c.bank) map->AddIsland("Bank", {"velmora_bank"}).bankInvestment = *c.bank;
        session->resources.ChangeMoneyBy(c.gold);
        Send("GAME_STATE", "GAME_DEFEAT");
        EXPECT_EQ(screens.log, c.shown) << c.gold;
        EXPECT_EQ(session->resources.GetValue(ResourceHolder::GOLD), c.goldAfter) << c.gold;
        if (c.bank) {
            EXPECT_DOUBLE_EQ(*map->islands[1].bankInvestment, c.bankAfter) << c.gold;
        }
        // The old component has to be gone before the next row, or two referees would answer the
        // same defeat.
        engine::Object::Destroy(events->GetGameObject());
        Frame();
    }
}

TEST_F(MajorGameEventsTest, DefeatAtTheBottomOfTheGoldRangeDoesNotOverflowTheBail) {
    StartWith(std::make_unique<GatherGoldWincondition>(100000, true));
    map->AddIsland("Bank", {"velmora_bank"}).bankInvestment = 1.0e12;
    // Beyond what a 32-bit integer holds, and four times this debt, 12 billion, even more so.
    session->resources.gameResources[ResourceHolder::GOLD].resourceValue = -3.0e9;
    Send("GAME_STATE", "GAME_DEFEAT");
    // Asks for a gain of more than 2 billion, up from -3 billion to above -1 billion. A sum that
    // wrapped round to a negative value would fail here.
    EXPECT_GT(session->resources.GetValue(ResourceHolder::GOLD), -3e9 + 2.0e9);
    EXPECT_LT(*map->islands[0].bankInvestment, 1.0e12);
}

TEST_F(MajorGameEventsTest, LevelUpShowsAPlainNotice) {
    StartWith(std::make_unique<GatherGoldWincondition>(100, true));
    ObserverEngine::ObserverMessage gained("EXP_GAINED");
    // True in slot 0 marks a level gained. The message with false is sent first and must leave no
    // notice.
    gained.Set(0, true);
    ObserverEngine::ObserverMessage progress("EXP_GAINED");
    progress.Set(0, false);
    ObserverEngine::instance()->SendGameMessage("EXP_GAINED", progress);
    ObserverEngine::instance()->SendGameMessage("EXP_GAINED", gained);
    EXPECT_EQ(screens.log, (std::vector<std::string>{"notice stronger"}));
}

TEST_F(MajorGameEventsTest, WithoutASessionOfItsOwnItRefereesTheActiveGame) {
    StartWith(std::make_unique<GatherGoldWincondition>(100000, true));
    // With no session of its own, the component has to fall back on the one set in ActiveSession.
    events->session = nullptr;
    map->AddIsland("Bank", {"velmora_bank"}).bankInvestment = 5000.0;
    session->resources.ChangeMoneyBy(-100);
    ActiveSession::Set(session.get());
    Send("GAME_STATE", "GAME_DEFEAT");
    // This setting is global and would otherwise still point at the session after the fixture has
    // freed it.
    ActiveSession::Set(nullptr);
    // A debt of 100 brings the minimum of 500. The bank pays 1000 of its 5000 and stays above
    // zero, hence "bailed out 0".
    EXPECT_EQ(session->resources.GetValue(ResourceHolder::GOLD), 400);
    EXPECT_EQ(screens.log.back(), "bailed out 0");
}
