/*
 * Builds the whole HUD on a live session and checks that its displays follow game state. Tests
 * change the session directly, through its own methods, or by sending messages on ObserverEngine
 * channels, then read back texts, fill amounts and scales. The session must be active before the
 * HUD is built and stay so until it is torn down. Derived fixtures swap the goal by overriding
 * MakeGoal, and the week clock is checked as a plain function with no scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ExpGainer.h"
#include "core/GameSession.h"
#include "core/ShipData.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/world/GoalFixtures.h"
#include "ui/hud/FuelInfoDisplay.h"
#include "ui/hud/ObjectiveInfoDisplay.h"
#include "ui/hud/ResourceInfoDisplay.h"
#include "ui/hud/UnspentSkillpointDisplay.h"
#include "ui/hud/UnusedCaravanDisplay.h"
#include "ui/hud/WeekClockIndicator.h"
#include "ui/layout/HudLayout.h"
#include "world/ActiveSession.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/goals/Wincondition.h"

using namespace velmora;
using Message = ObserverEngine::ObserverMessage;

namespace {

// The HUD built on a session whose goal each test picks (gold by default).
class HudDisplaysTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        velmora::testing::LoadGoalTestTexts();
        // MakeGoal is virtual and is called here, not in a constructor, so the override of a
        // derived fixture is the one that runs.
        session = velmora::testing::SessionWithGoal(MakeGoal(), &map);
        // With the tutorial unfinished the objective display would show the tutorial step instead
        // of the goal.
        session->tutorialStep = GameSession::TUTORIAL_OVER_COMPLETELY;
        session->resources.gameResources[ResourceHolder::GOLD].resourceValue = 300.0;
        session->ships.push_back(
            std::make_unique<ShipData>(ShipData::SHIP_TYPE::SMOL, 6, 2, 4, 10, 22, 5.f, 10.f, 1.0f, 3, 1200, 30.0f));
        // Set before the base SetUp, because the displays built there start from the active
        // session's values.
        ActiveSession::Set(session.get());
        hudtest::HudTest::SetUp();
    }
    void TearDown() override {
        // The reverse of SetUp: the HUD goes first while its session is still active, then the
        // global pointer is cleared before the fixture frees the session.
        hudtest::HudTest::TearDown();
        ActiveSession::Set(nullptr);
    }
    void BuildScene() override { hud = HudLayout::Build(canvas->GetGameObject()); }
    virtual std::unique_ptr<Wincondition> MakeGoal() { return std::make_unique<GatherGoldWincondition>(1000, true); }

    ShipData& Ship() { return *session->getPlayerShip(); }
    static void Send(const std::string& channel, Message message) {
        ObserverEngine::instance()->SendGameMessage(channel, message);
    }

    std::unique_ptr<GameSession> session;
    // Filled in by SessionWithGoal through its address; the fixture does not own or delete it.
    velmora::testing::GoalTestMap* map = nullptr;
    HudLayout::Parts hud;
};

class SandboxHudTest : public HudDisplaysTest {
protected:
    std::unique_ptr<Wincondition> MakeGoal() override {
        return std::make_unique<Wincondition>(Wincondition::NONE, 0, true);
    }
};

class FishGoalHudTest : public HudDisplaysTest {
protected:
    std::unique_ptr<Wincondition> MakeGoal() override { return std::make_unique<FeedTheMonsterCondition>(20, true); }
};

}  // namespace

TEST_F(HudDisplaysTest, CurrencyCountersCountToTheNewTotalOfTheirOwnCurrencyOnly) {
    EXPECT_EQ(hud.gold->displayText->Text(), "300");
    EXPECT_EQ(hud.tickets->displayText->Text(), "0");

    session->resources.ChangeResourceBy(ResourceHolder::GUILD_TICKET, 4);
    session->resources.ChangeMoneyBy(-120);
    // The target changes at once, 300 - 120 = 180, while the text is still counting. Two frames
    // later it must lie strictly between both values, which rules out a jump.
    EXPECT_EQ(hud.gold->TargetValue(), 180);
    EXPECT_EQ(hud.tickets->TargetValue(), 4);
    host->Step(2);
    const int midway = std::stoi(hud.gold->displayText->Text());
    EXPECT_LT(midway, 300);
    EXPECT_GT(midway, 180);
    host->StepSeconds(0.5f);
    EXPECT_EQ(hud.gold->displayText->Text(), "180");
    EXPECT_EQ(hud.tickets->displayText->Text(), "4");
}

TEST_F(HudDisplaysTest, FuelNumberFollowsAtOnceWhileTheGaugeRisesOnlyAfterAPause) {
    engine::Image* gauge = hud.fuel->fillImage;
    EXPECT_EQ(hud.fuel->displayText->Text(), "5");
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.5f);

    Ship().AddFuel(3.f, false);
    EXPECT_EQ(hud.fuel->displayText->Text(), "8");
    host->StepSeconds(0.9375f);
    // The text already reads 8, but the gauge holds 5 / 10 for almost a second. By about 1.56 s in
    // total it has reached 8 / 10.
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.5f);
    host->StepSeconds(0.625f);
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.8f);

    Ship().RemoveFuel(4.f);
    // A drop skips the pause: 8 - 4 = 4 shows as 0.4 with no frame stepped.
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.4f);
    EXPECT_EQ(hud.fuel->displayText->Text(), "4");

    // Passing true makes a rise show at once as well: 4 + 5 = 9 gives 0.9.
    Ship().AddFuel(5.f, true);
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.9f);
}

TEST_F(HudDisplaysTest, AFuelDropCancelsARiseStillWaitingToShow) {
    Ship().AddFuel(4.f, false);
    Ship().RemoveFuel(6.f);
    // Fuel goes 5, 9, 3. Two seconds is longer than a delayed rise takes, so one that was not
    // cancelled would have pulled the gauge up to 0.9 by now.
    host->StepSeconds(2.f);
    EXPECT_FLOAT_EQ(hud.fuel->fillImage->FillAmount(), 0.3f);
}

TEST_F(HudDisplaysTest, WeekPictureFollowsTheNewWeek) {
    Message week(InGameTimer::NEW_WEEK_MESSAGE);
    // The week number travels in the message itself; no timer is advanced, and week 6 is expected
    // to pick the picture at index 2.
    week.Set(InGameTimer::TIME_VALUE_KEY, int32_t{6});
    Send(InGameTimer::TIMER_CHANNEL, week);
    EXPECT_EQ(hud.fuel->weekImage->GetSprite(), hud.fuel->weekImages[2]);
}

TEST_F(HudDisplaysTest, SkillMarkerShowsSparePointsAndVanishesWithTheLast) {
    // The marker is hidden by scaling it to zero, so visibility is read from the scale and not
    // from the active flag.
    auto scaleOf = [&] { return hud.skillPoints->GetTransform()->LocalScale().x; };
    EXPECT_EQ(scaleOf(), 0.f);
    session->captain.captainExp.level = 2;
    Message levelUp(ExpGainer::EXP_GAINED_MESSAGE_KEY);
    levelUp.Set(ExpGainer::HAD_LEVEL_UP_KEY, true);
    Send(ExpGainer::EXP_CHANNEL, levelUp);
    EXPECT_EQ(scaleOf(), 1.f);
    EXPECT_EQ(hud.skillPoints->displayText->Text(), std::to_string(session->captain.GetSparePoints()));

    // A level equal to the total of learned skill levels leaves no point to spend. The field is
    // written directly, so the message below is what prompts the marker to refresh.
    session->captain.captainExp.level = session->captain.gameSkills.totalSkillLevel();
    Send(ExpGainer::EXP_CHANNEL, Message(ExpGainer::SKILL_LEARNED_MESSAGE_KEY));
    EXPECT_EQ(scaleOf(), 0.f);
}

TEST_F(HudDisplaysTest, CaravanBadgeShowsTheSpareCaravansTheSeaMapReports) {
    engine::LogCapture log;
    auto report = [&](int32_t n) {
        Message m(ShipData::CARAVAN_AMOUNT_CHANGE);
        m.Set(ShipData::CARAVAN_AMOUNT_KEY, n);
        Send(ShipData::CARAVAN_CHANNEL, m);
    };
    report(2);
    EXPECT_EQ(hud.caravans->GetTransform()->LocalScale().x, 1.f);
    EXPECT_EQ(hud.caravans->displayText->Text(), "2");
    EXPECT_TRUE(log.Contains("Spare caravan amount updated: 2"));
    // Zero is a valid report and hides the badge instead of showing a 0.
    report(0);
    EXPECT_EQ(hud.caravans->GetTransform()->LocalScale().x, 0.f);
}

TEST_F(HudDisplaysTest, ObjectiveShowsGoldProgressAndRedrawsWhenGoldChanges) {
    EXPECT_TRUE(hud.objective->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(hud.objective->displayText->Text(), "gold 300/1000");
    // No message is sent by hand here: the money change alone must update the goal, 300 + 200 =
    // 500, and redraw the text.
    session->resources.ChangeMoneyBy(200);
    EXPECT_EQ(map->goal->progress, 500);
    EXPECT_EQ(hud.objective->displayText->Text(), "gold 500/1000");
}

TEST_F(HudDisplaysTest, ObjectiveShowsTheTutorialStepUntilTheTutorialIsOver) {
    session->tutorialStep = GameSession::FUEL_THE_SHIP;
    Send(ObjectiveInfoDisplay::OBJECTIVE_CHANNEL, Message(ObjectiveInfoDisplay::REFRESH_MSG));
    EXPECT_EQ(hud.objective->displayText->Text(), TranslationHandler::Translate(session->GetTutorialStepName()));
}

TEST_F(FishGoalHudTest, FedApplesCountOnceWithTheDisplayOnScreen) {
    Message apples("apples");
    apples.Set(0, int32_t{5});
    Send(FeedTheMonsterCondition::FEED_CHANNEL, apples);
    // Five apples must add exactly 5; if the display's presence caused the message to be counted a
    // second time, progress would read 10.
    EXPECT_EQ(map->goal->progress, 5);
}

TEST_F(SandboxHudTest, ObjectiveOfASandboxGameStaysHiddenAndListensToNothing) {
    EXPECT_FALSE(hud.objective->GetGameObject()->IsActiveSelf());
    // Being hidden is not enough: without a goal the display must not subscribe at all, so the
    // channel has no listeners.
    EXPECT_EQ(ObserverEngine::instance()->ListenerCount(ObjectiveInfoDisplay::OBJECTIVE_CHANNEL), 0);
}

TEST(WeekClock, HandTurnsClockwiseFromTheTopOncePerWeek) {
    struct Case {
        float p;
        engine::Vector2 at;
    };
    // The hand moves on a circle of radius 48 with y pointing up. At an eighth of a week both
    // coordinates are 48 * sin 45° = 33.94, expected as 34, so positions are rounded to whole
    // units.
    const Case cases[] = {{0.f, {0, 48}}, {0.25f, {48, 0}}, {0.5f, {0, -48}}, {0.75f, {-48, 0}}, {0.125f, {34, 34}}};
    for (const Case& c : cases) EXPECT_EQ(WeekClockIndicator::HandPosition(c.p), c.at) << c.p;
}
