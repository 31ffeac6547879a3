/*
 * Exercises the static helpers of ResourceCostHint on a buyer made of currencies and a hold of
 * goods. The kind and id of a cost line decide which side pays: currency lines go to the
 * ResourceHolder, item lines to the ResourceContainer. CanAfford compares, Purchase takes and may
 * overdraw a currency, and MultiplyCosts returns a scaled copy. The BusRecorder has to exist
 * before Purchase runs, because it collects the messages that the payment sends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ResourceCostHint.h"
#include "tests/core/BusRecorder.h"

using velmora::ResourceContainer;
using velmora::ResourceCostHint;
using velmora::ResourceHolder;
using Line = ResourceCostHint::ResourceCostRecord;
using Kind = Line::resType;

namespace {

// Currencies are written straight into the fields, not through ChangeResourceBy, so filling a
// purse adds no entries to a recorder that is already listening.
struct Purse {
    ResourceHolder funds;
    ResourceContainer hold{4};
    Purse(int gold, int tickets, int wood) {
        funds.gameResources[ResourceHolder::GOLD].resourceValue = gold;
        funds.gameResources[ResourceHolder::GUILD_TICKET].resourceValue = tickets;
        if (wood > 0) hold.Add("res_wood", wood, 99);
    }
};

}  // namespace

TEST(ResourceCostHintTest, CanAffordTestsEveryLineOnItsOwn) {
    struct Case {
        const char* name;
        std::vector<Line> costs;
        bool affordable;
    };
    const std::vector<Case> cases = {
        {"empty list", {}, true},
        {"gold covered", {{100, Kind::resource, "gold"}}, true},
        {"gold short", {{101, Kind::resource, "gold"}}, false},
        {"any other currency id is gold", {{100, Kind::resource, "coins"}}, true},
        {"tickets are their own currency", {{3, Kind::resource, "guild_ticket"}}, true},
        {"tickets short though gold is plenty", {{4, Kind::resource, "guild_ticket"}}, false},
        {"lines of one good are not summed", {{5, Kind::item, "res_wood"}, {5, Kind::item, "res_wood"}}, true},
        {"good short", {{8, Kind::item, "res_wood"}}, false},
        {"an item line named gold is a good", {{1, Kind::item, "gold"}}, false},
        {"one short line fails the list", {{1, Kind::resource, "gold"}, {9, Kind::item, "res_wood"}}, false},
    };
    // Two lines of 5 wood pass because 5 is compared with the full 7 both times, although together
    // they ask for 10.
    const Purse purse(100, 3, 7);
    for (const Case& c : cases) {
        EXPECT_EQ(ResourceCostHint::CanAfford(c.costs, purse.funds, purse.hold), c.affordable) << c.name;
    }
}

TEST(ResourceCostHintTest, PurchasePaysEachLineAndAnnouncesEachCurrencyLine) {
    velmora::testing::BusRecorder bus({"resources"});
    Purse purse(100, 3, 7);
    const std::vector<Line> costs = {
        {5, Kind::item, "res_wood"},           // taken
        {5, Kind::item, "res_wood"},           // only 2 left: strict, takes nothing
        {150, Kind::resource, "gold"},         // no test: gold may go below zero
        {2, Kind::resource, "guild_ticket"},
    };
    // Purchase does not refuse a list that CanAfford would reject, so callers must test first.
    // Here wood goes from 7 to 2, gold from 100 to -50 and tickets from 3 to 1.
    ResourceCostHint::Purchase(costs, purse.funds, purse.hold);
    EXPECT_EQ(purse.hold.CountAmount("res_wood"), 2);
    EXPECT_EQ(purse.funds.GetValue(ResourceHolder::GOLD), -50);
    EXPECT_EQ(purse.funds.GetValue(ResourceHolder::GUILD_TICKET), 1);
    ASSERT_EQ(bus.entries.size(), 2u);
    EXPECT_EQ(bus.entries[0].message.Get<int32_t>(1), -150);
    EXPECT_EQ(bus.entries[1].message.Get<int32_t>(0), ResourceHolder::GUILD_TICKET);
}

TEST(ResourceCostHintTest, MultiplyCostsMakesNewLines) {
    const std::vector<Line> costs = {{50, Kind::resource, "gold"}, {2, Kind::item, "res_wood"}};
    const auto tripled = ResourceCostHint::MultiplyCosts(costs, 3);
    EXPECT_EQ(tripled, (std::vector<Line>{{150, Kind::resource, "gold"}, {6, Kind::item, "res_wood"}}));
    EXPECT_EQ(costs[0].amount, 50);
    // The product is a 32-bit one: it wraps rather than saturating.
    const std::vector<Line> big = {{0x40000000, Kind::resource, "gold"}};
    // 0x40000000 times 4 is 2^32, whose low 32 bits are all zero.
    EXPECT_EQ(ResourceCostHint::MultiplyCosts(big, 4)[0].amount, 0);

    Line line(5, Kind::item, "res_stone");
    line.AddAmount(-7);
    EXPECT_EQ(line.amount, -2);
}
