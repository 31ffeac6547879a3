// The lighthouse: its rows follow the lighthouse goal, each paid step posts the next progress,
// which the objective tracker applies to the goal.
#include <gtest/gtest.h>

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/processors/LighthouseProcessor.h"
#include "tests/buildings/processors/StoryFixture.h"
#include "world/goals/BuildLighthouseWincondition.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/goals/ObjectiveProgress.h"

namespace velmora::testing {
namespace {

using Cost = ResourceCostHint::ResourceCostRecord;
using Icon = BuildingProcessor::BuildingOption::ICON_TYPE;

// Drives the lighthouse's option list, its step costs and its paid rebuild against a live goal. A
// test puts a goal with a chosen progress on the map, connects the tracker, stocks the hold and
// clicks the rebuild row. The click just starts closing the panel; the goods are taken and the
// next progress is posted when FinishClosing runs. The tracker hears that post and writes it to
// the goal, so it must be connected before the click. The bus recorder keeps the posts, which lets
// a test check the message and the goal separately.
class LighthouseTest : public StoryBuildingTest {
protected:
    // No goal is set here, so a test that reads rows first calls WithGoal or places its own win
    // condition on the map.
    LighthouseTest() {
        IslandMapStruct& island = Island("Beacon");
        record = &Building(island, IslandTileStruct::LIGHTHOUSE_IDENTIFICATOR);
    }

    // The returned reference outlives the local pointer because the map settings share ownership
    // of the goal. Replacing the win condition afterwards would leave it dangling.
    BuildLighthouseWincondition& WithGoal(int32_t progress) {
        auto goal = std::make_shared<BuildLighthouseWincondition>(5, true);
        goal->progress = progress;
        map->gamemodeSettings.wincondition = goal;
        tracker.Connect(session);
        return *goal;
    }
    // Adds exactly the listed amounts, so a step that is paid brings each of those goods back to
    // zero.
    void Stock(const LighthouseProcessor::CostList& costs) {
        for (const Cost& line : costs) Hold().Add(line.id, line.amount, 100);
    }
    // Clicks the rebuild row and lets the panel finish closing.
    void Rebuild() {
        LighthouseProcessor processor(record);
        // Keep the list in a named variable: Row hands back a pointer into its options.
        const auto list = processor.getBuildingOptions();
        const auto* row = Row(list, "rebuild_lighthouse");
        // A failed ASSERT returns from this helper and not from the test that called it, so the
        // caller's own checks still run and fail too.
        ASSERT_NE(row, nullptr);
        row->clickCallback();
        EXPECT_TRUE(panel.pendingClose);
        panel.FinishClosing();
    }

    IslandTileStruct* record = nullptr;
    ObjectiveProgress tracker;
    BusRecorder lighthouseBus{BuildLighthouseWincondition::LIGHTHOUSE_CHANNEL};
};

TEST_F(LighthouseTest, FactoryMakesTheLighthouseProcessor) {
    auto processor = BuildingProcessorFactory::GetTileProcessor(record);
    EXPECT_NE(dynamic_cast<LighthouseProcessor*>(processor.get()), nullptr);
}

// Steps 0 to 4 have a price. Both 5, the progress of a finished lighthouse, and -1 give an empty
// optional, so callers must test the result before dereferencing it.
TEST_F(LighthouseTest, StepCostsFollowTheRestorationPlan) {
    using List = LighthouseProcessor::CostList;
    auto goods = [](int32_t n, const char* id) { return Cost(n, Cost::resType::item, id); };
    const std::vector<std::pair<int32_t, std::optional<List>>> table = {
        {0, List{goods(15, "res_wood"), goods(30, "res_sand")}},
        {1, List{goods(20, "res_stone")}},
        {2, List{goods(10, "res_brick"), goods(30, "res_lumber")}},
        {3, List{goods(25, "res_brick"), goods(25, "res_glass")}},
        {4, List{goods(10, "res_dyes"), goods(20, "res_gear"), goods(10, "res_gem")}},
        {5, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& [step, costs] : table) EXPECT_EQ(LighthouseProcessor::getStepCosts(step), costs) << step;
}

TEST_F(LighthouseTest, WithoutALighthouseGoalOnlyTheHeaderShows) {
    // A goal of another kind removes the progress and rebuild rows, while the header and the tile
    // are still filled in.
    map->gamemodeSettings.wincondition = std::make_shared<GatherGoldWincondition>(1000, true);
    LighthouseProcessor processor(record);
    const auto list = processor.getBuildingOptions();
    EXPECT_EQ(list.welcomeMessage, "velmora_lighthouse");
    EXPECT_TRUE(list.options.empty());
    EXPECT_EQ(list.tile, record);
    EXPECT_EQ(LighthouseProcessor::CardCosts(), std::nullopt);
}

TEST_F(LighthouseTest, OpenGoalShowsProgressAndRebuildRow) {
    BuildLighthouseWincondition& goal = WithGoal(2);
    LighthouseProcessor processor(record);
    const auto list = processor.getBuildingOptions();
    // Row 0 is the progress text and row 1 the button; other tests here reach the button by that
    // index.
    ASSERT_EQ(list.options.size(), 2u);
    EXPECT_TRUE(list.options[0].blankText);
    EXPECT_EQ(list.options[0].name, goal.getProgress(session));
    EXPECT_FALSE(list.options[1].blankText);
    EXPECT_EQ(list.options[1].icon, Icon::BUILD);
    EXPECT_EQ(list.options[1].name, "rebuild_lighthouse");
    EXPECT_EQ(LighthouseProcessor::CardCosts(), LighthouseProcessor::getStepCosts(2));

    list.options[1].hoverCallback();
    ASSERT_EQ(scene.hints.size(), 1u);
    EXPECT_EQ(scene.hints[0].header, "velmora_lighthouse");
    // Step 2 has costs, so the optional can be dereferenced here.
    EXPECT_EQ(scene.hints[0].costs, *LighthouseProcessor::getStepCosts(2));
}

TEST_F(LighthouseTest, LastStepCompletesTheGoalAndLeavesOnlyTheProgressRow) {
    BusRecorder state({"GAME_STATE"});
    BuildLighthouseWincondition& goal = WithGoal(4);
    Stock(*LighthouseProcessor::getStepCosts(4));
    Rebuild();

    // The message carries the progress reached and not the step paid for: paying step 4 posts 5.
    EXPECT_EQ(lighthouseBus.KeysWithValue(), (std::vector<std::string>{"buildprogress=5"}));
    EXPECT_EQ(goal.progress, 5);
    EXPECT_EQ(state.KeysWithValue(), (std::vector<std::string>{"GAME_VICTORY=4"}));
    // One sum covers all three goods of step 4: 10 dyes, 20 gears and 10 gems were stocked and
    // nothing is left.
    EXPECT_EQ(Hold().CountAmount("res_dyes") + Hold().CountAmount("res_gear") + Hold().CountAmount("res_gem"), 0);
    EXPECT_TRUE(scene.notices.empty());

    // A new processor reads the goal at 5. Step 5 has no price, so the button is gone and the
    // progress text stays.
    LighthouseProcessor processor(record);
    const auto list = processor.getBuildingOptions();
    ASSERT_EQ(list.options.size(), 1u);
    EXPECT_TRUE(list.options[0].blankText);
    EXPECT_EQ(LighthouseProcessor::CardCosts(), std::nullopt);
}

TEST_F(LighthouseTest, OneShortGoodRefusesTheWholeStep) {
    BuildLighthouseWincondition& goal = WithGoal(0);
    Hold().Add("res_wood", 15, 100);
    // One unit short: the first step asks for 15 wood and 30 sand.
    Hold().Add("res_sand", 29, 100);
    Rebuild();

    EXPECT_EQ(scene.notices, (std::vector<std::string>{"cant_afford_lighthouse_rebuilding"}));
    EXPECT_TRUE(lighthouseBus.entries.empty());
    EXPECT_EQ(goal.progress, 0);
    // The wood alone would have been enough, yet it stays. The whole price is checked before the
    // first good is taken.
    EXPECT_EQ(Hold().CountAmount("res_wood"), 15);
    EXPECT_EQ(Hold().CountAmount("res_sand"), 29);
}

TEST_F(LighthouseTest, PaymentWaitsForThePanelToClose) {
    BuildLighthouseWincondition& goal = WithGoal(1);
    Stock(*LighthouseProcessor::getStepCosts(1));
    LighthouseProcessor processor(record);
    processor.getBuildingOptions().options[1].clickCallback();
    // Between the click and the end of closing nothing is paid and the goal stands still.
    EXPECT_EQ(Hold().CountAmount("res_stone"), 20);
    EXPECT_EQ(goal.progress, 1);
    panel.FinishClosing();
    EXPECT_EQ(Hold().CountAmount("res_stone"), 0);
    EXPECT_EQ(goal.progress, 2);
}

TEST_F(LighthouseTest, StaleClickAfterTheLastStepPostsNothing) {
    BuildLighthouseWincondition& goal = WithGoal(4);
    Stock(*LighthouseProcessor::getStepCosts(4));
    LighthouseProcessor processor(record);
    // Copies the callback out, because the list it comes from is a temporary that is gone after
    // this statement.
    auto click = processor.getBuildingOptions().options[1].clickCallback;
    click();
    panel.FinishClosing();
    // Same callback as before, made while progress was 4. The goal now stands at 5, which has no
    // step price, so no second message follows.
    click();
    panel.FinishClosing();
    EXPECT_EQ(lighthouseBus.KeysWithValue(), (std::vector<std::string>{"buildprogress=5"}));
    EXPECT_EQ(goal.progress, 5);
}

}  // namespace
}  // namespace velmora::testing
