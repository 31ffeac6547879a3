// What a caravan does at each kind of route point, against holds, gold, the post's cash and
// stock and the island's stores worked out by hand. Every case also checks that nothing else of
// the world changed, and what the map is told to show.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/GameSkills.h"
#include "seamap/parts/CaravanActions.h"
#include "tests/seamap/CaravanFixture.h"

namespace velmora::testing {
namespace {

using P = ShipRoute::PointType;
using State = std::map<std::string, int32_t>;

enum class Where { Town, Bare, Lake, Tower, AbandonedPost };

// One row of the table. Whatever a row leaves out starts at a default: no goods, 100 gold and the
// fixture's 500 in the post's cash.
struct ActionCase {
    const char* name;
    P type;
    Where where;
    // Becomes the goods list of a trade point, in a container with one slot more than there are
    // entries here. The extra slot lets an order exceed a stack of 20: 25 wood is kept as 20 and
    // 5. Types that IsTradeType turns down ignore it.
    std::vector<Stack> order;
    std::vector<Stack> hold;
    bool movesOn;
    State changes;             // what differs afterwards; 0 for goods that are gone
    // Carries a sign: selling shows a gain, as 40 for five wood, and buying a loss, as -100 when
    // all the gold is spent.
    int32_t moneyShown = 0;    // the money the map shows over the island
    State setup = {};          // gold, cash, water, the inn's, wreck's and tower's stores, skills
    std::vector<Stack> stock = {};
    std::vector<Stack> stored = {};
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failing case
// would show up as the raw bytes of the struct.
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class CaravanActionsTest : public CaravanWorld, public ::testing::WithParamInterface<ActionCase> {
protected:
    // Adds up amounts by good, so goods spread over several stacks count as one number and the way
    // they are stacked is not compared. Stock of 20 and 10 wood reads as 30 under "post:res_wood".
    // Slots that are null or hold nothing add no entry.
    static void AddGoods(State& state, const std::string& prefix, const ResourceContainer& container) {
        for (const auto& slot : container.getRawItems())
            if (slot && slot->amount > 0) state[prefix + slot->key] += slot->amount;
    }

    // Flattens the state the cases deal with into one map, so that a single comparison covers it.
    // The prefixes keep the same good apart in the hold, the post and the storage. The changes of
    // a row use these keys; the tower's level, the discount and the skill are inputs and are not
    // compared.
    State Snapshot(const ShipData& ship) const {
        State state{{"gold", Gold()},
                    {"cash", post.moneyleft},
                    {"water", ship.waterStored},
                    {"tower", tower->waterLeft},
                    {"inn:res_bread", inn->breadStored},
                    {"inn:res_apple_juice", inn->juiceStored},
                    {"wreck:res_wheat", wreck->wheatStored}};
        AddGoods(state, "hold:", ship.mainShipContainer);
        AddGoods(state, "post:", post.tileItems);
        AddGoods(state, "storage:", storage->inventory);
        return state;
    }

    // Goods that are gone are missing from a new snapshot but stand as an explicit 0 in the
    // expected state. Dropping zeros on both sides makes the two equal; negative amounts, such as
    // a debt of 50, stay in.
    static State WithoutZeros(State state) {
        std::erase_if(state, [](const auto& entry) { return entry.second == 0; });
        return state;
    }

    // Runs after the general setup, so the values of a row win over it: gold set here replaces the
    // 100 given to all cases. A key has to match one of these names to have an effect.
    void Apply(const State& setup, ShipData& ship) {
        for (const auto& [key, value] : setup) {
            if (key == "gold") SetGold(value);
            if (key == "cash") post.moneyleft = value;
            if (key == "water") ship.waterStored = value;
            if (key == "tower") tower->waterLeft = value;
            // The level decides how much the tower holds. At level 1 the limit is 240, so a tower
            // at 230 takes 10 of the 16 units aboard and leaves 6.
            if (key == "towerLevel") tower->buildingLevel = value;
            if (key == "inn:res_bread") inn->breadStored = value;
            if (key == "wreck:res_wheat") wreck->wheatStored = value;
            // The post's discount and the skill below both lower its 20 % tax. Together, at 2 and
            // 80, they would take it below zero, and the price paid then stops at the full 10 a
            // unit: five wood bring 50.
            if (key == "discount") post.discountLevel = value;
            if (key == "optimisation") SetSkill(GameSkills::OPTIMIZATION_SKILL_ID, value);
        }
    }

    // Has a side effect for AbandonedPost, which is the town with its post switched to abandoned.
    // The switch happens while the route point is being built, thus before the snapshot and the
    // action.
    const IslandMapStruct& Island(Where where) {
        switch (where) {
            case Where::Town: return town;
            case Where::AbandonedPost: post.abandoned = true; return town;
            case Where::Bare: return bare;
            case Where::Lake: return lake;
            case Where::Tower: return towerIsland;
        }
        return town;
    }
};

// Takes a snapshot of the prepared world, writes the row's changes over it and expects the world
// after one visit to equal the result. Anything a row leaves out must therefore stay as it was; a
// row with empty changes asserts that nothing moved at all.
TEST_P(CaravanActionsTest, ChangesExactlyWhatThePointSays) {
    const ActionCase& c = GetParam();
    SetGold(100);
    ShipData& ship = AddCaravan(town.mapPos);
    ship.mainShipContainer = Goods(2, c.hold);
    post.tileItems = Goods(TradePostTileStruct::CONTAINER_SIZE, c.stock);
    storage->inventory = Goods(StorageTileStruct::START_SLOTS, c.stored);
    Apply(c.setup, ship);
    ShipRoute::RoutePoint& point = AddPoint(ship, ShipRoute::RoutePoint::IsTradeType(c.type)
                                                      ? Trade(Island(c.where), c.type, c.order)
                                                      : Plain(Island(c.where), c.type));
    // Has to follow the whole setup, Island() included, since whatever changes after this line
    // counts as an effect of the visit.
    State expected = Snapshot(ship);
    for (const auto& [key, value] : c.changes) expected[key] = value;
    // MoneyShown() adds up the messages recorded since the last clear, so any left from the setup
    // must go first.
    bus.Clear();

    EXPECT_EQ(CaravanActions::ActAtPoint(1, ship, point), c.movesOn);
    EXPECT_EQ(WithoutZeros(Snapshot(ship)), WithoutZeros(expected));
    EXPECT_EQ(MoneyShown(), c.moneyShown);
}

// After tax a post pays 8 for wood and 12 for stone, but the units its cash covers are counted at
// the price before tax: 35 in cash buys 35 / 10 = 3 wood, pays 24 and keeps 11. Buying is untaxed
// and follows the order of the list: 100 gold buys 5 wood for 50, then 50 / 15 = 3 stone for 45,
// and 5 is left. BUY_UP_TO and LOAD_WAIT_FOR_X count what is already aboard towards the listed
// amount, while LOAD takes that amount again on top.
const ActionCase kCases[] = {
    // Selling: tax 20 %, wood 10, stone 15; the goods list names the goods, not amounts.
    {"SellEverythingToARichPost", P::SELL, Where::Town, {{"res_wood", 1}}, {{"res_wood", 5}}, true,
     {{"hold:res_wood", 0}, {"gold", 140}, {"cash", 460}}, 40},
    {"SellUntilThePostsCashRunsOut", P::SELL, Where::Town, {{"res_wood", 1}}, {{"res_wood", 10}}, false,
     {{"hold:res_wood", 7}, {"gold", 124}, {"cash", 11}}, 24, {{"cash", 35}}},
    {"ABrokePostBuysNothingAndHolds", P::SELL, Where::Town, {{"res_wood", 1}}, {{"res_wood", 5}}, false, {}, 0,
     {{"cash", 0}}},
    {"ABrokePostLetsADontWaitPointGo", P::SELL_DONT_WAIT, Where::Town, {{"res_wood", 1}}, {{"res_wood", 5}}, true, {},
     0, {{"cash", 0}}},
    {"APostInDebtBuysNothing", P::SELL, Where::Town, {{"res_wood", 1}}, {{"res_wood", 5}}, false, {}, 0,
     {{"cash", -50}}},
    {"OnlyListedGoodsAreSold", P::SELL, Where::Town, {{"res_stone", 1}}, {{"res_wood", 5}, {"res_stone", 2}}, true,
     {{"hold:res_stone", 0}, {"gold", 124}, {"cash", 476}}, 24},
    {"ATaxCutBelowZeroPaysNoMoreThanTheGoods", P::SELL, Where::Town, {{"res_wood", 1}}, {{"res_wood", 5}}, true,
     {{"hold:res_wood", 0}, {"gold", 150}, {"cash", 450}}, 50, {{"discount", 2}, {"optimisation", 80}}},
    {"AnAbandonedPostHoldsASellPoint", P::SELL, Where::AbandonedPost, {{"res_wood", 1}}, {{"res_wood", 5}}, false, {}},

    // Buying: gold 100 unless set; two hold slots of 20.
    {"BuyFillsAnEmptyHold", P::BUY, Where::Town, {{"res_wood", 1}}, {}, true,
     {{"hold:res_wood", 10}, {"gold", 0}, {"post:res_wood", 20}}, -100, {}, {{"res_wood", 20}, {"res_wood", 10}}},
    {"BuyWithAFullHoldBuysNothing", P::BUY, Where::Town, {{"res_wood", 1}}, {{"res_stone", 20}, {"res_stone", 20}},
     true, {}, 0, {}, {{"res_wood", 20}}},
    {"BuyWithAPartlyFullHoldTakesWhatFits", P::BUY, Where::Town, {{"res_wood", 1}},
     {{"res_stone", 20}, {"res_wood", 15}}, true, {{"hold:res_wood", 20}, {"gold", 950}, {"post:res_wood", 15}}, -50,
     {{"gold", 1000}}, {{"res_wood", 20}}},
    {"GoldRunsOutOverTwoGoods", P::BUY, Where::Town, {{"res_wood", 1}, {"res_stone", 1}}, {}, true,
     {{"hold:res_wood", 5}, {"hold:res_stone", 3}, {"gold", 5}, {"post:res_wood", 0}, {"post:res_stone", 7}}, -95, {},
     {{"res_wood", 5}, {"res_stone", 10}}},
    {"NegativeGoldBuysNothing", P::BUY, Where::Town, {{"res_wood", 1}}, {}, true, {}, 0, {{"gold", -20}},
     {{"res_wood", 20}}},
    {"BuyUpToTakesTheRestockAndWaits", P::BUY_UP_TO, Where::Town, {{"res_wood", 10}}, {}, false,
     {{"hold:res_wood", 4}, {"gold", 60}, {"post:res_wood", 0}}, -40, {}, {{"res_wood", 4}}},
    {"BuyUpToTopsUpAndSailsOn", P::BUY_UP_TO, Where::Town, {{"res_wood", 10}}, {{"res_wood", 6}}, true,
     {{"hold:res_wood", 10}, {"gold", 60}, {"post:res_wood", 16}}, -40, {}, {{"res_wood", 20}}},
    {"BuyUpToWithANearlyFullHoldBuysWhatFits", P::BUY_UP_TO, Where::Town, {{"res_wood", 25}},
     {{"res_stone", 20}, {"res_wood", 12}}, false, {{"hold:res_wood", 20}, {"gold", 920}, {"post:res_wood", 12}}, -80,
     {{"gold", 1000}}, {{"res_wood", 20}}},
    {"BuyUpToAtAnAbandonedPostSailsOn", P::BUY_UP_TO, Where::AbandonedPost, {{"res_wood", 10}}, {}, true, {}, 0, {},
     {{"res_wood", 20}}},
    {"BuyWithoutAPostSailsOn", P::BUY, Where::Bare, {{"res_wood", 1}}, {}, true, {}},

    // Loading from and unloading to the island's storage.
    {"LoadTakesTheListedAmountsAgain", P::LOAD, Where::Town, {{"res_wood", 5}}, {{"res_wood", 5}}, true,
     {{"hold:res_wood", 10}, {"storage:res_wood", 7}}, 0, {}, {}, {{"res_wood", 12}}},
    {"LoadIntoAFullHoldTakesNothing", P::LOAD, Where::Town, {{"res_wood", 5}},
     {{"res_stone", 20}, {"res_stone", 20}}, true, {}, 0, {}, {}, {{"res_wood", 12}}},
    {"LoadTakesWhatFitsOfALotTheHoldCannotTakeWhole", P::LOAD, Where::Town, {{"res_wood", 10}},
     {{"res_stone", 20}, {"res_wood", 15}}, true, {{"hold:res_wood", 20}, {"storage:res_wood", 25}}, 0, {}, {},
     {{"res_wood", 20}, {"res_wood", 10}}},
    {"LoadAndWaitWithANearlyFullHoldTakesWhatFits", P::LOAD_WAIT_FOR_X, Where::Town, {{"res_wood", 25}},
     {{"res_stone", 20}, {"res_wood", 15}}, false, {{"hold:res_wood", 20}, {"storage:res_wood", 25}}, 0, {}, {},
     {{"res_wood", 20}, {"res_wood", 10}}},
    {"LoadAndWaitTopsUpAndWaits", P::LOAD_WAIT_FOR_X, Where::Town, {{"res_wood", 8}}, {{"res_wood", 5}}, false,
     {{"hold:res_wood", 7}, {"storage:res_wood", 0}}, 0, {}, {}, {{"res_wood", 2}}},
    {"LoadAndWaitSailsOnOnceToppedUp", P::LOAD_WAIT_FOR_X, Where::Town, {{"res_wood", 8}}, {{"res_wood", 5}}, true,
     {{"hold:res_wood", 8}, {"storage:res_wood", 7}}, 0, {}, {}, {{"res_wood", 10}}},
    {"LoadAndWaitWithoutAStorageSailsOn", P::LOAD_WAIT_FOR_X, Where::Bare, {{"res_wood", 8}}, {}, true, {}},
    {"UnloadEverything", P::UNLOAD, Where::Town, {}, {{"res_wood", 5}, {"res_stone", 3}}, true,
     {{"hold:res_wood", 0}, {"hold:res_stone", 0}, {"storage:res_wood", 5}, {"storage:res_stone", 3}}},
    {"UnloadListedGoods", P::UNLOAD_SPECIFIC, Where::Town, {{"res_wood", 3}}, {{"res_wood", 5}, {"res_stone", 3}},
     true, {{"hold:res_wood", 2}, {"storage:res_wood", 3}}},

    // Supplies: an inn stores up to 20 bread and 20 juice, the chicken 15 wheat.
    {"SupplyAnInn", P::UNLOAD_BREAD_AND_JUICE, Where::Town, {}, {{"res_bread", 7}, {"res_apple_juice", 20}}, true,
     {{"hold:res_bread", 2}, {"hold:res_apple_juice", 0}, {"inn:res_bread", 20}, {"inn:res_apple_juice", 20}}, 0,
     {{"inn:res_bread", 15}}},
    {"AFullInnTakesNoBread", P::UNLOAD_BREAD_AND_JUICE, Where::Town, {}, {{"res_bread", 7}}, true, {}, 0,
     {{"inn:res_bread", 20}}},
    {"NoInnLeavesTheBreadAboard", P::UNLOAD_BREAD_AND_JUICE, Where::Bare, {}, {{"res_bread", 7}}, true, {}},
    {"FeedTheChicken", P::UNLOAD_WHEAT, Where::Town, {}, {{"res_wheat", 7}}, true,
     {{"hold:res_wheat", 2}, {"wreck:res_wheat", 15}}, 0, {{"wreck:res_wheat", 10}}},

    // Water: two hold slots carry 16 units.
    {"TakeWaterFromATower", P::TAKE_WATER, Where::Tower, {}, {}, true, {{"water", 16}, {"tower", 88}}, 0,
     {{"water", 4}, {"tower", 100}}},
    {"ACaravanAboveItsBarrelsTakesNone", P::TAKE_WATER, Where::Tower, {}, {}, true, {}, 0,
     {{"water", 20}, {"tower", 100}}},
    {"TakeWaterAtALake", P::TAKE_WATER, Where::Lake, {}, {}, true, {{"water", 16}}, 0, {{"water", 3}}},
    {"DeliverWaterToALevelOneTower", P::DELIVER_WATER, Where::Tower, {}, {}, true, {{"water", 6}, {"tower", 240}}, 0,
     {{"towerLevel", 1}, {"tower", 230}, {"water", 16}}},
    {"ATowerAboveItsCapacityTakesNone", P::DELIVER_WATER, Where::Tower, {}, {}, true, {}, 0,
     {{"tower", 70}, {"water", 16}}},
    {"NoTowerKeepsTheWater", P::DELIVER_WATER, Where::Bare, {}, {}, true, {}, 0, {{"water", 16}}},
    {"NoBazaarSailsOn", P::BAZAAR_SELL, Where::Bare, {}, {{"res_wood", 5}}, true, {}},
};

// Case names become test names, so they must be unique and made of letters, digits and
// underscores; GoogleTest refuses others.
INSTANTIATE_TEST_SUITE_P(Points, CaravanActionsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CaravanSellTest : public CaravanWorld {};

// The second visit starts from the cash the first one left. With 20 it sells 20 / 10 = 2 wood for
// 16, so 3 stay aboard and the post keeps 4.
TEST_F(CaravanSellTest, TwoCaravansShareThePostsCash) {
    post.moneyleft = 60;
    ShipData& first = AddCaravan(town.mapPos);
    ShipData& second = AddCaravan(town.mapPos);
    for (ShipData* ship : {&first, &second}) {
        ship->mainShipContainer = Goods(2, {{"res_wood", 5}});
        AddPoint(*ship, Trade(town, P::SELL, {{"res_wood", 1}}));
    }
    const int32_t gold = Gold();
    EXPECT_TRUE(CaravanActions::ActAtPoint(2, first, *first.activeCaravanRoute->routePoints[0]));
    // 5 wood for 40 leaves 20: the second gets two units' worth.
    EXPECT_FALSE(CaravanActions::ActAtPoint(2, second, *second.activeCaravanRoute->routePoints[0]));
    EXPECT_EQ(second.mainShipContainer.CountAmount("res_wood"), 3);
    EXPECT_EQ(post.moneyleft, 4);
    EXPECT_EQ(Gold(), gold + 40 + 16);
    EXPECT_EQ(MoneyShown(), 40 + 16);
}

TEST_F(CaravanSellTest, ASellPointTriesOncePerDay) {
    ShipData& ship = AddCaravan(town.mapPos);
    ship.mainShipContainer = Goods(2, {{"res_wood", 10}});
    ShipRoute::RoutePoint& point = AddPoint(ship, Trade(town, P::SELL_DONT_WAIT, {{"res_wood", 1}}));
    // Covers 30 / 10 = 3 of the 10 wood. A SELL_DONT_WAIT point lets the caravan go with the other
    // 7 aboard.
    post.moneyleft = 30;
    EXPECT_TRUE(CaravanActions::ActAtPoint(3, ship, point));
    EXPECT_EQ(ship.mainShipContainer.CountAmount("res_wood"), 7);
    // Money arrives, but the same day holds the caravan and sells nothing.
    post.moneyleft = 500;
    EXPECT_FALSE(CaravanActions::ActAtPoint(3, ship, point));
    EXPECT_EQ(ship.mainShipContainer.CountAmount("res_wood"), 7);
    EXPECT_TRUE(CaravanActions::ActAtPoint(4, ship, point));
    EXPECT_EQ(ship.mainShipContainer.CountAmount("res_wood"), 0);
}

TEST_F(CaravanSellTest, BazaarPricesFallAsTheVisitFloodsTheBazaar) {
    market->peopleIndicator = {2, 2, 2, 2, 2};  // 15 to 17 customers, each taking one or two units
    ShipData& ship = AddCaravan(town.mapPos);
    ship.mainShipContainer = Goods(2, {{"res_wood", 20}, {"res_wood", 20}});
    ShipRoute::RoutePoint& point = AddPoint(ship, Plain(town, P::BAZAAR_SELL));
    const int32_t gold = Gold();
    EXPECT_FALSE(CaravanActions::ActAtPoint(0, ship, point));
    const int32_t left = ship.mainShipContainer.CountAmount("res_wood");
    const int32_t sold = 40 - left;
    ASSERT_GE(sold, 15);
    // At most 17 customers take at most 34 of the 40 units, so some wood is left for the visit on
    // the next day.
    ASSERT_GT(left, 0);
    // A unit sold adds one to the bazaar's supply, which is what pushes the price down.
    EXPECT_EQ(session.economy.GetSupply("res_wood"), Economy::BASE_DEMAND + sold);
    // Wood starts rare, 13 a unit, and falls toward the floor of 3 as the bazaar fills with it.
    const int32_t earned = Gold() - gold;
    EXPECT_LT(earned, 13 * sold);
    EXPECT_GT(earned, 3 * sold);
    EXPECT_EQ(MoneyShown(), earned);
    // One visit a day: the same day sells nothing more, the next one does.
    EXPECT_FALSE(CaravanActions::ActAtPoint(0, ship, point));
    EXPECT_EQ(ship.mainShipContainer.CountAmount("res_wood"), left);
    // The result goes unchecked because it depends on the customers whether the rest sells out.
    CaravanActions::ActAtPoint(1, ship, point);
    EXPECT_LT(ship.mainShipContainer.CountAmount("res_wood"), left);
}

TEST_F(CaravanSellTest, AnEmptyHoldLeavesTheBazaarAtOnce) {
    ShipData& ship = AddCaravan(town.mapPos);
    ShipRoute::RoutePoint& point = AddPoint(ship, Plain(town, P::BAZAAR_SELL));
    EXPECT_TRUE(CaravanActions::ActAtPoint(0, ship, point));
    // The day is not recorded, so a visit with nothing to sell does not use up the one of that
    // day.
    EXPECT_EQ(point.lastDayChecked, -1);
}

// Room is the gap in stacks of the same good plus 20 for a free slot: 15 wood in two slots leave 5
// + 20 = 25. A slot with another good offers none, even when it holds just 3.
TEST(CaravanRoomTest, CountsWhatAddWouldPlace) {
    ResourceLoader catalogue(TestGoods());
    struct Case {
        std::vector<Stack> held;
        int32_t capacity;
        int32_t room;
    };
    const Case cases[] = {
        {{}, 2, 40},
        {{{"res_wood", 15}}, 2, 25},
        {{{"res_stone", 20}, {"res_wood", 15}}, 2, 5},
        {{{"res_stone", 20}, {"res_stone", 20}}, 2, 0},
        {{{"res_stone", 3}}, 1, 0},
    };
    for (const Case& c : cases) {
        ResourceContainer hold = Goods(c.capacity, c.held);
        const int32_t room = CaravanActions::RoomFor(hold, "res_wood", 20);
        EXPECT_EQ(room, c.room);
        // Add agrees: exactly room fits.
        EXPECT_EQ(hold.Add("res_wood", room + 1, 20).notAdded, 1);
    }
}

}  // namespace
}  // namespace velmora::testing
