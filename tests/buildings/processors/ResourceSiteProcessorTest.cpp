// Resource sites: the scouting sweep on the first visit, then the once-a-day gathering with a
// ship tool that wears with each use.
#include <gtest/gtest.h>

#include <set>

#include "buildings/processors/ForestProcessor.h"
#include "buildings/processors/IronMineProcessor.h"
#include "buildings/processors/ResourceSiteProcessor.h"
#include "core/GameSkills.h"
#include "engine/platform/Random.h"
#include "tests/buildings/processors/GatherWorkFixture.h"

namespace velmora::testing {
namespace {

using Icon = BuildingProcessor::BuildingOption::ICON_TYPE;
using Addon = ShipData::SHIP_ADDON;

// Checks resource sites from the row they offer to the work they hand to the scene. An unscouted
// site rolls its goods when the processor is built and offers a sweep that carries them. A scouted
// site has no such goods and offers gathering, which needs a listed ship tool with enough
// durability left. Both start when the panel has finished closing, and gathering looks at the day
// and the tool again at that moment. Tests change the hold, the tool slots, the day flag, the
// skills or the random seed, then read the rows or what the fake scene recorded.
class ResourceSiteTest : public GatherWorkProcessorTest {
protected:
    // The flag must be set before a processor is built on the record, since the constructor
    // decides by it whether to roll scouting goods.
    IslandTileStruct& Site(const char* key, bool scouted) {
        IslandTileStruct& record = Building(*island, key);
        if (scouted) record.buildingFlags.push_back(IslandTileStruct::GATHERING_HAPPENED_FLAG);
        return record;
    }
    // Six full stacks of something else: not one more unit fits.
    void FillHold() {
        // One stack of 20 for each slot, with 20 also passed as the limit, so the loop follows the
        // hold's real slot count.
        for (int i = 0; i < Hold().storageCapacity; ++i) Hold().Add("res_bread", 20, 20);
    }
    static ResourceSiteProcessor& AsSite(BuildingProcessor::BuildingInteractor& p) {
        // A cast to a reference throws std::bad_cast on the wrong type, which fails the test with
        // a message where a null pointer would crash it. The result refers to the caller's object
        // and must not outlive it.
        return dynamic_cast<ResourceSiteProcessor&>(p);
    }
};

// One gathering site and the numbers expected of it. Wear is the durability one gathering takes
// from a tool that starts at 1; trips, least and most are compared with what the scene is given.
struct SiteCase {
    const char* key;
    const char* header;
    const char* action;
    const char* good;
    Addon tool;  // the first kind the site tries
    float wear;
    int32_t trips, least, most;
};

TEST_F(ResourceSiteTest, EverySiteOffersItsGatheringWithItsFirstToolAndHandsItsNumbersToTheScene) {
    const SiteCase cases[] = {
        {"velmora_forest", "velmora_forest", "start_lumberjacking", "res_wood", Addon::AXES, 0.34f, 4, 1, 2},
        {"velmora_apples", "apple_garden_welcome_header", "start_gathering_apples", "res_apple", Addon::BASKETS,
         0.17f, 10, 1, 2},
        {"velmora_gems", "gem_mine_welcome_header", "start_mining_gems", "res_gem", Addon::STEEL_PICKAXES, 0.17f, 3,
         1, 1},
        {"velmora_iron", "iron_mine_welcome_header", "start_mining_iron", "res_iron", Addon::IRON_PICKAXES, 0.2f, 3,
         1, 1},
        {"velmora_stone", "stone_mine_welcome_header", "start_mining_stone", "res_stone", Addon::IRON_PICKAXES,
         0.17f, 5, 1, 1},
        {"velmora_sandpit", "velmora_sandpit", "start_digging", "res_sand", Addon::SHOVELS, 0.17f, 3, 2, 3},
        {"velmora_spice_isle", "velmora_spice_isle", "start_harvesting_spices", "res_spices", Addon::SCYTHES, 0.17f,
         2, 2, 3},
        {"velmora_tea_isle", "velmora_tea_isle", "start_harvesting_tea", "res_tea", Addon::BASKETS, 0.17f, 3, 3, 4},
        {"velmora_wheat_field", "velmora_wheat_field", "start_harvesting", "res_wheat", Addon::SCYTHES, 0.17f, 3, 3,
         4},
    };
    for (const SiteCase& c : cases) {
        SCOPED_TRACE(c.key);
        // Cases share one session and scene, so the day and the recorded gatherings are reset for
        // each site.
        session.dailyActionTaken = false;
        scene.gatherings.clear();
        // Refits slot 0 at full durability. Without it the forest's axes, worn to 0.66, would
        // still be there for the apple garden, which wants baskets.
        Fit(0, c.tool);
        IslandTileStruct& record = Site(c.key, true);
        auto processor = Processor(record);
        ASSERT_NE(processor, nullptr);
        // Scouting goods belong to the first visit, so a scouted site holds an empty optional.
        EXPECT_FALSE(AsSite(*processor).scoutedItemContainer.has_value());

        const auto list = processor->getBuildingOptions();
        EXPECT_EQ(list.welcomeMessage, c.header);
        EXPECT_EQ(list.tile, &record);
        ASSERT_EQ(list.options.size(), 1u);
        const Option& row = list.options[0];
        EXPECT_EQ(row.name, c.action);
        EXPECT_EQ(row.icon, Icon::TRADE);
        EXPECT_FALSE(row.blankText);
        EXPECT_FALSE(row.resourceSlider);
        EXPECT_FALSE(row.hoverCallback);
        ASSERT_TRUE(row.clickCallback);

        row.clickCallback();
        EXPECT_TRUE(scene.gatherings.empty()) << "gathering waits for the panel to close";
        panel.FinishClosing();
        ASSERT_EQ(scene.gatherings.size(), 1u);
        const auto& g = scene.gatherings[0];
        // Each pass adds a new building, so the tile id also shows that the work went to the site
        // just clicked.
        EXPECT_EQ(g.tile, record.tileId);
        EXPECT_EQ(g.ship, 0);
        EXPECT_EQ(g.good, c.good);
        EXPECT_EQ(g.trips, c.trips);
        EXPECT_EQ(g.least, c.least);
        EXPECT_EQ(g.most, c.most);
        EXPECT_TRUE(g.toolUse.modulefound);
        // Compared exactly and not within a tolerance, so the processor has to arrive at the same
        // float as 1.0f minus the wear.
        EXPECT_EQ(session.getPlayerShip()->addonSlots[0].durability, 1.0f - c.wear);
    }
}

// Text rows and clickable rows are tracked separately because one row is neither: on a first visit
// with the day used up, the notice is an ordinary row without a callback.
struct RowCase {
    const char* what;
    bool scouted;
    bool daily;
    bool holdFull;
    float axeDurability;  // < 0: no axes fitted
    const char* caption;
    bool blankText;
    bool clickable;
};

TEST_F(ResourceSiteTest, ForestRowFollowsScoutingToolDayAndHold) {
    // The cases also fix which reason wins. On a scouted site a missing tool is named before a
    // used day. Durability 0.01 still counts as working, while 0.0099 is treated as having no
    // tool.
    const RowCase cases[] = {
        {"first visit", false, false, false, -1.f, "scout_gather_resources", false, true},
        {"first visit, day used", false, true, false, -1.f, "come_back_tomorrow", false, false},
        {"first visit, hold full", false, false, true, -1.f, "storage_full", true, false},
        {"scouted, no tool", true, false, false, -1.f, "Needs Axes", true, false},
        {"scouted, tool, day used", true, true, false, 1.f, "come_back_tomorrow", true, false},
        {"scouted, tool, hold full", true, false, true, 1.f, "storage_full", true, false},
        {"scouted, tool at the limit", true, false, false, 0.01f, "start_lumberjacking", false, true},
        {"scouted, tool worn out", true, false, false, 0.0099f, "Needs Axes", true, false},
        {"tool missing beats day used", true, true, false, -1.f, "Needs Axes", true, false},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Hold, tool slot and day are put back first, so a full hold or a fitted axe doesn't leak
        // into the next case.
        Hold().Clear();
        session.getPlayerShip()->addonSlots[0] = {};
        session.dailyActionTaken = c.daily;
        if (c.holdFull) FillHold();
        if (c.axeDurability >= 0.f) Fit(0, Addon::AXES, c.axeDurability);
        auto processor = Processor(Site("velmora_forest", c.scouted));
        const auto list = processor->getBuildingOptions();
        ASSERT_EQ(list.options.size(), 1u);
        EXPECT_EQ(list.options[0].name, c.caption);
        EXPECT_EQ(list.options[0].blankText, c.blankText);
        // Converting the callback to bool asks whether one is set; it doesn't call it.
        EXPECT_EQ(static_cast<bool>(list.options[0].clickCallback), c.clickable);
        EXPECT_FALSE(list.options[0].hoverCallback);
    }
}

// What is fitted, starting at slot 0, and what one use should do to it. The worn slot is the one
// expected to be chosen, and broken stays NONE unless that use finishes the tool.
struct WearCase {
    const char* what;
    std::vector<std::pair<Addon, float>> fitted;
    int32_t skillPercent;
    int32_t wornSlot;
    float expected;
    Addon broken;
};

TEST_F(ResourceSiteTest, IronMineWearsTheFirstWorkingToolByItsOwnWearLessTheSkill) {
    // The mine goes through its own list of kinds and not through the slots: iron in slot 1 is
    // used before steel in slot 0. Iron at 0.005 is under the working limit, so steel is taken
    // instead. With a 50% skill the sturdy wear of 0.05 halves to 0.025, leaving 0.975. Iron at
    // 0.2 loses all of it and is reported as broken.
    const WearCase cases[] = {
        {"iron pickaxes", {{Addon::IRON_PICKAXES, 1.f}}, 0, 0, 1.f - 0.2f, Addon::NONE},
        {"steel only", {{Addon::STEEL_PICKAXES, 1.f}}, 0, 0, 1.f - 0.1f, Addon::NONE},
        {"sturdy only, skill 50%", {{Addon::STURDY_PICKAXES, 1.f}}, 50, 0, 1.f - 0.05f * (1.f - 0.5f), Addon::NONE},
        {"worn iron skipped for steel", {{Addon::IRON_PICKAXES, 0.005f}, {Addon::STEEL_PICKAXES, 1.f}}, 0, 1,
         1.f - 0.1f, Addon::NONE},
        {"iron tried before steel", {{Addon::STEEL_PICKAXES, 1.f}, {Addon::IRON_PICKAXES, 1.f}}, 0, 1, 1.f - 0.2f,
         Addon::NONE},
        {"last use breaks it", {{Addon::IRON_PICKAXES, 0.2f}}, 0, 0, 0.f, Addon::IRON_PICKAXES},
    };
    for (const WearCase& c : cases) {
        SCOPED_TRACE(c.what);
        scene.gatherings.clear();
        // Clears every slot, since a case may fit two tools and the next one only one.
        for (auto& slot : session.getPlayerShip()->addonSlots) slot = {};
        for (size_t i = 0; i < c.fitted.size(); ++i)
            Fit(static_cast<int32_t>(i), c.fitted[i].first, c.fitted[i].second);
        UnlockableSkill* skill = session.captain.gameSkills.GetSkillById(GameSkills::TOOL_DURABILITY_SKILL_ID);
        ASSERT_NE(skill, nullptr);
        skill->level = c.skillPercent ? 1 : 0;
        // With a single entry in the table, level 1 yields exactly this case's percentage,
        // whatever the skill normally grants.
        skill->levelEffects = {c.skillPercent};

        IronMineProcessor mine(&Site("velmora_iron", true));
        // Starts the work directly, without reading the rows first.
        mine.StartMining();
        panel.FinishClosing();
        ASSERT_EQ(scene.gatherings.size(), 1u);
        EXPECT_EQ(scene.gatherings[0].toolUse.brokenModule, c.broken);
        EXPECT_FLOAT_EQ(session.getPlayerShip()->addonSlots[c.wornSlot].durability, c.expected);
    }
}

TEST_F(ResourceSiteTest, GatheringDoesNothingWhenTheDayOrTheToolsWentWhileThePanelClosed) {
    Fit(0, Addon::AXES);
    ForestProcessor forest(&Site("velmora_forest", true));

    forest.StartChopping();
    // Set between the click and the end of closing. The row was valid when pressed, so the check
    // must be repeated when the work would begin.
    session.dailyActionTaken = true;
    panel.FinishClosing();
    EXPECT_TRUE(scene.gatherings.empty());
    // The refusal comes before the tool is worn.
    EXPECT_EQ(session.getPlayerShip()->addonSlots[0].durability, 1.f);

    // Frees the day again, so the second half can fail for the tool alone.
    session.dailyActionTaken = false;
    forest.StartChopping();
    session.getPlayerShip()->addonSlots[0].durability = 0.f;
    panel.FinishClosing();
    EXPECT_TRUE(scene.gatherings.empty());
}

TEST_F(ResourceSiteTest, MinesAcceptAnyListedToolButNameTheFirst) {
    // The gem mine names steel pickaxes when it has no tool, yet sturdy ones are enough to open
    // the row.
    Fit(0, Addon::STURDY_PICKAXES);
    auto gems = Processor(Site("velmora_gems", true))->getBuildingOptions();
    EXPECT_EQ(Names(gems), std::vector<std::string>{"start_mining_gems"});

    // With the slot empty, each mine asks for the first kind on its own list: iron for stone,
    // steel for gems.
    session.getPlayerShip()->addonSlots[0] = {};
    EXPECT_EQ(Names(Processor(Site("velmora_stone", true))->getBuildingOptions()),
              std::vector<std::string>{"Needs Iron pickaxes"});
    EXPECT_EQ(Names(Processor(Site("velmora_gems", true))->getBuildingOptions()),
              std::vector<std::string>{"Needs Steel pickaxes"});

    // Sturdy shovels are another kind than shovels.
    Fit(0, Addon::STURDY_SHOVELS);
    EXPECT_EQ(Names(Processor(Site("velmora_sandpit", true))->getBuildingOptions()),
              std::vector<std::string>{"Needs Shovels"});
}

TEST_F(ResourceSiteTest, ScoutingSweepCarriesTheRolledGoodsOnceThePanelHasClosed) {
    IslandTileStruct& record = Site("velmora_forest", false);
    auto processor = Processor(record);
    // Refers to the container inside the processor, which was filled at construction, before any
    // row was read.
    const auto& goods = AsSite(*processor).scoutedItemContainer;
    ASSERT_TRUE(goods.has_value());
    // Counted before the click, so the comparison doesn't depend on what the sweep does to the
    // container.
    const int32_t units = goods->CountAmount("res_wood");

    const auto list = processor->getBuildingOptions();
    ASSERT_EQ(Names(list), std::vector<std::string>{"scout_gather_resources"});
    list.options[0].clickCallback();
    EXPECT_EQ(panel.closes, 1);
    EXPECT_TRUE(scene.sweeps.empty());
    panel.FinishClosing();
    ASSERT_EQ(scene.sweeps.size(), 1u);
    EXPECT_EQ(scene.sweeps[0].tile, record.tileId);
    EXPECT_EQ(scene.sweeps[0].ship, 0);
    EXPECT_EQ(scene.sweeps[0].units, units);
    // No tool is needed or worn by the sweep.
    EXPECT_TRUE(scene.gatherings.empty());

    // The old row is pressed again and the day is used up before the panel has closed, so the
    // count of sweeps stays at one.
    list.options[0].clickCallback();
    session.dailyActionTaken = true;
    panel.FinishClosing();
    EXPECT_EQ(scene.sweeps.size(), 1u);
}

TEST_F(ResourceSiteTest, ScoutedAmountsSpanTheRangePlusTheGathererLevel) {
    UnlockableSkill* gatherer = session.captain.gameSkills.GetSkillById(GameSkills::GATHERER_SKILL_ID);
    ASSERT_NE(gatherer, nullptr);
    // Set before the processors are built, because the level enters the roll made in their
    // constructor.
    gatherer->level = 2;
    IslandTileStruct& record = Site("velmora_forest", false);
    std::set<int32_t> seen;
    for (int seed = 0; seed < 300; ++seed) {
        // Seeding has to come before construction for the same reason; each seed then gives a
        // repeatable roll.
        engine::Random::Seed(seed);
        ForestProcessor forest(&record);
        seen.insert(forest.scoutedItemContainer->CountAmount("res_wood"));
    }
    // Comparing the whole set catches both a value outside 4 to 7 and one inside it that 300 seeds
    // never reach.
    EXPECT_EQ(seen, (std::set<int32_t>{4, 5, 6, 7}));
}

TEST_F(ResourceSiteTest, AppleGroveSweepHoldsAppleAndWoodAndTwoOrThreeExtraPortions) {
    IslandTileStruct& record = Site("velmora_apples", false);
    std::set<int32_t> portions;
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::Seed(seed);
        auto processor = Processor(record);
        const ResourceContainer& goods = *AsSite(*processor).scoutedItemContainer;
        const int32_t apples = goods.CountAmount("res_apple");
        const int32_t wood = goods.CountAmount("res_wood");
        // One apple and one wood are present whatever the extra portions turn out to be.
        ASSERT_GE(apples, 1);
        ASSERT_GE(wood, 1);
        ASSERT_EQ((apples - 1) % 2, 0) << "extra apples come in twos";
        // Takes off the guaranteed unit of each good and counts portions: an extra apple portion
        // is 2 apples, an extra wood portion 1 wood. With 5 apples and 2 wood that is 4 / 2 + 1 =
        // 3.
        portions.insert((apples - 1) / 2 + (wood - 1));
    }
    EXPECT_EQ(portions, (std::set<int32_t>{2, 3}));
}

}  // namespace
}  // namespace velmora::testing
