/*
 * Checks how a trading post is dealt goods, prices them by distance, restocks, taxes, levels up
 * and drifts. Two price levels run through the cases: the base level in priceIndexTable, set when
 * the post is made, and the current level in tradeableItems, which prices are worked out from and
 * which the monthly drift moves. Goods come from the static deck remainingItemsToSell, which
 * outlives any one post, so the fixture empties it before a test starts. Dealing, stock, cash and
 * drift are random, so those tests seed the generator first and then check bounds, or gather the
 * results of many seeds into a set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/TranslationHandler.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Random.h"
#include "tests/world/WorldFixture.h"
#include "world/records/TradePostTileStruct.h"

using namespace velmora;
using Sale = TradePostTileStruct::ItemSaleRecord;

namespace {

// Every tradeable good's origin on one cell.
TradePostTileStruct::OriginTable AllOriginsAt(float x, float y) {
    // The table covers all the ids a post can be dealt, so whichever goods come off the deck have
    // a known origin at the same distance.
    TradePostTileStruct::OriginTable origins;
    for (const auto& key : TradePostTileStruct::possible_resource_ids) origins.Set(key, {x, y});
    return origins;
}

class TradePostTest : public velmora::testing::WorldTest {
protected:
    // The deck is static, so goods left in it would carry over into the next test. GoogleTest
    // builds a new fixture object per test, which makes the constructor the place to empty it.
    TradePostTest() { TradePostTileStruct::remainingItemsToSell.clear(); }

    // The post's constructor already deals the goods, sets their levels and puts in the first
    // stock, drawing random numbers on the way. A test that needs a repeatable post must therefore
    // call Random::Seed before this. The literal 2 is the refresh day, the day on which NewDay
    // restocks.
    TradePostTileStruct MakePost(const TradePostTileStruct::OriginTable& origins, int32_t x = 0, int32_t y = 0,
                                 int32_t region = GameMap::BIOME_CENTRAL, bool capital = false, int32_t island = 0) {
        return TradePostTileStruct(IslandTileStruct::TRADEPOST_IDENTIFICATOR, 0, island,
                                   ResourceContainer(TradePostTileStruct::CONTAINER_SIZE), 2, origins, x, y, region,
                                   capital, false);
    }

    // A post trading exactly the given goods, for the restock and drift rules.
    static TradePostTileStruct PostTrading(std::vector<Sale> goods) {
        // Starts from a default post, so neither the deck nor any origin plays a part. Each good's
        // base level is set equal to its current one; a test that wants them apart changes
        // tradeableItems afterwards.
        TradePostTileStruct post;
        post.tradeableItems = goods;
        for (const auto& sale : goods) post.priceIndexTable.Set(sale.key, sale.priceIndex);
        return post;
    }
};

}  // namespace

TEST(TradePostPriceIndexTest, DistanceGivesTheBaseIndex) {
    // The index climbs from 0 to 4 over cells 0 to 4 and again over 5 to 9, then falls from 4 at
    // cell 10 to 0 at cell 14. The samples from 15 on show another climb to 4 at 19 and a fall
    // from 20 to 24. A negative distance gives 0.
    const std::vector<std::pair<int32_t, int32_t>> cases = {
        {-3, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {6, 1}, {7, 2}, {8, 3}, {9, 4},
        {10, 4}, {11, 3}, {12, 2}, {13, 1}, {14, 0}, {15, 0}, {19, 4}, {20, 4}, {24, 0}, {25, 0}};
    for (const auto& [distance, index] : cases)
        EXPECT_EQ(TradePostTileStruct::calculateBasePriceIndex(distance), index) << distance;
}

TEST(TradePostPriceIndexTest, DistanceIsRoundedHalfToEven) {
    EXPECT_EQ(TradePostTileStruct::DistanceRatio(0, 0, 3, 4), 5);
    EXPECT_EQ(TradePostTileStruct::DistanceRatio(2, 2, 1, 1), 1);  // 1.41
    EXPECT_EQ(TradePostTileStruct::DistanceRatio(0, 0, 3, 3), 4);  // 4.24
    EXPECT_EQ(TradePostTileStruct::DistanceRatio(0, 0, 5, 5), 7);  // 7.07
    EXPECT_EQ(TradePostTileStruct::DistanceRatio(7, 1, 7, 1), 0);
}

// Every good of a post whose origins all lie d cells away gets the same level.
TEST_F(TradePostTest, PricesFollowTheDistanceToTheOrigins) {
    // The post stands at (0, 0) and the origins at (originX, 0), so originX is also the distance
    // in cells.
    struct Case {
        float originX;
        int32_t index;
        float ratio;
        int32_t price;  // of a good with base price 10
    };
    // The ratio is 0.5 plus 0.25 per level. Three cells give index 3, ratio 1.25 and 12.5, which
    // rounds to the even 12.
    const std::vector<Case> cases = {
        {0.f, 0, 0.5f, 5}, {3.f, 3, 1.25f, 12}, {5.f, 0, 0.5f, 5}, {10.f, 4, 1.5f, 15}, {14.f, 0, 0.5f, 5},
        {12.f, 2, 1.f, 10}};
    for (const auto& c : cases) {
        // The deck is not emptied between cases, so the same seed may still deal other goods. The
        // checks below hold for whatever is dealt.
        engine::Random::Seed(7);
        TradePostTileStruct post = MakePost(AllOriginsAt(c.originX, 0.f));
        ASSERT_GE(post.tradeableItems.size(), 3u);
        ASSERT_LE(post.tradeableItems.size(), 5u);
        for (const Sale& sale : post.tradeableItems) {
            ASSERT_NE(post.priceIndexTable.Find(sale.key), nullptr);
            // This is the base level, which follows the distance for wood too; the lift for wood
            // shows only in the current level checked next.
            EXPECT_EQ(*post.priceIndexTable.Find(sale.key), c.index) << sale.key << " at " << c.originX;
            // Wood is never sold at the lowest level outside the capital.
            const int32_t current = sale.key == "res_wood" ? std::max(1, c.index) : c.index;
            EXPECT_EQ(sale.priceIndex, current) << sale.key;
            EXPECT_EQ(post.GetPriceIndex(sale.key), current);
            // The expected ratio and price belong to the unlifted index, so wood is left out: at
            // index 0 it would be sold at level 1 and not at ratio 0.5.
            if (sale.key != "res_wood") {
                EXPECT_FLOAT_EQ(post.GetPriceRatio(sale.key), c.ratio) << sale.key;
                EXPECT_EQ(post.getPrice(sale.key), c.price) << sale.key;
            }
        }
    }
}

TEST_F(TradePostTest, UntradedGoodsHaveNoPrice) {
    TradePostTileStruct post = PostTrading({{"res_stone", 2}});
    // A good the post does not trade answers -1 from all three getters, so callers have to test
    // for a negative value before using it as a price.
    EXPECT_EQ(post.GetPriceIndex("res_tea"), -1);
    EXPECT_FLOAT_EQ(post.GetPriceRatio("res_tea"), -1.f);
    EXPECT_EQ(post.getPrice("res_tea"), -1);
    EXPECT_EQ(post.getPrice("res_stone"), 10);
    // 1.25 x 10 = 12.5 rounds to even, 0.75 x 10 = 7.5 too.
    post.tradeableItems[0].priceIndex = 3;
    // Only the current level was changed and the base is still 2, which shows that getPrice works
    // from tradeableItems.
    EXPECT_EQ(post.getPrice("res_stone"), 12);
    post.tradeableItems[0].priceIndex = 1;
    EXPECT_EQ(post.getPrice("res_stone"), 8);
}

TEST_F(TradePostTest, RegionalGoodsAreCheapAtHomeWhateverTheDistance) {
    const std::vector<std::pair<int32_t, std::string>> regions = {
        {GameMap::BIOME_RED, "res_wheat"}, {GameMap::BIOME_YELLOW, "res_tea"}, {GameMap::BIOME_LIGHTBLUE, "res_spices"}};
    for (const auto& [region, good] : regions) {
        // Counts the posts that really traded the good. Without it the loop could skip all 40
        // seeds and the test would pass having checked nothing.
        int dealt = 0;
        for (uint64_t seed = 0; seed < 40; ++seed) {
            engine::Random::Seed(seed);
            // Each seed has to start from an empty deck, or the goods dealt would depend on the
            // posts made before it.
            TradePostTileStruct::remainingItemsToSell.clear();
            TradePostTileStruct post = MakePost(AllOriginsAt(10.f, 0.f), 0, 0, region);  // 10 cells: index 4
            if (post.GetPriceIndex(good) < 0) continue;
            ++dealt;
            // Ten cells would give base index 4, but in its home region the good stays at 0 or 1.
            EXPECT_LE(*post.priceIndexTable.Find(good), 1) << good;
        }
        EXPECT_GT(dealt, 0) << good;
    }
}

TEST_F(TradePostTest, TheSharedDeckDealsDifferentGoodsUntilItRunsOut) {
    engine::Random::Seed(99);
    std::vector<std::string> dealt;
    while (dealt.size() < 10) {
        // The size is read before the post is made, because the constructor takes its goods from
        // the deck. Zero means that the deck will be filled first.
        const size_t before = TradePostTileStruct::remainingItemsToSell.size();
        TradePostTileStruct post = MakePost(AllOriginsAt(2.f, 2.f));
        // If the post took more goods than were left, the deck was refilled on the way and goods
        // dealt earlier may rightly come again, so the check across posts ends here.
        if (before != 0 && before < post.tradeableItems.size()) break;  // the deck refilled mid-post
        for (const Sale& sale : post.tradeableItems) dealt.push_back(sale.key);
        std::set<std::string> distinct(dealt.begin(), dealt.end());
        ASSERT_EQ(distinct.size(), dealt.size());
    }
    // Goods of one post are always distinct, also across a refill of the deck.
    for (uint64_t seed = 0; seed < 30; ++seed) {
        // The deck is left as the previous post left it, so the posts begin at varying points in
        // it and some of them can straddle a refill.
        engine::Random::Seed(seed);
        TradePostTileStruct post = MakePost(AllOriginsAt(2.f, 2.f));
        std::set<std::string> keys;
        for (const Sale& sale : post.tradeableItems) keys.insert(sale.key);
        EXPECT_EQ(keys.size(), post.tradeableItems.size());
    }
}

TEST_F(TradePostTest, CapitalDealsWoodFirstAndStocksOnlyWoodUntilItsFirstRestock) {
    for (uint64_t seed = 0; seed < 10; ++seed) {
        engine::Random::Seed(seed);
        // From (3, 3) to (7, 7) is 5.66 cells, rounded to 6, which is base index 1. The capital
        // still lists wood at level 0, so that value comes from a rule of its own.
        TradePostTileStruct post = MakePost(AllOriginsAt(7.f, 7.f), 3, 3, GameMap::BIOME_CENTRAL, true);
        ASSERT_FALSE(post.tradeableItems.empty());
        EXPECT_EQ(post.tradeableItems[0], (Sale{"res_wood", 0}));
        // The total equals the wood alone, so the other goods are listed but have no stock yet.
        EXPECT_EQ(post.tileItems.ItemAmount(), post.tileItems.CountAmount("res_wood"));
        // Level 1, stack 20, ratio 0.5: 5 or more, below 4 (0.5 x 0.35 x 20 = 3.5 -> 4): the empty
        // range gives its lower end, 5, and the capital adds 3.
        EXPECT_EQ(post.tileItems.CountAmount("res_wood"), 8);

        post.NewDay(post.refreshDay);
        for (const Sale& sale : post.tradeableItems) EXPECT_GT(post.tileItems.CountAmount(sale.key), 0) << sale.key;
    }
}

TEST_F(TradePostTest, RestockBoundsByLevelRatioAndSkill) {
    TradePostTileStruct post = PostTrading({{"res_stone", 2}});
    std::set<int32_t> made, weekly;
    for (uint64_t seed = 0; seed < 200; ++seed) {
        engine::Random::Seed(seed);
        // Refresh replaces the stock and does not add to it: the two calls alternate on one post
        // for 200 seeds, yet the amounts stay within their own ranges.
        post.Refresh(0.f, false);  // as when made: low 5, high 7
        made.insert(post.tileItems.CountAmount("res_stone"));
        post.Refresh(1.f, false);  // weekly without the skill: high 2 x 0.35 x 20 = 14
        weekly.insert(post.tileItems.CountAmount("res_stone"));
        EXPECT_GE(post.moneyleft, 450);
        EXPECT_LE(post.moneyleft, 550);
    }
    // The upper bound is exclusive, so 5 to 7 yields 5 or 6, and the weekly bound of 14 yields 13
    // at most.
    EXPECT_EQ(made, (std::set<int32_t>{5, 6}));
    EXPECT_EQ(*weekly.begin(), 5);
    EXPECT_EQ(*weekly.rbegin(), 13);

    // A post at level 3: low (0.45 x 20) = 9, high 0.55 x 20 = 11; cash around 1500.
    post.tradePostLevel = 3;
    for (uint64_t seed = 0; seed < 50; ++seed) {
        engine::Random::Seed(seed);
        post.Refresh(0.f, false);
        const int32_t n = post.tileItems.CountAmount("res_stone");
        EXPECT_TRUE(n == 9 || n == 10) << n;
        // Cash varies by a tenth either way: 500 gave 450 to 550 above, and 1500 gives 1350 to
        // 1650 here.
        EXPECT_GE(post.moneyleft, 1350);
        EXPECT_LE(post.moneyleft, 1650);
    }
}

TEST_F(TradePostTest, WeeklyRestockOnlyOnItsDayWithTheSkillAndANoticeForVisitedIslands) {
    IslandMapStruct& island = AddIsland();
    // The 3 after the container is the refresh day, which is why SendDay(3) restocks this post and
    // SendDay(2) does not.
    auto& post = AddRecord<TradePostTileStruct>(island, IslandTileStruct::TRADEPOST_IDENTIFICATOR, 0,
                                                ResourceContainer(6), 3, AllOriginsAt(0.f, 0.f), 0, 0,
                                                GameMap::BIOME_CENTRAL, false, false);
    post.tradeableItems = {{"res_stone", 2}};
    // Making the post already stocked it, so the stock is emptied to let the next check tell a
    // restock from leftovers.
    post.tileItems.Clear();
    bus.Clear();

    SendDay(2);
    EXPECT_TRUE(post.tileItems.IsEmpty());

    SendDay(3);
    EXPECT_GT(post.tileItems.CountAmount("res_stone"), 0);
    EXPECT_EQ(bus.Count(IslandTileStruct::MAP_ISLAND_MESSAGE), 0);  // not visited yet

    // With the upgrade skill at 100 the upper bound is (2 + 1) x 0.35 x 20 = 21, beyond the stack.
    SetSkill(GameSkills::UPGRADE_EFFICIENCY_SKILL_ID, 100);
    island.visited = true;
    int32_t most = 0;
    for (uint64_t seed = 0; seed < 100; ++seed) {
        engine::Random::Seed(seed);
        // Sending the same day again restocks again, so the 100 rounds also produce the 100
        // notices counted below.
        SendDay(3);
        most = std::max(most, post.tileItems.CountAmount("res_stone"));
    }
    // With 21 as the exclusive bound the largest draw is 20, a full stack.
    EXPECT_EQ(most, 20);
    ASSERT_EQ(bus.Count(IslandTileStruct::MAP_ISLAND_MESSAGE), 100);
    EXPECT_EQ(bus.entries.back().message.Get<std::string>(IslandTileStruct::MESSAGE_STRING_KEY),
              TranslationHandler::Translate("new_stock_map_warning"));
}

TEST_F(TradePostTest, TaxWithDiscountAndSkill) {
    TradePostTileStruct post;
    post.incomeTax = 20;
    EXPECT_FLOAT_EQ(post.getTaxRatio(session), 0.2f);
    post.discountLevel = 2;
    EXPECT_NEAR(post.getTaxRatio(session), 0.14f, 1e-6f);
    SetSkill(GameSkills::OPTIMIZATION_SKILL_ID, 10);
    // The two reductions are added before they are applied: 1 - 0.1 - 0.3 leaves 0.6, so the tax
    // is 0.12. Applying them one after the other would give 0.126.
    EXPECT_NEAR(post.getTaxRatio(session), 0.2f * (1.f - 0.1f - 0.3f), 1e-6f);
    post.discountLevel = 0;
    EXPECT_NEAR(post.getTaxRatio(session), 0.18f, 1e-6f);
}

TEST_F(TradePostTest, LevelRisesWhenTheVolumePassesTheLevelsMark) {
    struct Case {
        int32_t level, spent, trade;
        bool levelled;
        int32_t levelAfter, spentAfter;
    };
    // The mark is 1000 times the level and has to be exceeded: at level 2, 1900 + 200 passes 2000
    // and resets the sum, while 1900 + 100 only meets it and is kept.
    const std::vector<Case> cases = {
        {2, 1900, 200, true, 3, 0},
        {2, 1900, 100, false, 2, 2000},
        {1, 0, 1001, true, 2, 0},
        {1, 0, 1000, false, 1, 1000},
        {3, 2999, 5000, true, 4, 0},  // the excess is dropped, one level at a time
    };
    for (const auto& c : cases) {
        TradePostTileStruct post;
        post.tradePostLevel = c.level;
        post.tradeMoneySpent = c.spent;
        EXPECT_EQ(post.AddMoneySpent(c.trade), c.levelled) << c.level << "/" << c.spent;
        EXPECT_EQ(post.tradePostLevel, c.levelAfter);
        EXPECT_EQ(post.tradeMoneySpent, c.spentAfter);
        // This is the full mark of the present level, not what is still missing: with 2000 already
        // spent at level 2 it still answers 2000.
        EXPECT_EQ(post.GetMoneyToNextLevel(), c.levelAfter * 1000);
    }
}

TEST_F(TradePostTest, MonthlyDriftStaysWithinOneStepOfTheBase) {
    session.sessionSettings.stablePrices = false;
    TradePostTileStruct post = PostTrading({{"res_stone", 0}, {"res_gem", 2}, {"res_iron", 4}});
    std::vector<std::set<int32_t>> seen(3);
    // The same post goes through all 100 months. A step taken from the current level could wander
    // further and further, so the narrow sets below show that the base sets the limits.
    for (uint64_t seed = 0; seed < 100; ++seed) {
        engine::Random::Seed(seed);
        post.NewMonth(1);
        for (size_t i = 0; i < 3; ++i) seen[i].insert(post.tradeableItems[i].priceIndex);
    }
    // Levels also stay within 0 to 4, so a base at either end can move one way only.
    EXPECT_EQ(seen[0], (std::set<int32_t>{0, 1}));
    EXPECT_EQ(seen[1], (std::set<int32_t>{1, 2, 3}));
    EXPECT_EQ(seen[2], (std::set<int32_t>{3, 4}));
    // The base levels themselves never move.
    EXPECT_EQ(*post.priceIndexTable.Find("res_gem"), 2);
    EXPECT_EQ(post.GetMinPriceIndex("res_gem"), 1);
    EXPECT_EQ(post.GetMaxPriceIndex("res_gem"), 3);
}

TEST_F(TradePostTest, StablePricesDoNotDrift) {
    session.sessionSettings.stablePrices = true;
    TradePostTileStruct post = PostTrading({{"res_stone", 0}, {"res_gem", 2}});
    post.tradeableItems[1].priceIndex = 3;  // away from its base
    for (uint64_t seed = 0; seed < 20; ++seed) {
        engine::Random::Seed(seed);
        post.NewMonth(1);
    }
    // The gem stays at 3: with stable prices a new month neither drifts a level nor pulls it back
    // to its base.
    EXPECT_EQ(post.tradeableItems, (std::vector<Sale>{{"res_stone", 0}, {"res_gem", 3}}));
    EXPECT_EQ(post.GetMinPriceIndex("res_gem"), 2);
    EXPECT_EQ(post.GetMaxPriceIndex("res_gem"), 2);
}

TEST_F(TradePostTest, AMissingOriginIsLoggedAndGetsTheMiddleLevel) {
    // The capture must exist before the post is made, since the message is logged during
    // construction.
    engine::LogCapture logs;
    TradePostTileStruct::OriginTable none;
    engine::Random::Seed(3);
    TradePostTileStruct post = MakePost(none);
    EXPECT_TRUE(logs.Contains("TradePostTileStruct.Init - No origin for "));
    for (const Sale& sale : post.tradeableItems)
        if (sale.key != "res_wood") {
            EXPECT_EQ(sale.priceIndex, 2);
        }
}
