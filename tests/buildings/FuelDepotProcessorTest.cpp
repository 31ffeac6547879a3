/*
 * Drives the fuel depot processor through its option list: each test sets the depot price, the
 * missing fuel and the gold, asks for the rows, then compares them or clicks one by caption.
 * Clicks act on the session's gold and ship, on the fake panel and on the recorders, which the
 * tests read afterwards. Tank and gold have to be set before the rows are requested, because
 * captions carry computed prices and the choice of rows depends on both.
 */
#include "buildings/processors/FuelDepotProcessor.h"

#include "tests/buildings/EverydayProcessorFixture.h"
#include "tests/buildings/processors/StoryFixture.h"
#include "world/goals/MajorGameEvents.h"

namespace velmora::testing {
namespace {

class FuelDepotProcessorTest : public EverydayProcessorTest {
protected:
    // Adds a fresh island with its own depot on each call, so a loop can build one per case. The
    // processor is given a pointer to the returned record.
    FuelDepotTileStruct& Depot(uint8_t price) {
        auto& depot = AddRecord<FuelDepotTileStruct>(AddIsland(), "velmora_fueldepot", 0, price);
        // The tank is set outright from its maximum, so repeated calls do not add up: 5 missing
        // leaves 15 of 20 whatever an earlier case did.
        return depot;
    }
    // The ship's tank holds 20.
    void Missing(float units) { Ship().currentFuel = Ship().maxFuel - units; }

    // Lives in the fixture, which gtest builds anew for each test, so no keys carry over from
    // another test.
    BusRecorder gameState{MajorGameEvents::GAME_STATE_CHANNEL};
};

// One row-selection case; rows holds the expected captions in the format of Rows(), with labels in
// brackets.
struct FuelCase {
    uint8_t price;
    float missing;
    int32_t gold;
    std::vector<std::string> rows;
};

// Pins the gold limits between the row sets. At price 3 with 20 missing, half costs 30: 2 gold
// cannot buy one unit and gives bankruptcy, 3 gold buys one, and 31 exceeds the half price, so
// both priced rows appear.
TEST_F(FuelDepotProcessorTest, RowsFollowTankAndGold) {
    const FuelCase cases[] = {
        {3, 0.5f, 100, {"[already_full_fuel]"}},
        {3, 5.f, 100, {"action_refuel:15", "action_refuel_half:8"}},  // 7.5 to even
        {1, 5.f, 100, {"action_refuel:5", "action_refuel_half:2"}},   // 2.5 to even
        {1, 4.5f, 100, {"action_refuel:5", "action_refuel_half:2"}},  // 4.5 missing counts as 5
        {3, 20.f, 2, {"action_declare_bankrupcy:30"}},
        {3, 20.f, 3, {"action_refuel_all_you_can"}},
        {3, 20.f, 31, {"action_refuel:60", "action_refuel_half:30"}},
        {3, 5.f, 8, {"action_refuel_all_you_can"}},  // gold equal to the half price
        {3, 5.f, 9, {"action_refuel:15", "action_refuel_half:8"}},
        {0, 5.f, 1, {"action_refuel:0"}},  // a free depot: no half row
    };
    for (const FuelCase& c : cases) {
        auto& depot = Depot(c.price);
        FuelDepotProcessor processor(&depot);
        Missing(c.missing);
        SetGold(c.gold);
        const auto list = processor.getBuildingOptions();
        EXPECT_EQ(Rows(list), c.rows) << "price " << int(c.price) << " missing " << c.missing << " gold " << c.gold;
        EXPECT_EQ(list.welcomeMessage, "fuel_depot_welcome_header");
        for (const auto& row : list.options)
            if (!row.blankText) {
                EXPECT_EQ(row.icon, Icon::POWER);
            }
    }
}

struct RefuelCase {
    const char* row;
    int32_t gold;
    int32_t goldAfter;
    float fuelAfter;
};

// Spending everything buys whole units yet takes the remainder too: 7 or 8 gold at price 3 gives 2
// units, 15 to 17, and leaves 0. The half row adds 2.5 units for 8 gold.
TEST_F(FuelDepotProcessorTest, RefuelRowsChargeAndFill) {
    // Price 3, 5 units missing of 20.
    const RefuelCase cases[] = {
        {"action_refuel:15", 100, 85, 20.f},
        {"action_refuel_half:8", 100, 92, 17.5f},
        // Gold between half and full price: the full row is offered but does nothing.
        {"action_refuel:15", 12, 12, 15.f},
        {"action_refuel_all_you_can", 8, 0, 17.f},
        {"action_refuel_all_you_can", 7, 0, 17.f},
    };
    for (const RefuelCase& c : cases) {
        FuelDepotProcessor processor(&Depot(3));
        Missing(5.f);
        SetGold(c.gold);
        // The panel is shared by all cases, so closes are counted relative to this value.
        const int closes = panel.closes;
        Click(processor.getBuildingOptions(), c.row);
        EXPECT_EQ(Gold(), c.goldAfter) << c.row << " gold " << c.gold;
        EXPECT_FLOAT_EQ(Ship().currentFuel, c.fuelAfter) << c.row << " gold " << c.gold;
        EXPECT_EQ(panel.closes, closes + 1);
        EXPECT_FALSE(panel.pendingClose) << "refuelling closes without a callback";
    }
}

TEST_F(FuelDepotProcessorTest, OnlyAPaidRefuelPlaysTheEffect) {
    FakeStoryScene story;
    FuelDepotProcessor processor(&Depot(3));
    Missing(5.f);
    SetGold(12);  // between half and full price: the full row does nothing
    Click(processor.getBuildingOptions(), "action_refuel:15");
    EXPECT_TRUE(story.refuelEffects.empty());
}

TEST_F(FuelDepotProcessorTest, AFullTankFliesMoreIconsThanAPartOne) {
    // Price 3, 5 units missing: full 15, half 8, and 8 gold or less takes what it can.
    const struct {
        const char* row;
        int32_t gold;
        int32_t icons;
    } cases[] = {
        {"action_refuel:15", 100, 6},
        {"action_refuel_half:8", 100, 3},
        {"action_refuel_all_you_can", 8, 3},
    };
    for (const auto& c : cases) {
        // A new scene per case keeps the effect list to this click alone, so the comparison below
        // also proves that exactly one effect was played.
        FakeStoryScene story;
        FuelDepotProcessor processor(&Depot(3));
        Missing(5.f);
        SetGold(c.gold);
        Click(processor.getBuildingOptions(), c.row);
        using Effect = std::pair<std::string, int32_t>;
        EXPECT_EQ(story.refuelEffects, std::vector<Effect>{Effect("velmora_fueldepot", c.icons)}) << c.row;
    }
}

TEST_F(FuelDepotProcessorTest, SpendingAllGoldNeverPaysOutWhenGoldIsNegative) {
    FuelDepotProcessor processor(&Depot(3));
    Missing(5.f);
    SetGold(-40);
    const auto list = processor.getBuildingOptions();
    // Stops the test here if the row is absent, before the click.
    ASSERT_EQ(Rows(list), std::vector<std::string>{"action_refuel_all_you_can"});
    Click(list, "action_refuel_all_you_can");
    EXPECT_EQ(Gold(), -40);
    EXPECT_FLOAT_EQ(Ship().currentFuel, 15.f);
}

TEST_F(FuelDepotProcessorTest, BankruptcyPostsDefeatOnceThePanelHasClosed) {
    FuelDepotProcessor processor(&Depot(3));
    Missing(20.f);
    SetGold(2);
    Click(processor.getBuildingOptions(), "action_declare_bankrupcy:30");
    EXPECT_TRUE(gameState.Keys().empty()) << "defeat waits for the panel";
    // Completes the close, which is when the defeat key is posted; the 2 gold stays untouched.
    panel.FinishClosing();
    EXPECT_EQ(gameState.Keys(), std::vector<std::string>{"GAME_DEFEAT"});
    EXPECT_EQ(Gold(), 2);
}

}  // namespace
}  // namespace velmora::testing
