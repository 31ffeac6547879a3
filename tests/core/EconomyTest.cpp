/*
 * Checks how bazaar supply turns into a demand ratio, how supply decays, how purchase prices are
 * averaged and how all of it is saved. Supply tests seed a fresh Economy, change a good and read
 * the result back; a good not seen before starts at a base of 5. The purchase functions are static
 * and work on a table passed in by the caller. The last two tests pin the byte layout and the
 * failure on malformed blocks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Economy.h"
#include "core/ResourceLoader.h"

using velmora::Economy;

namespace {

// Makes distinct keys, so that count goods at the base of 5 give a total supply of 5 times count.
std::vector<std::string> Goods(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("res_good" + std::to_string(i));
    return keys;
}

}  // namespace

TEST(EconomyTest, PopulateDemandStartsEveryGoodAtTheBase) {
    const velmora::ResourceLoader catalogue({{"res_wood", "wood", 100, 3, ""}, {"res_stone", "stone", 50, 2, ""}});
    Economy economy;
    economy.PopulateDemand(catalogue);
    ASSERT_EQ(economy.bazaarSupply.size(), 2u);
    // Stone sorts before wood, so finding wood first shows that the table keeps insertion order.
    EXPECT_EQ(economy.bazaarSupply.begin()->first, "res_wood");
    EXPECT_EQ(economy.GetSupply("res_wood"), 5);
    EXPECT_EQ(economy.GetSupply("res_stone"), 5);
}

TEST(EconomyTest, DemandRatioFollowsTheGoodsShareOfSupply) {
    struct Case {
        int goods;
        int raisedBy;  // added to the first good's supply
        float expected;
    };
    // A raise counts in the good's own supply and in the total: 20 goods hold 100, and raising the
    // first by 4 gives 9 of 104, or 0.087. That is past the 0.08 step, so the ratio drops from
    // 1.33 to 1.0.
    const Case cases[] = {
        {3, 0, 0.33f},   // share 1/3
        {20, 0, 1.33f},  // 5/100
        {20, 3, 1.33f},  // 8/103, just below 0.08
        {20, 4, 1.0f},   // 9/104
        {20, 20, 0.66f}, // 25/120, above 0.15
        {20, 40, 0.33f}, // 45/140, above 0.25
    };
    for (const auto& c : cases) {
        Economy economy;
        economy.PopulateDemand(Goods(c.goods));
        if (c.raisedBy) economy.IncreaseSupply("res_good0", c.raisedBy);
        EXPECT_FLOAT_EQ(economy.GetDemandRatio("res_good0"), c.expected)
            << c.goods << " goods, first raised by " << c.raisedBy;
    }
}

TEST(EconomyTest, MissingGoodIsAddedAfterTheSumIsTaken) {
    Economy economy;
    // Twelve goods at 5: sum 60. A new good's share is 5/60 = 0.083 (ratio 1.0); counted in the
    // sum it would be 5/65 = 0.077 (ratio 1.33).
    economy.PopulateDemand(Goods(12));
    // Asking for the ratio of an unknown good has a side effect: the good is entered at the base,
    // which makes thirteen goods.
    EXPECT_FLOAT_EQ(economy.GetDemandRatio("res_new"), 1.0f);
    ASSERT_NE(economy.bazaarSupply.Find("res_new"), nullptr);
    EXPECT_EQ(*economy.bazaarSupply.Find("res_new"), 5);
    EXPECT_EQ(economy.bazaarSupply.size(), 13u);
}

TEST(EconomyTest, EmptyBazaarReadsAsFullyOversupplied) {
    Economy economy;
    EXPECT_FLOAT_EQ(economy.GetDemandRatio("res_wood"), 0.33f);
    // The first query entered the good at 5, so it is set back to 0. The total is zero again, this
    // time with a good listed, and the ratio must still be the lowest one.
    economy.bazaarSupply.Set("res_wood", 0);
    EXPECT_FLOAT_EQ(economy.GetDemandRatio("res_wood"), 0.33f);
}

TEST(EconomyTest, IncreaseSupplyOfAMissingGoodStartsFromTheBase) {
    Economy economy;
    economy.IncreaseSupply("res_fish", 3);
    // The base is added once only: 5 + 3 gives 8 here, and the next raise gives 8 + 2 = 10.
    EXPECT_EQ(economy.GetSupply("res_fish"), 8);
    economy.IncreaseSupply("res_fish", 2);
    EXPECT_EQ(economy.GetSupply("res_fish"), 10);
}

TEST(EconomyTest, WeeklyDecayDrivesSupplyBackTowardTheBase) {
    // Supply above 5 loses 15 percent of itself, rounded to a whole number: 50 loses 7.5, rounded
    // to 8, which leaves 42. Supply of 5 or less stays as it is; otherwise 5 would lose 0.75,
    // rounded to 1, and fall below the base.
    struct Case {
        int32_t before, after;
    };
    // 30 x 0.15f is exactly 4.5 in single precision and rounds to even (4).
    const Case cases[] = {{6, 5},   {9, 8},   {10, 8},  {30, 26}, {50, 42},
                          {100, 85}, {5, 5},  {3, 3},   {13, 11}, {0, 0}};
    Economy economy;
    for (size_t i = 0; i < std::size(cases); ++i)
        economy.bazaarSupply.Set("res_" + std::to_string(i), cases[i].before);
    // All ten goods decay in one call, so each result must depend on that good alone and not on
    // the total.
    economy.DriveDemandUp();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(*economy.bazaarSupply.Find("res_" + std::to_string(i)), cases[i].after)
            << "from " << cases[i].before;
}

TEST(EconomyTest, AveragePurchasePriceWeighsEachPurchase) {
    Economy::PricingTable table;
    Economy::AddPurchasedItem(table, "res_wood", 10, 100.f);
    // The last argument is the price of the whole purchase, not of one unit: 100 + 300 paid for 20
    // units gives an average of 20.
    Economy::AddPurchasedItem(table, "res_wood", 10, 300.f);
    const auto* entry = Economy::GetAveragePurchasePrice(table, "res_wood");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->amount, 20);
    EXPECT_FLOAT_EQ(entry->averagePrice, 20.f);

    Economy::ReduceItemAmount(table, "res_wood", 5);
    // Looked up again after the change instead of relying on the earlier pointer into the table.
    entry = Economy::GetAveragePurchasePrice(table, "res_wood");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->amount, 15);
    EXPECT_FLOAT_EQ(entry->averagePrice, 20.f);  // selling does not change what was paid

    Economy::ReduceItemAmount(table, "res_wood", 15);
    // Once the last unit is gone the lookup returns null, not an entry with amount 0.
    EXPECT_EQ(Economy::GetAveragePurchasePrice(table, "res_wood"), nullptr);
}

TEST(EconomyTest, AveragePriceIgnoresAbsentGoodsAndEmptyPurchases) {
    Economy::PricingTable table;
    // Reducing a good that was never bought must not create an entry for it.
    Economy::ReduceItemAmount(table, "res_wood", 3);
    EXPECT_TRUE(table.empty());
    // No units bought: nothing to average, and no division by zero.
    Economy::AddPurchasedItem(table, "res_wood", 0, 50.f);
    EXPECT_EQ(Economy::GetAveragePurchasePrice(table, "res_wood"), nullptr);
    // The 50 paid for no units must not leak into this average: 10 / 4 is 2.5, while 60 / 4 would
    // be 15.
    Economy::AddPurchasedItem(table, "res_wood", 4, 10.f);
    Economy::AddPurchasedItem(table, "res_wood", 0, 50.f);
    ASSERT_NE(table.Find("res_wood"), nullptr);
    EXPECT_FLOAT_EQ(table.Find("res_wood")->averagePrice, 2.5f);
    EXPECT_EQ(table.Find("res_wood")->amount, 4);
}

TEST(EconomyTest, SaveBlockLayout) {
    Economy economy;
    Economy::AddPurchasedItem(economy.averagePricingTablePlayer, "ab", 2, 3.f);  // 1.5
    economy.bazaarSupply.Set("c", 7);
    // A negative supply shows that the value is written as a signed 32-bit number, so -1 becomes
    // four 0xFF bytes.
    economy.bazaarSupply.Set("de", -1);
    engine::BinaryWriter writer;
    economy.Save(writer);
    const std::vector<uint8_t> expected = {
        1, 0, 0, 0,                  // one average price
        2, 'a', 'b', 2, 0, 0, 0,     // "ab", amount 2
        0x00, 0x00, 0xC0, 0x3F,      // 1.5f
        2, 0, 0, 0,                  // two supplies, in insertion order
        1, 'c', 7, 0, 0, 0,          //
        2, 'd', 'e', 0xFF, 0xFF, 0xFF, 0xFF,
    };
    EXPECT_EQ(writer.Bytes(), expected);

    engine::BinaryReader reader(writer.Bytes());
    Economy read(reader, 17);
    // The reader must stop exactly at the end of the block, or whatever follows it in a save would
    // be read from the wrong place.
    EXPECT_TRUE(reader.AtEnd());
    ASSERT_EQ(read.bazaarSupply.size(), 2u);
    EXPECT_EQ(read.bazaarSupply.begin()->first, "c");
    EXPECT_EQ(read.GetSupply("de"), -1);
    ASSERT_NE(read.averagePricingTablePlayer.Find("ab"), nullptr);
    EXPECT_FLOAT_EQ(read.averagePricingTablePlayer.Find("ab")->averagePrice, 1.5f);
}

TEST(EconomyTest, ShortOrOversizedBlockFailsCleanly) {
    const std::vector<std::vector<uint8_t>> bad = {
        {},                                      // nothing at all
        {1, 0, 0, 0, 2, 'a', 'b', 2, 0},         // entry cut short
        {0xFF, 0xFF, 0xFF, 0x7F},                // absurd count
        {0, 0, 0, 0, 0x10, 0, 0, 0, 1, 'c'},     // supply count beyond the bytes left
        {0xFF, 0xFF, 0xFF, 0xFF},                // negative count
    };
    for (const auto& bytes : bad) {
        engine::BinaryReader reader(bytes);
        // The type matters: a huge or negative count has to end as a ReadError, not as a failed
        // allocation or some other exception.
        EXPECT_THROW(Economy(reader, 17), engine::ReadError) << bytes.size() << " bytes";
    }
}
