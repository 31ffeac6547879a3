/*
 * Tests how a game's goal is kept up to date from messages on the observer bus. Connect looks at
 * the session's goal, takes in the starting state, and listens on the channels which that goal or
 * its sub-goals need. From then on a message changes the matching goal's progress, by adding to it
 * or by setting it, depending on the goal. Apply does the same work for a single message without
 * any listener.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ObserverEngine.h"
#include "tests/core/BusRecorder.h"
#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/world/GoalFixtures.h"
#include "world/goals/BuildLighthouseWincondition.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/goals/MultipleConditions.h"
#include "world/goals/ObjectiveProgress.h"
#include "world/goals/RestoreBotanicalCondition.h"
#include "world/goals/SupplyInnsCondition.h"

using namespace velmora;
using velmora::testing::BusRecorder;
using velmora::testing::GoalTestMap;
using velmora::testing::SessionWithGoal;
using Message = ObserverEngine::ObserverMessage;

namespace {

// The progress object is a new member for each test, so no connection made in one test is carried
// into another.
class ObjectiveProgressTest : public scenetest::SceneTest {
protected:
    // The value, if there is one, goes under key 0, which is where the goals look for it. Without
    // a value the message carries the key alone, as the garden message "br" does.
    static void Send(const std::string& channel, const std::string& key, std::optional<int32_t> value = {}) {
        Message message(key);
        if (value) message.Set(0, *value);
        ObserverEngine::instance()->SendGameMessage(channel, message);
    }
    ObjectiveProgress progress;
};

}  // namespace

TEST_F(ObjectiveProgressTest, GoldGoalFollowsThePlayersGoldFromTheStart) {
    BusRecorder state({"GAME_STATE"});
    GoalTestMap* map = nullptr;
    auto session = SessionWithGoal(std::make_unique<GatherGoldWincondition>(1000, true), &map);
    // Written straight into the holder, so no message is sent. The 250 can reach the goal only if
    // Connect reads the gold itself.
    session->resources.gameResources[ResourceHolder::GOLD].resourceValue = 250.0;
    int refreshes = 0;
    progress.onUpdated = [&] { ++refreshes; };

    ASSERT_TRUE(progress.Connect(*session));
    EXPECT_EQ(map->goal->progress, 250);
    session->resources.ChangeMoneyBy(-50);
    EXPECT_EQ(map->goal->progress, 200);
    // The callback was set before Connect, so a refresh made while connecting would be counted
    // here too. Only one is expected up to this point.
    EXPECT_EQ(refreshes, 1);
    session->resources.ChangeMoneyBy(800);
    EXPECT_EQ(map->goal->progress, 1000);
    // 200 and 800 make exactly the 1000 asked for. Reaching the target is enough, and the victory
    // is announced just once.
    EXPECT_EQ(state.KeysWithValue(), (std::vector<std::string>{"GAME_VICTORY=1"}));
}

// The three goals treat values differently: the monster's apples are added up, 30 + 12 = 42, the
// lighthouse takes the last value, 2, and each garden message counts as one.
TEST_F(ObjectiveProgressTest, CampaignSubGoalsAreFedByTheirMessages) {
    GoalTestMap* map = nullptr;
    auto session = SessionWithGoal(std::make_unique<MultipleConditions>(4), &map);
    // The static cast is valid because the session was given a MultipleConditions just above.
    auto& campaign = static_cast<MultipleConditions&>(*map->goal);
    ASSERT_TRUE(progress.Connect(*session));
    auto* bus = ObserverEngine::instance();
    // One listener per channel is wanted. A second one on the same channel would count every apple
    // twice.
    for (const char* channel : {"resources", "monster", "lighthouse", "botanical"})
        EXPECT_EQ(bus->ListenerCount(channel), 1) << channel;

    Send("monster", "apples", 30);
    Send("monster", "apples", 12);
    Send("lighthouse", "buildprogress", 3);
    Send("lighthouse", "buildprogress", 2);  // the lighthouse is set, not added to
    Send("botanical", "br");
    Send("monster", "something_else", 500);  // other keys change nothing

    // The sub-goals are found by their place in the list, so these checks depend on the order in
    // which the campaign creates them.
    EXPECT_EQ(campaign.allConditions[2]->progress, 42);
    EXPECT_EQ(campaign.allConditions[0]->progress, 2);
    EXPECT_EQ(campaign.allConditions[4]->progress, 1);
    EXPECT_EQ(campaign.allConditions[1]->progress, 0);
    // The campaign's own count is not fed by these messages.
    EXPECT_EQ(campaign.progress, 0);
}

// A game with a single goal leaves the other channels alone, so messages there do not reach it at
// all.
TEST_F(ObjectiveProgressTest, OnlyTheChannelsOfTheGamesGoalsAreHeard) {
    GoalTestMap* map = nullptr;
    auto session = SessionWithGoal(std::make_unique<FeedTheMonsterCondition>(350, true), &map);
    ASSERT_TRUE(progress.Connect(*session));
    auto* bus = ObserverEngine::instance();
    EXPECT_EQ(bus->ListenerCount("monster"), 1);
    EXPECT_EQ(bus->ListenerCount("resources"), 0);
    EXPECT_EQ(bus->ListenerCount("lighthouse"), 0);
    Send("monster", "apples", 350);
    EXPECT_EQ(map->goal->progress, 350);
}

// No message is sent in this test. The two trusted inns are counted from the map during Connect,
// which gives 2 of the 3 needed.
TEST_F(ObjectiveProgressTest, InnGoalIsRefreshedOnConnect) {
    GoalTestMap* map = nullptr;
    auto session = SessionWithGoal(std::make_unique<SupplyInnsCondition>(3, true), &map);
    map->AddIsland("A", {"velmora_inn"}, true).innTrust = 4;
    map->AddIsland("B", {"velmora_inn"}, true).innTrust = 4;
    ASSERT_TRUE(progress.Connect(*session));
    EXPECT_EQ(map->goal->progress, 2);
}

// A sandbox has a goal object of type NONE and the other game has no goal at all. Both must be
// refused without a null access and without leaving a listener behind.
TEST_F(ObjectiveProgressTest, SandboxAndGoallessGamesConnectNothing) {
    auto sandbox = SessionWithGoal(std::make_unique<Wincondition>(Wincondition::NONE, 0, true));
    EXPECT_FALSE(progress.Connect(*sandbox));
    auto goalless = SessionWithGoal(nullptr);
    EXPECT_FALSE(progress.Connect(*goalless));
    EXPECT_EQ(ObserverEngine::instance()->ListenerCount("resources"), 0);
}

TEST_F(ObjectiveProgressTest, ApplyWithoutAListenerGivesTheSameProgress) {
    GoalTestMap* map = nullptr;
    auto session = SessionWithGoal(std::make_unique<BuildLighthouseWincondition>(5, true), &map);
    Message step("buildprogress");
    step.Set(0, 4);
    // Called as a static function on a session that was never connected, so the change can come
    // only from this call.
    ObjectiveProgress::Apply(*session, step);
    EXPECT_EQ(map->goal->progress, 4);
    // No garden goal in this game: its message finds nothing to change.
    ObjectiveProgress::Apply(*session, Message("br"));
    EXPECT_EQ(map->goal->progress, 4);
}
