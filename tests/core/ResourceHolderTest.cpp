/*
 * Pins down how ResourceHolder stores, reads, announces and saves its two currencies. Amounts are
 * kept as uncapped doubles, while GetValue, HasMoney and the announced total work with a capped
 * whole number, so several tests set or inspect resourceValue directly to tell the two apart. Save
 * and Load share a fixed order without tags, gold first and then tickets, and the version given to
 * Load decides whether tickets are read at all. Load also repairs values that are not a number or
 * lie too far below zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/ResourceHolder.h"
#include "tests/core/BusRecorder.h"

using velmora::ResourceHolder;
using velmora::testing::BusRecorder;

namespace {

std::vector<uint8_t> DoubleBytes(double v) {
    engine::BinaryWriter w;
    w.WriteDouble(v);
    return w.Bytes();
}

}  // namespace

// The cap of 2000000000 works upwards only. Below zero the limit is the int32 range itself, so
// -3e9 reads as the smallest int32 and not as -2000000000.
TEST(ResourceHolderTest, GetValueCapsAndTruncatesTowardZero) {
    struct Case {
        double stored;
        int32_t expected;
    };
    const Case cases[] = {
        {3.5e9, 2000000000},  {2e9, 2000000000}, {1999999999.9, 1999999999}, {7.9, 7}, {-2.5, -2},
        {-0.9, 0},            {-3e9, std::numeric_limits<int32_t>::min()},  {0.0, 0},
    };
    for (const Case& c : cases) {
        ResourceHolder holder;
        holder.gameResources[ResourceHolder::GOLD].resourceValue = c.stored;
        EXPECT_EQ(holder.GetValue(ResourceHolder::GOLD), c.expected) << c.stored;
    }
}

TEST(ResourceHolderTest, ChangesAreAnnouncedWithKindChangeAndCappedTotal) {
    BusRecorder bus({"resources"});
    ResourceHolder holder;
    // Ten below the cap, so that adding 25 crosses it: 2000000015 is stored while 2000000000 is
    // announced.
    holder.gameResources[ResourceHolder::GOLD].resourceValue = 1999999990.0;

    holder.ChangeMoneyBy(25);
    holder.ChangeResourceBy(ResourceHolder::GUILD_TICKET, 0);
    holder.ChangeResourceBy(ResourceHolder::GUILD_TICKET, -3);

    ASSERT_EQ(bus.entries.size(), 3u);
    const auto& gold = bus.entries[0].message;
    EXPECT_EQ(gold.key, "resource");
    EXPECT_EQ(gold.Get<int32_t>(0), ResourceHolder::GOLD);
    EXPECT_EQ(gold.Get<int32_t>(1), 25);
    EXPECT_EQ(gold.Get<int32_t>(2), 2000000000);  // capped on reading only
    EXPECT_DOUBLE_EQ(holder.gameResources[ResourceHolder::GOLD].resourceValue, 2000000015.0);
    EXPECT_EQ(bus.entries[1].message.Get<int32_t>(0), ResourceHolder::GUILD_TICKET);
    EXPECT_EQ(bus.entries[1].message.Get<int32_t>(1), 0);  // a change of 0 is announced too
    EXPECT_EQ(bus.entries[2].message.Get<int32_t>(2), -3);  // currencies may go negative
}

TEST(ResourceHolderTest, HasMoneyComparesWithCappedGoldOnly) {
    ResourceHolder holder;
    holder.ChangeMoneyBy(100);
    holder.ChangeResourceBy(ResourceHolder::GUILD_TICKET, 1000);
    EXPECT_TRUE(holder.HasMoney(100));
    EXPECT_TRUE(holder.HasMoney(99.5));
    // The price stays a double and is compared with the whole-number reading, so 100 gold does not
    // cover 100.5. For the same reason a stored 5e9 counts as 2e9 and cannot cover 2.5e9.
    EXPECT_FALSE(holder.HasMoney(100.5));
    holder.gameResources[ResourceHolder::GOLD].resourceValue = 5e9;
    EXPECT_TRUE(holder.HasMoney(2e9));
    EXPECT_FALSE(holder.HasMoney(2.5e9));
}

TEST(ResourceHolderTest, NotANumberResultStoresZero) {
    ResourceHolder holder;
    holder.gameResources[ResourceHolder::GOLD].resourceValue = std::numeric_limits<double>::infinity();
    // Infinity minus infinity is not a number. Storing that would spoil all later sums and
    // comparisons, so zero is kept instead.
    holder.gameResources[ResourceHolder::GOLD].decrease(std::numeric_limits<double>::infinity());
    EXPECT_EQ(holder.gameResources[ResourceHolder::GOLD].resourceValue, 0.0);
}

TEST(ResourceHolderTest, SaveWritesGoldThenTicketsAsDoubles) {
    ResourceHolder holder;
    holder.ChangeMoneyBy(150);
    holder.ChangeResourceBy(ResourceHolder::GUILD_TICKET, -2);
    engine::BinaryWriter w;
    holder.Save(w);
    // Eight bytes per currency, lowest byte first, with no count or version in front. Changing the
    // order or width breaks the reading of existing saves.
    const std::vector<uint8_t> expected = {
        0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x62, 0x40,  // 150.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0,  // -2.0
    };
    EXPECT_EQ(w.Bytes(), expected);
}

TEST(ResourceHolderTest, OldSavesHaveNoTicketsAndDeepDebtsReadAsRescue) {
    // Version 5: one double only, tickets start at 0 and the rest of the stream is untouched.
    {
        std::vector<uint8_t> bytes = DoubleBytes(-100000.5);
        bytes.push_back(0xAB);
        engine::BinaryReader r(bytes);
        ResourceHolder holder;
        // Tickets start at 9 to prove that Load clears them when the stream holds none, rather
        // than leaving the old amount. The extra byte 0xAB shows that nothing past the gold is
        // consumed.
        holder.ChangeResourceBy(ResourceHolder::GUILD_TICKET, 9);
        holder.Load(r, 5);
        EXPECT_EQ(holder.GetValue(ResourceHolder::GOLD), 100000);
        EXPECT_EQ(holder.GetValue(ResourceHolder::GUILD_TICKET), 0);
        EXPECT_EQ(r.Remaining(), 1u);
    }
    struct Case {
        double gold, tickets;
        double goldAfter, ticketsAfter;
    };
    // Both currencies follow the same rule separately: anything below -100000 becomes +100000, and
    // a value that is not a number becomes 0. Exactly -100000 is still kept as a debt.
    const Case cases[] = {
        {-100000.0, -99999.0, -100000.0, -99999.0},  // at the edge: unchanged
        {-250000.0, 3.0, 100000.0, 3.0},
        {5e9, -1e12, 5e9, 100000.0},  // large values stay as stored
        {std::nan(""), 1.0, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = DoubleBytes(c.gold);
        const std::vector<uint8_t> tickets = DoubleBytes(c.tickets);
        bytes.insert(bytes.end(), tickets.begin(), tickets.end());
        engine::BinaryReader r(bytes);
        ResourceHolder holder;
        holder.Load(r, 17);
        EXPECT_EQ(holder.gameResources[0].resourceValue, c.goldAfter) << c.gold;
        EXPECT_EQ(holder.gameResources[1].resourceValue, c.ticketsAfter) << c.tickets;
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(ResourceHolderTest, ShortBlockFailsThroughTheReader) {
    const std::vector<uint8_t> bytes = DoubleBytes(10.0);  // tickets missing for version 6
    engine::BinaryReader r(bytes);
    ResourceHolder holder;
    // Version 6 already expects tickets, unlike version 5. The eight bytes satisfy the gold read,
    // then the ticket read runs out of data and its error passes through Load to the caller.
    EXPECT_THROW(holder.Load(r, 6), engine::ReadError);
}
