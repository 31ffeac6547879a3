/*
 * Checks how victory goals count progress, announce completion, describe themselves and point to
 * islands. Progress enters through SetProgress or AddToProgress, or is recounted from the map by
 * RefreshProgress, and reaching the target posts GAME_VICTORY with the goal's type on the
 * GAME_STATE channel. The flag triggered marks a goal as acknowledged, which stops further
 * counting and switches its text to the finished form. Texts and island lookups need a session
 * whose map owns the goal, which SessionWithGoal supplies. A campaign holds sub-goals and passes
 * questions about text and target island to the selected one.
 */
#include <gtest/gtest.h>

#include <functional>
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
#include "world/goals/RestoreBotanicalCondition.h"
#include "world/goals/SupplyInnsCondition.h"

using namespace velmora;
using velmora::testing::BusRecorder;
using velmora::testing::GoalTestMap;
using velmora::testing::SessionWithGoal;
using velmora::testing::MapOf;

namespace {

// Loads the texts that the literal strings in the checks rest on, after the scene base has been
// set up. A test that compares goal texts has to use this fixture.
class WinconditionTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        velmora::testing::LoadGoalTestTexts();
    }
};

}  // namespace

TEST_F(WinconditionTest, ReachingTheTargetPostsVictoryWithTheTypeEveryTimeUntilTriggered) {
    BusRecorder bus({"GAME_STATE"});
    GatherGoldWincondition gold(10000, true);

    EXPECT_FALSE(gold.SetProgress(9999));
    EXPECT_TRUE(bus.entries.empty());

    EXPECT_TRUE(gold.SetProgress(10000));
    // The recorder joins key and value, so this checks that the message carries 1, the type of the
    // gold goal.
    EXPECT_EQ(bus.KeysWithValue(), (std::vector<std::string>{"GAME_VICTORY=1"}));

    // Dropping below again posts nothing and the progress follows.
    EXPECT_FALSE(gold.SetProgress(9000));
    EXPECT_EQ(gold.progress, 9000);
    EXPECT_EQ(bus.entries.size(), 1u);

    // Until somebody acknowledges it, every update at the target announces it again.
    EXPECT_TRUE(gold.SetProgress(12000));
    EXPECT_EQ(bus.Count("GAME_VICTORY"), 2);

    // The goal does not set this flag itself, as the repeated message above shows; whoever handles
    // the victory has to. From then on SetProgress returns false and leaves progress at 12000.
    gold.triggered = true;
    EXPECT_FALSE(gold.SetProgress(20000));
    EXPECT_EQ(gold.progress, 12000);
    EXPECT_EQ(bus.Count("GAME_VICTORY"), 2);
}

TEST_F(WinconditionTest, EveryGoalTypeCompletesAtItsTargetAndPostsItsOwnType) {
    // The unique_ptr makes a Case movable but not copyable, so the list is built with push_back
    // and can't be written as one braced initializer.
    struct Case {
        std::unique_ptr<Wincondition> goal;
        int32_t steps;  // progress added one at a time until done
        int32_t type;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<GatherGoldWincondition>(4000, true), 4000, 1});
    cases.push_back({std::make_unique<RestoreBotanicalCondition>(true), 1, 2});
    cases.push_back({std::make_unique<FeedTheMonsterCondition>(350, true), 350, 3});
    cases.push_back({std::make_unique<BuildLighthouseWincondition>(5, true), 5, 4});
    cases.push_back({std::make_unique<SupplyInnsCondition>(2, true), 2, 7});
    cases.push_back({std::make_unique<MultipleConditions>(4), 4, 8});
    for (auto& c : cases) {
        // A new recorder for each goal keeps earlier victories out of this goal's count.
        BusRecorder bus({"GAME_STATE"});
        // Stops one step short of the target, so the next call must be the one that completes the
        // goal. With a target of 1 the loop does not run at all.
        for (int32_t i = 1; i < c.steps; ++i) c.goal->AddToProgress(1);
        EXPECT_TRUE(bus.entries.empty()) << c.type;
        EXPECT_EQ(c.goal->getRemainingProgress(), 1) << c.type;
        EXPECT_TRUE(c.goal->AddToProgress(1)) << c.type;
        EXPECT_EQ(bus.KeysWithValue(), (std::vector<std::string>{"GAME_VICTORY=" + std::to_string(c.type)}));
    }
}

TEST_F(WinconditionTest, SandboxGoalNeverCompletesAndShowsInfiniteMode) {
    BusRecorder bus({"GAME_STATE"});
    auto session = SessionWithGoal(std::make_unique<Wincondition>(Wincondition::NONE, 0, true));
    Wincondition& none = *MapOf(*session).goal;
    // Progress 0 meets the target of 0, so a plain comparison would report a victory at once. The
    // type NONE has to be exempt.
    EXPECT_FALSE(none.SetProgress(0));
    EXPECT_FALSE(none.AddToProgress(100000));
    EXPECT_TRUE(bus.entries.empty());
    EXPECT_EQ(none.getProgress(*session), "endless");
    EXPECT_EQ(none.getModeDescription(*session), "endless");
}

TEST_F(WinconditionTest, RemainingProgressNeverGoesBelowZero) {
    FeedTheMonsterCondition fish(800, true);
    // Written straight to the field, so no message or completion logic gets involved. 800 - 900
    // would be -100, which is held at 0.
    fish.progress = 900;
    EXPECT_EQ(fish.getRemainingProgress(), 0);
    fish.progress = 650;
    EXPECT_EQ(fish.getRemainingProgress(), 150);
}

TEST_F(WinconditionTest, NamesByType) {
    EXPECT_EQ(GatherGoldWincondition(10, true).GetName(), "Riches");
    EXPECT_EQ(MultipleConditions(4).GetName(), "Campaign");
    // A goal type without a name text of its own falls back to a dash.
    EXPECT_EQ(Wincondition(Wincondition::OWN_6_ISLANDS, 6, true).GetName(), "-");
}

TEST_F(WinconditionTest, GoldProgressText) {
    auto session = SessionWithGoal(std::make_unique<GatherGoldWincondition>(10000, true));
    Wincondition& gold = *MapOf(*session).goal;
    gold.SetProgress(2500);
    EXPECT_EQ(gold.getProgress(*session), "gold 2500/10000");
    gold.triggered = true;
    // The finished text shows the target, although progress still stands at 2500.
    EXPECT_EQ(gold.getProgress(*session), "gold done 10000");
}

// The goals whose building stands on one island: not found, the way there, on the spot, done.
TEST_F(WinconditionTest, IslandGoalProgressTexts) {
    struct Case {
        const char* name;
        // A factory and not a finished goal, because the cases are copied into a const vector and
        // a unique_ptr can't be copied. It also gives the session a goal it can own.
        std::function<std::unique_ptr<Wincondition>()> make;
        std::string building;
        std::string unvisited, visited, done;
    };
    const std::vector<Case> cases = {
        {"fish", [] { return std::make_unique<FeedTheMonsterCondition>(800, true); }, "velmora_hugefish",
         "find fish direction_northeast", "fish 3/800", "fish done"},
        {"lighthouse", [] { return std::make_unique<BuildLighthouseWincondition>(5, true); }, "velmora_lighthouse",
         "find tower direction_northeast", "tower 3/5 at Farpoint", "tower done"},
        {"garden", [] { return std::make_unique<RestoreBotanicalCondition>(true); }, "velmora_botanical",
         "find tower direction_northeast", "garden 0/1", "garden done"},
    };
    for (const auto& c : cases) {
        GoalTestMap* map = nullptr;
        auto session = SessionWithGoal(c.make(), &map);
        Wincondition& goal = *map->goal;
        // The garden's target is 1, so it keeps progress 0 and reads 0/1, while the other two show
        // a count of 3 that is still below their targets.
        if (goal.targetProgress > 3) goal.progress = 3;
        // Visited, but without the goal's building, so the goal stays unfound and its target is
        // -1.
        map->AddIsland("Velmora", {"velmora_tradepost"}, true);
        EXPECT_EQ(goal.getProgress(*session), "Not found") << c.name;
        EXPECT_EQ(goal.GetTargetIslandId(*session), -1) << c.name;

        map->AddIsland("Quiet", {"velmora_house"});
        // This is the third island added, hence index 2 in the checks. The goal's building stands
        // second in the list, so the search has to look past the first building.
        map->AddIsland("Farpoint", {"velmora_storage", c.building}).direction = "direction_northeast";
        map->AddIsland("Second", {c.building});  // only the first island with the building counts
        EXPECT_EQ(goal.getProgress(*session), c.unvisited) << c.name;
        EXPECT_EQ(goal.GetTargetIslandId(*session), 2) << c.name;

        // Visiting changes the text from directions to progress; the index of the target island
        // stays the same.
        map->islands[2].visited = true;
        EXPECT_EQ(goal.getProgress(*session), c.visited) << c.name;
        goal.triggered = true;
        EXPECT_EQ(goal.getProgress(*session), c.done) << c.name;
    }
}

TEST_F(WinconditionTest, FishTextNamesTheFishOnceItsNameIsKnown) {
    GoalTestMap* map = nullptr;
    auto session = SessionWithGoal(std::make_unique<FeedTheMonsterCondition>(800, true), &map);
    map->AddIsland("Fish", {"velmora_hugefish"}, true);
    map->goal->progress = 40;
    EXPECT_EQ(map->goal->getProgress(*session), "fish 40/800");
    // The flag changes only the name in the text; progress and target read as before.
    session->AddFlag("16");
    EXPECT_EQ(map->goal->getProgress(*session), "sam 40/800");
}

TEST_F(WinconditionTest, GoalIslandFollowsTheTargetAndTheRevealedFlag) {
    GoalTestMap* map = nullptr;
    auto session = SessionWithGoal(std::make_unique<BuildLighthouseWincondition>(5, false), &map);
    map->AddIsland("A", {});
    map->AddIsland("B", {"velmora_lighthouse"});
    const Wincondition& goal = *map->goal;
    // The arguments are the island's index and whether a hidden goal should be left out. Island 0
    // has no lighthouse, so it fails even when hidden goals count.
    EXPECT_FALSE(goal.IsGoalIsland(*session, 0, false));
    EXPECT_TRUE(goal.IsGoalIsland(*session, 1, false));
    EXPECT_FALSE(goal.IsGoalIsland(*session, 1, true));  // hidden goal
    map->goal->revealed = true;
    EXPECT_TRUE(goal.IsGoalIsland(*session, 1, true));
    // The gold goal points nowhere.
    EXPECT_FALSE(GatherGoldWincondition(10, true).IsGoalIsland(*session, 1, false));
}

TEST_F(WinconditionTest, InnsCountVisitedInnIslandsAtFullTrust) {
    BusRecorder bus({"GAME_STATE"});
    GoalTestMap* map = nullptr;
    auto session = SessionWithGoal(std::make_unique<SupplyInnsCondition>(2, true), &map);
    // The cast is unchecked and holds because the session was made with this class just above.
    auto& inns = static_cast<SupplyInnsCondition&>(*map->goal);

    // No inn island at all: nothing to count and nothing changes.
    inns.progress = 1;
    inns.RefreshProgress(*session);
    // With no inn on the map the recount leaves progress alone and does not set it to 0.
    EXPECT_EQ(inns.progress, 1);
    EXPECT_EQ(inns.getProgress(*session), "Not found");

    // Only A meets both conditions: B is at full trust but not visited, and C is visited with
    // trust 3, one below the 4 that is needed.
    map->AddIsland("A", {"velmora_inn"}, true).innTrust = 4;
    map->AddIsland("B", {"velmora_inn"}, false).innTrust = 4;  // not visited: does not count
    map->AddIsland("C", {"velmora_inn"}, true).innTrust = 3;
    map->AddIsland("D", {"velmora_market"}, true);
    inns.RefreshProgress(*session);
    EXPECT_EQ(inns.progress, 1);
    EXPECT_TRUE(bus.entries.empty());
    // Two inn islands visited, target 2: the count of supplied inns shows.
    EXPECT_EQ(inns.getProgress(*session), "inns 1/2");
    // With C unvisited, one visited inn island remains for a target of 2, so the text goes back to
    // searching. The count stays at 1 because no recount has run.
    map->islands[2].visited = false;
    EXPECT_EQ(inns.getProgress(*session), "find inns 1/2");

    map->islands[2].visited = true;
    map->islands[2].innTrust = 4;
    // A and C now both count, so the recount itself reaches the target and posts the victory; no
    // separate SetProgress call is needed.
    inns.RefreshProgress(*session);
    EXPECT_EQ(inns.progress, 2);
    EXPECT_EQ(bus.KeysWithValue(), (std::vector<std::string>{"GAME_VICTORY=7"}));
    inns.triggered = true;
    EXPECT_EQ(inns.getProgress(*session), "inns done");

    // Any inn island is a goal island, unless a hidden goal is asked for as revealed.
    EXPECT_TRUE(inns.IsGoalIsland(*session, 1, false));
    EXPECT_FALSE(inns.IsGoalIsland(*session, 3, false));
    inns.revealed = false;
    EXPECT_FALSE(inns.IsGoalIsland(*session, 1, true));
}

TEST_F(WinconditionTest, NewCampaignShowsTheGoldGoalAndDescribesItsCount) {
    GoalTestMap* map = nullptr;
    auto session = SessionWithGoal(std::make_unique<MultipleConditions>(4), &map);
    auto& campaign = static_cast<MultipleConditions&>(*map->goal);
    EXPECT_TRUE(campaign.revealed);
    EXPECT_EQ(campaign.targetProgress, 4);
    ASSERT_EQ(campaign.allConditions.size(), 5u);
    // Pairs of type and target in the order of allConditions. Other checks use these positions,
    // such as index 3 for gold and index 2 for the fish, so a new order would affect them too.
    const std::vector<std::pair<int32_t, int32_t>> expected = {{4, 5}, {7, 4}, {3, 800}, {1, 15000}, {2, 1}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(campaign.allConditions[i]->conditionType, expected[i].first);
        EXPECT_EQ(campaign.allConditions[i]->targetProgress, expected[i].second);
        EXPECT_EQ(campaign.allConditions[i]->revealed, i == 3);
    }
    EXPECT_EQ(campaign.currentlySelectedConditionIndex, 3);
    session->resources.ChangeMoneyBy(0);
    campaign.allConditions[3]->progress = 120;
    // The campaign shows the text of its selected sub-goal, not its own count out of 4.
    EXPECT_EQ(campaign.getProgress(*session), "gold 120/15000");
    campaign.allConditions[0]->triggered = true;
    // The description counts triggered sub-goals against all five in the list, although four are
    // enough to reach the campaign's target.
    EXPECT_EQ(campaign.getModeDescription(*session), "Campaign (1/5)");

    // The campaign points where its selected sub-goal points.
    map->AddIsland("Fish", {"velmora_hugefish"});
    // Index 2 is the fish goal, whose building stands on the island just added, so the campaign
    // now points to island 0.
    campaign.currentlySelectedConditionIndex = 2;
    EXPECT_EQ(campaign.GetTargetIslandId(*session), 0);
    EXPECT_TRUE(campaign.IsGoalIsland(*session, 0, false));
    EXPECT_FALSE(campaign.IsGoalIsland(*session, 0, true));  // the fish goal is still hidden
}

TEST_F(WinconditionTest, FindConditionLooksIntoTheCampaign) {
    MultipleConditions campaign(4);
    // The campaign itself is tested as well as its sub-goals: type 8 gives the campaign and type 3
    // the entry at index 2. A type that is not there gives null, as does a null goal.
    EXPECT_EQ(Wincondition::FindCondition(&campaign, 8), &campaign);
    EXPECT_EQ(Wincondition::FindCondition(&campaign, 3), campaign.allConditions[2].get());
    EXPECT_EQ(Wincondition::FindCondition(&campaign, 6), nullptr);
    GatherGoldWincondition gold(10, true);
    EXPECT_EQ(Wincondition::FindCondition(&gold, 1), &gold);
    EXPECT_EQ(Wincondition::FindCondition(&gold, 4), nullptr);
    EXPECT_EQ(Wincondition::FindCondition(nullptr, 1), nullptr);
    // For a campaign the list holds the five sub-goals without the campaign itself, while a single
    // goal gives a list of just that goal. The pointers refer to the goals' own objects, so they
    // last only as long as the goal does.
    EXPECT_EQ(Wincondition::ListOf(&campaign).size(), 5u);
    EXPECT_EQ(Wincondition::ListOf(&gold), (std::vector<Wincondition*>{&gold}));
    EXPECT_TRUE(Wincondition::ListOf(nullptr).empty());
}

TEST_F(WinconditionTest, TemplatesOfferTheirLengths) {
    using L = Wincondition::LengthChoice;
    // A default-built goal serves as a template whose conditionTypes pairs each length on offer
    // with its target. The comparison includes the order, so rearranging the choices fails here
    // too.
    EXPECT_EQ(GatherGoldWincondition().conditionTypes,
              (std::vector<L>{{Wincondition::SHORT, 4000}, {Wincondition::MEDIUM, 10000}, {Wincondition::LONG, 20000},
                              {Wincondition::VERY_LONG, 40000}}));
    EXPECT_EQ(FeedTheMonsterCondition().conditionTypes,
              (std::vector<L>{{Wincondition::SHORT, 350}, {Wincondition::MEDIUM, 800}, {Wincondition::LONG, 1250},
                              {Wincondition::VERY_LONG, 3500}}));
    EXPECT_EQ(SupplyInnsCondition().conditionTypes,
              (std::vector<L>{{Wincondition::SHORT, 2}, {Wincondition::MEDIUM, 3}, {Wincondition::LONG, 4},
                              {Wincondition::VERY_LONG, 5}}));
    EXPECT_EQ(MultipleConditions().conditionTypes, (std::vector<L>{{Wincondition::LONG, 4}}));
    // Unlike MultipleConditions(4), the template has no sub-goals and is not revealed, so code
    // that indexes allConditions needs a campaign made with a target.
    EXPECT_FALSE(MultipleConditions().revealed);
    EXPECT_TRUE(MultipleConditions().allConditions.empty());
}
