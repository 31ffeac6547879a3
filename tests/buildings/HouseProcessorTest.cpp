/*
 * Checks which rows a house offers and what clicking them does to gold, crew, panel and scene.
 * Each test puts a house record on the current island, sets crew, gold and skill through the
 * fixture, asks a HouseProcessor for its option list and compares the rows as short strings.
 * Clicks go through that list, and their effects are read back from the ship, the session and what
 * the panel and scene recorded. The tourist offer is shared by the houses instead of belonging to
 * one processor, so it has to be cleared around each test.
 */
#include "buildings/processors/HouseProcessor.h"

#include "core/GameSkills.h"
#include "tests/buildings/EverydayProcessorFixture.h"

namespace velmora::testing {
namespace {

class HouseProcessorTest : public EverydayProcessorTest {
protected:
    HouseProcessorTest() {
        // The offer store is static, so an offer left by an earlier test would still be current
        // here. The destructor empties it again for whatever runs next.
        HouseProcessor::Offers().Reset();
        // A few islands so a tourist has somewhere to go.
        here = &Island("Here", {0.f, 0.f});
        // Every kind of sight a tourist may ask for.
        IslandMapStruct& sights = Island("Sights", {300.f, 0.f});
        Building(sights, IslandTileStruct::GIANT_HAND_IDENTIFICATOR);
        Building(sights, IslandTileStruct::GRIETTE_STATUE_EXPLORER_IDENTIFICATOR);
        Building(sights, "velmora_carrot");
        session.islandId = here->islandId;
    }
    ~HouseProcessorTest() override { HouseProcessor::Offers().Reset(); }

    // Adds a new record to the current island on each call, so houses pile up within a test that
    // calls it repeatedly.
    HouseTileStruct& MakeHouse(uint8_t price, bool abandoned = false) {
        return AddRecord<HouseTileStruct>(*here, IslandTileStruct::HOUSE_IDENTIFICATOR, 0, price, 0, abandoned);
    }
    // Rows without the tourist offer, which depends on the map.
    static std::vector<std::string> CrewRows(const List& list) {
        std::vector<std::string> rows = Rows(list);
        // Drops both forms of the tourist part: the open offer and the line that asks to finish
        // the trip first.
        std::erase_if(rows, [](const std::string& r) {
            return r == "take_tourist_onboard" || r == "[complete_quest_first]";
        });
        return rows;
    }

    IslandMapStruct* here = nullptr;
};

// One hiring situation. The percentage comes off the price, and crew counts the hands already
// aboard, so 2 leaves 3 of the 5 berths free.
struct HireCase {
    uint8_t price;
    int32_t recruiterPercent;
    int32_t crew;
    int32_t gold;
    std::vector<std::string> rows;
};

// The unit price is cut to a whole number before anything is multiplied: 10 less 25% is 7, 15 gold
// pays for 2 hands, and both cost 14, not 15. Free berths cap the group too, so 100 gold at price
// 10 still hires only 3. With a full ship and too little gold, the gold message wins. A price of 0
// fills the 4 free berths for nothing.
TEST_F(HouseProcessorTest, CrewRowsFollowPriceBerthsAndGold) {
    // The ship has 5 berths.
    const HireCase cases[] = {
        {10, 25, 2, 15, {"action_hire_all:2:14", "action_hire_one:7"}},  // 7.5 truncated
        {10, 0, 2, 100, {"action_hire_all:3:30", "action_hire_one:10"}},
        {10, 0, 2, 9, {"[no_gold]"}},
        {10, 0, 5, 100, {"[no_place_for_crew]"}},
        {10, 0, 5, 3, {"[no_gold]"}},
        {0, 0, 1, 0, {"action_hire_all:4:0", "action_hire_one:0"}},
    };
    for (const HireCase& c : cases) {
        SetSkill(GameSkills::RECRUITER_SKILL_ID, c.recruiterPercent);
        // Crew and gold change after the processor is built, so the list must read them when it is
        // asked for.
        HouseProcessor processor(&MakeHouse(c.price));
        Ship().crew = c.crew;
        SetGold(c.gold);
        const auto list = processor.getBuildingOptions();
        EXPECT_EQ(list.welcomeMessage, "house_welcome_header");
        EXPECT_EQ(CrewRows(list), c.rows) << "price " << int(c.price) << " gold " << c.gold << " crew " << c.crew;
        for (const auto& row : list.options)
            if (!row.blankText && row.name != "take_tourist_onboard") {
                EXPECT_EQ(row.icon, Icon::RECRUIT);
            }
    }
}

// Plenty of gold rules out the money message, and the unfiltered rows show that the tourist offer
// is gone as well.
TEST_F(HouseProcessorTest, AbandonedHouseOnlySaysSo) {
    HouseProcessor processor(&MakeHouse(10, true));
    SetGold(1000);
    const auto list = processor.getBuildingOptions();
    EXPECT_EQ(list.welcomeMessage, "abandoned_house");
    EXPECT_EQ(Rows(list), std::vector<std::string>{"[building_abandoned]"});
}

TEST_F(HouseProcessorTest, HiringOneChargesAddsCrewAndRefreshesInPlace) {
    auto& house = MakeHouse(10);
    HouseProcessor processor(&house);
    Ship().crew = 4;
    SetGold(25);
    Click(processor.getBuildingOptions(), "action_hire_one:10");
    EXPECT_EQ(Gold(), 15);
    EXPECT_EQ(Ship().crew, 5);
    using Walk = std::pair<int32_t, int32_t>;
    EXPECT_EQ(scene.walkersToShip, std::vector<Walk>{Walk(house.tileId, 1)}) << "the new hand walks to the ship";
    EXPECT_EQ(panel.closes, 0);
    ASSERT_EQ(panel.refreshed.size(), 1u);
    // The 15 gold left would pay for another hand, so the full ship is what blocks the row.
    EXPECT_EQ(CrewRows(panel.refreshed[0]), std::vector<std::string>{"[no_place_for_crew]"});
}

// The click must check the berths again, because a row can outlive the state it was built from.
TEST_F(HouseProcessorTest, HiringOneWithNoBerthLeftTakesNoGold) {
    HouseProcessor processor(&MakeHouse(10));
    Ship().crew = 4;
    SetGold(100);
    const auto list = processor.getBuildingOptions();
    Ship().crew = 5;  // filled elsewhere while the panel still shows the row
    Click(list, "action_hire_one:10");
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(Ship().crew, 5);
    EXPECT_TRUE(scene.walkersToShip.empty()) << "nobody was hired";
}

// Three berths are free, but 15 gold at 7 each covers two hands: 14 is paid, 1 stays, and crew
// goes from 2 to 4. Unlike hiring one, this closes the panel.
TEST_F(HouseProcessorTest, HiringAllTakesWhatTheGoldCoversAndCloses) {
    SetSkill(GameSkills::RECRUITER_SKILL_ID, 25);
    auto& house = MakeHouse(10);
    HouseProcessor processor(&house);
    Ship().crew = 2;
    SetGold(15);
    Click(processor.getBuildingOptions(), "action_hire_all:2:14");
    EXPECT_EQ(Gold(), 1);
    EXPECT_EQ(Ship().crew, 4);
    using Walk = std::pair<int32_t, int32_t>;
    EXPECT_EQ(scene.walkersToShip, std::vector<Walk>{Walk(house.tileId, 2)}) << "one walker for each hire";
    EXPECT_EQ(panel.closes, 1);
    EXPECT_FALSE(panel.pendingClose);
}

TEST_F(HouseProcessorTest, HoverExplainsCrew) {
    HouseProcessor processor(&MakeHouse(10));
    SetGold(100);
    const auto list = processor.getBuildingOptions();
    const auto* row = Find(list, "action_hire_one:10");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->hoverCallback);
    row->hoverCallback();
    ASSERT_EQ(panel.explanations.size(), 1u);
    EXPECT_EQ(panel.explanations[0], std::make_pair(std::string("crew_hint_header"), std::string("crew_hint_desc")));
}

TEST_F(HouseProcessorTest, EveryHouseOfAVisitOffersTheSameTourist) {
    auto& first = MakeHouse(10);
    auto& second = MakeHouse(10);
    SetGold(0);
    HouseProcessor(&first).getBuildingOptions();
    const QuestGenerator::Quest* offer = HouseProcessor::Offers().Current();
    ASSERT_NE(offer, nullptr);
    // This processor is a temporary that is gone before the click, so the row's callback has to
    // work without it.
    const auto list = HouseProcessor(&second).getBuildingOptions();
    EXPECT_EQ(HouseProcessor::Offers().Current(), offer);
    Click(list, "take_tourist_onboard");
    EXPECT_TRUE(scene.offers.empty()) << "the offer waits for the panel";
    panel.FinishClosing();
    ASSERT_EQ(scene.offers.size(), 1u);
    EXPECT_EQ(scene.offers[0].quest, offer);
    ASSERT_TRUE(scene.offers[0].accept());
    // The house it was made at asks to finish the trip first; no house offers it again.
    EXPECT_TRUE(session.HasQuest(first.islandId, first.tileId));
    EXPECT_NE(Find(HouseProcessor(&first).getBuildingOptions(), "complete_quest_first"), nullptr);
    EXPECT_EQ(Find(HouseProcessor(&second).getBuildingOptions(), "take_tourist_onboard"), nullptr);
    // A full quest list asks the player to finish a quest first.
    while (session.CanAddQuest()) session.AddQuest(Quest(Steps(Visit(1, 0))));
    // With no gold, the crew part is down to its one message; the tourist lines are filtered out
    // here and looked up separately.
    EXPECT_EQ(CrewRows(HouseProcessor(&second).getBuildingOptions()), std::vector<std::string>{"[no_gold]"});
    EXPECT_NE(Find(HouseProcessor(&first).getBuildingOptions(), "complete_quest_first"), nullptr);
}

}  // namespace
}  // namespace velmora::testing
