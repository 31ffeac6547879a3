/*
 * Checks the record of which towns and price levels a player has seen, how a real level is shown
 * from that partial knowledge, and how the record is saved and read back. Discover feeds the towns
 * and the levels per good, and GetPerceivedPriceIndex and Save both work from those lists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/PriceDiscovery.h"

using velmora::PriceDiscovery;

TEST(PriceDiscoveryTest, DiscoverRecordsTownsOnceAndKeepsLevelsSortedWithoutDuplicates) {
    PriceDiscovery discovery;
    EXPECT_TRUE(discovery.Discover(4, {{"res_wood", 3}, {"res_stone", 0}}));
    // The return value tells only whether the town is new, not whether a price was learned.
    EXPECT_FALSE(discovery.Discover(4, {{"res_wood", 3}, {"res_stone", 0}}));
    EXPECT_EQ(discovery.discoveredTowns, std::vector<int32_t>{4});
    EXPECT_EQ(discovery.discoveredPrices.Find("res_wood")->discoveredIndexes,
              std::vector<int32_t>{3});

    // The same island seen again later with a new price still teaches the new level.
    EXPECT_FALSE(discovery.Discover(4, {{"res_wood", 1}}));
    // The levels arrive as 4 and then 1, and 1 is known already. The list must still come out
    // sorted and without a repeat.
    EXPECT_TRUE(discovery.Discover(7, {{"res_wood", 4}, {"res_wood", 1}}));
    EXPECT_EQ(discovery.discoveredTowns, (std::vector<int32_t>{4, 7}));
    EXPECT_EQ(discovery.discoveredPrices.Find("res_wood")->discoveredIndexes,
              (std::vector<int32_t>{1, 3, 4}));
}

TEST(PriceDiscoveryTest, PerceivedLevelPlacesSeenLevelsAtTheTopOfTheScale) {
    PriceDiscovery discovery;
    discovery.Discover(0, {{"res_wood", 1}, {"res_wood", 3}});
    // Naming the same town five times is fine, because prices are taken in on repeat visits too.
    for (int level : {0, 1, 2, 3, 4}) discovery.Discover(1, {{"res_gem", level}});
    struct Case {
        const char* key;
        int32_t actual, perceived;
    };
    // Levels run from 0 to 4. Wood has two seen levels, 1 and 3, which fill the top places 3 and 4
    // in order; an unseen level gets the place below, 2. Gem has all five, so nothing shifts.
    const Case cases[] = {
        {"res_fish", 0, 2}, {"res_fish", 4, 2},  // never seen: the middle
        {"res_wood", 1, 3}, {"res_wood", 3, 4},  // seen levels at the top
        {"res_wood", 2, 2}, {"res_wood", 0, 2},  // unseen level just below them
        {"res_gem", 0, 0},  {"res_gem", 4, 4},   // everything seen: as it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(discovery.GetPerceivedPriceIndex(c.key, c.actual), c.perceived)
            << c.key << " at " << c.actual;
}

TEST(PriceDiscoveryTest, SaveBlockLayoutAndRoundTrip) {
    PriceDiscovery discovery;
    // Level 4 is given before 0, but the saved block has them sorted. The second town brings no
    // prices and is still recorded.
    discovery.Discover(2, {{"w", 4}, {"w", 0}});
    discovery.Discover(-1, {});
    engine::BinaryWriter writer;
    discovery.Save(writer);
    const std::vector<uint8_t> expected = {
        2, 0, 0, 0,  2, 0, 0, 0,  0xFF, 0xFF, 0xFF, 0xFF,  // towns 2 and -1
        1, 0, 0, 0,  1, 'w',  2, 0, 0, 0,  0, 0, 0, 0,  4, 0, 0, 0,
    };
    EXPECT_EQ(writer.Bytes(), expected);

    engine::BinaryReader reader(writer.Bytes());
    PriceDiscovery read(reader, 0);
    // Loading must use up exactly what Save wrote, or whatever follows in a larger save would be
    // read from the wrong position.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read.discoveredTowns, discovery.discoveredTowns);
    EXPECT_EQ(read.discoveredPrices.Find("w")->discoveredIndexes, (std::vector<int32_t>{0, 4}));
    // Levels 0 and 4 are known, so 4 is the second of two and lands on the top place, 4.
    EXPECT_EQ(read.GetPerceivedPriceIndex("w", 4), 4);
}

TEST(PriceDiscoveryTest, ShortOrOversizedBlockFailsCleanly) {
    const std::vector<std::vector<uint8_t>> bad = {
        {2, 0, 0, 0, 1, 0, 0, 0},                           // second town missing
        {0, 0, 0, 0},                                       // goods count missing
        {0, 0, 0, 0, 1, 0, 0, 0, 1, 'w', 0x00, 0x00, 0x00, 0x40},  // 1 GiB of indexes
        {0x00, 0x00, 0x00, 0x80},                           // negative town count
    };
    for (const auto& bytes : bad) {
        engine::BinaryReader reader(bytes);
        // A count that the remaining bytes can't satisfy must end in ReadError, not in a huge
        // allocation or a half-filled record.
        EXPECT_THROW(PriceDiscovery(reader, 17), engine::ReadError) << bytes.size() << " bytes";
    }
}
