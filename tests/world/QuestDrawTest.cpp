// The target draws of the trade guilds and the post office.
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/LogCapture.h"
#include "engine/platform/Random.h"
#include "tests/world/QuestFixture.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora::testing {
namespace {

// The ship is set to MEDIUM because a starter ship gets letters for any distance. The tests on
// nearby islands would not work with it.
class QuestDrawTest : public QuestTest {
protected:
    QuestDrawTest() { session.getPlayerShip()->shipType = ShipData::SHIP_TYPE::MEDIUM; }

    // Gives null for an empty quest as well as for one of another class. The result still belongs
    // to the quest passed in.
    MLQ* AsSteps(const QuestGenerator::QuestPtr& quest) { return dynamic_cast<MLQ*>(quest.get()); }

    // The order of the records matters: the market becomes record 0 and gives the island its
    // region, and the guild becomes record 1, the tile number the tests below pass in and expect
    // as a target.
    IslandMapStruct& GuildIsland(const char* name, engine::Vector2 pos, int32_t region) {
        IslandMapStruct& island = Island(name, pos);
        Building(island, IslandTileStruct::MARKET_IDENTIFICATOR, region);
        Guild(island, region);
        return island;
    }

    TradePostTileStruct& TradePost(IslandMapStruct& island, std::vector<std::string> goods) {
        auto post = std::make_unique<TradePostTileStruct>();
        post->buildingType = IslandTileStruct::TRADEPOST_IDENTIFICATOR;
        for (auto& good : goods) post->tradeableItems.push_back({good, 1});
        // Taken before the pointer is moved away. The record itself stays where it is on the heap,
        // so the reference is good for as long as the island keeps the record.
        TradePostTileStruct& ref = *post;
        island.AddTile(std::move(post));
        return ref;
    }

    // The key has to be built just as the generator looks it up. The level is set directly, so no
    // reputation has to be earned first.
    void SetGuildLevel(int32_t region, int32_t level) {
        const std::string key = "velmora_tradeguild_" + std::to_string(region);
        map->factions.AddFaction({key, "Guild", FactionRelationship::TradeGuildTiers()});
        map->factions.GetFaction(key)->relationshipLevel = level;
    }

    // Goods and amounts of a one-step delivery quest.
    static std::vector<ResourceContainer::StoredItem> Goods(const MLQ& quest) {
        // Reads the summed costs and not the stacks, so each good appears once with its full
        // amount. For any other kind of step the list is empty, which the callers' check for at
        // least one good then reports.
        auto* step = dynamic_cast<MLQ::INTERMEDIATE_STEP_RESOUCE_DELIVERY*>(quest.steps.at(0).get());
        std::vector<ResourceContainer::StoredItem> goods;
        if (!step) return goods;
        for (const auto& line : step->completionCosts) goods.emplace_back(line.id, line.amount);
        return goods;
    }
};

// Without a candidate besides the origin, drawing again and again would never end, so the function
// has to notice this, log it and return null. That goes for an empty list too.
TEST_F(QuestDrawTest, DrawingAnotherIslandEndsWhenOnlyTheOriginIsLeft) {
    IslandMapStruct& home = Island("Home");
    IslandMapStruct& a = Island("A");
    IslandMapStruct& b = Island("B");
    engine::LogCapture log;
    EXPECT_EQ(QuestGenerator::DrawOtherIsland({&home}, home.islandId), nullptr);
    EXPECT_EQ(QuestGenerator::DrawOtherIsland({}, home.islandId), nullptr);
    EXPECT_EQ(log.Count("QuestGenerator.DrawOtherIsland - No candidate island besides island 0"), 2);

    std::set<int32_t> drawn;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        engine::Random::Seed(seed);
        // The origin is in the list twice, so removing or counting it just once would not be
        // enough.
        IslandMapStruct* island = QuestGenerator::DrawOtherIsland({&home, &a, &b, &home}, home.islandId);
        ASSERT_NE(island, nullptr);
        drawn.insert(island->islandId);
    }
    // Thirty seeds make it very likely that both islands come up. The origin must not come up at
    // all.
    EXPECT_EQ(drawn, (std::set<int32_t>{a.islandId, b.islandId}));
}

// Level 0 would send a letter and level 2 would order goods. Both need another guild island, so
// both give null and log the same line once.
TEST_F(QuestDrawTest, CentralGuildWithoutAnotherGuildIslandOffersNothing) {
    GuildIsland("Only guild", {0.f, 0.f}, 0);
    engine::LogCapture log;
    for (int32_t level : {0, 2}) {
        SetGuildLevel(0, level);
        EXPECT_EQ(QuestGenerator::GenerateGuildTask(0, 1, session), nullptr) << level;
    }
    EXPECT_EQ(log.Count(" No relevant unvisited islands found "), 2);
}

TEST_F(QuestDrawTest, NewCentralGuildSendsLettersToNearbyUnvisitedGuildsOfItsRegion) {
    GuildIsland("Home", {0.f, 0.f}, 0);
    const int32_t near1 = GuildIsland("Near", {500.f, 0.f}, 0).islandId;
    const int32_t near2 = GuildIsland("Also near", {0.f, 900.f}, 0).islandId;
    // Just outside the range of the medium ship: the island at 900 is still accepted, this one at
    // 990 is not.
    GuildIsland("Too far", {990.f, 0.f}, 0);
    // Close enough at 100, so only its region can keep it out. In the same way only the visited
    // flag keeps out the next one.
    GuildIsland("Other region", {100.f, 0.f}, 1);
    GuildIsland("Visited", {200.f, 0.f}, 0).visited = true;

    std::set<int32_t> targets;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        engine::Random::Seed(seed);
        auto quest = QuestGenerator::GenerateGuildTask(0, 1, session);
        MLQ* letter = AsSteps(quest);
        ASSERT_NE(letter, nullptr) << seed;
        EXPECT_EQ(letter->name, "letter_delivery_quest_name");
        EXPECT_EQ(letter->targetTileId, 1);  // the target's guild record
        targets.insert(letter->targetIslandId);
    }
    // Comparing whole sets checks both directions: each suitable island is drawn at some point,
    // and no unsuitable one ever is.
    EXPECT_EQ(targets, (std::set<int32_t>{near1, near2}));
}

// The only other guild of the region lies 5000 away, far beyond the range of a medium ship, so
// with each seed the letter has to go there.
TEST_F(QuestDrawTest, BeginnerShipsGetLettersAnywhereInTheRegion) {
    session.getPlayerShip()->shipType = ShipData::SHIP_TYPE::STARTER;
    GuildIsland("Home", {0.f, 0.f}, 0);
    const int32_t far = GuildIsland("Far", {5000.f, 0.f}, 0).islandId;
    GuildIsland("Other region", {100.f, 0.f}, 1);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        engine::Random::Seed(seed);
        auto quest = QuestGenerator::GenerateGuildTask(0, 1, session);
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(quest->targetIslandId, far);
    }
}

TEST_F(QuestDrawTest, RespectedCentralGuildsOrderEverydayGoods) {
    GuildIsland("Home", {0.f, 0.f}, 0);
    // At 3000 this island is out of reach for a new guild's letters, but orders for goods still go
    // there, so the distance does not limit them.
    const int32_t other = GuildIsland("Other", {3000.f, 0.f}, 0).islandId;
    // The table holds the goods a guild of this level may ask for, and maxGoods how many different
    // ones a single order may name.
    struct Case {
        int32_t level;
        int32_t tickets;
        std::set<std::string> table;
        size_t maxGoods;
    };
    const Case cases[] = {
        {1, 1, {"res_wood", "res_apple", "res_stone", "res_sand"}, 2},
        {2, 2, {"res_brick", "res_iron_ingot", "res_glass", "res_flour"}, 2},
        {3, 3, {"res_bottle", "res_gear"}, 1},
    };
    for (const Case& c : cases) {
        SetGuildLevel(0, c.level);
        std::set<int32_t> deliveredTo;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            engine::Random::Seed(seed);
            auto quest = QuestGenerator::GenerateGuildTask(0, 1, session);
            MLQ* fetch = AsSteps(quest);
            ASSERT_NE(fetch, nullptr) << c.level << " " << seed;
            EXPECT_EQ(fetch->ticketReward, c.tickets);
            const auto goods = Goods(*fetch);
            ASSERT_GE(goods.size(), 1u);
            EXPECT_LE(goods.size(), c.maxGoods);
            for (const auto& good : goods) {
                EXPECT_TRUE(c.table.count(good.key)) << good.key;
                EXPECT_GT(good.amount, 0) << good.key;
                EXPECT_LE(good.amount, 20) << good.key;  // never above a stack
            }
            deliveredTo.insert(fetch->targetIslandId);
        }
        // Some deliveries come back to this guild, the others go to the drawn one.
        EXPECT_EQ(deliveredTo, (std::set<int32_t>{0, other})) << c.level;
    }
}

TEST_F(QuestDrawTest, RegionalGuildsOrderTheirRegionsGoods) {
    struct Case {
        int32_t region;
        int32_t level;
        std::set<std::string> goods;
        int32_t tickets;
    };
    // The ticket reward depends on region and level together: level 2 pays 2 tickets in region 1
    // but 3 in region 3.
    const Case cases[] = {
        {1, 0, {"res_spices", "res_tea", "res_iron"}, 1},
        {1, 2, {"res_dyes", "res_iron_ingot"}, 2},
        {2, 1, {"res_spices", "res_wheat", "res_gem", "res_dyes"}, 2},
        {2, 5, {"res_medicine", "res_gear"}, 3},
        {3, 0, {"res_wheat", "res_tea"}, 1},
        {3, 2, {"res_flour", "res_glass", "res_medicine"}, 3},
    };
    for (const Case& c : cases) {
        // Each row builds its world anew. The islands have to go so that Home gets id 0 again, and
        // the factions so that no level from an earlier row remains.
        map->islands.clear();
        map->factions = FactionRelationship();
        GuildIsland("Home", {0.f, 0.f}, c.region);
        GuildIsland("Neighbour", {300.f, 0.f}, c.region);
        SetGuildLevel(c.region, c.level);
        for (uint32_t seed = 1; seed <= 25; ++seed) {
            engine::Random::Seed(seed);
            auto quest = QuestGenerator::GenerateGuildTask(0, 1, session);
            MLQ* fetch = AsSteps(quest);
            ASSERT_NE(fetch, nullptr);
            EXPECT_EQ(fetch->ticketReward, c.tickets) << c.region << "/" << c.level;
            // The goods are wanted either at the ordering guild itself, island 0, or at its
            // neighbour, island 1.
            EXPECT_TRUE(fetch->targetIslandId == 0 || fetch->targetIslandId == 1);
            const auto goods = Goods(*fetch);
            ASSERT_GE(goods.size(), 1u);
            EXPECT_LE(goods.size(), 2u);
            for (const auto& good : goods) {
                EXPECT_TRUE(c.goods.count(good.key)) << good.key;
                EXPECT_GE(good.amount, 10);  // half a stack of the test goods
                EXPECT_LE(good.amount, 20);
            }
        }
    }
}

// No seed is set, because with a suitable island the choice does not depend on chance: First and
// Last both deal in wood, and the later one in the list wins.
TEST_F(QuestDrawTest, TutorialLetterGoesToTheLastNearbyGuildWhosePostDealsInWood) {
    IslandMapStruct& home = GuildIsland("Post office", {0.f, 0.f}, 0);
    Building(home, IslandTileStruct::POSTOFFICE_IDENTIFICATOR);
    TradePost(home, {"res_wood"});  // the post office's own island never counts
    IslandMapStruct& first = GuildIsland("First", {100.f, 0.f}, 0);
    TradePost(first, {"res_wood", "res_stone"});
    IslandMapStruct& last = GuildIsland("Last", {200.f, 0.f}, 0);
    TradePost(last, {"res_apple", "res_wood"});
    TradePost(GuildIsland("No wood", {300.f, 0.f}, 0), {"res_stone"});

    auto quest = QuestGenerator::GenerateTutorialLetterQuest(0, 2, session);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->targetIslandId, last.islandId);
    EXPECT_EQ(quest->targetTileId, 1);
    // The post office is the third record of its island, after the market and the guild, hence
    // tile 2.
    EXPECT_EQ(quest->originIslandTile, 2);
}

// When no post deals in wood, one is picked and wood is added to its goods, so generating the
// quest changes the map. The island without a post can't be picked, which leaves island 1.
TEST_F(QuestDrawTest, TutorialLetterWithoutAWoodPostTeachesAPostToDealInWood) {
    IslandMapStruct& home = GuildIsland("Post office", {0.f, 0.f}, 0);
    Building(home, IslandTileStruct::POSTOFFICE_IDENTIFICATOR);
    TradePostTileStruct& post = TradePost(GuildIsland("Stone only", {100.f, 0.f}, 0), {"res_stone"});
    GuildIsland("No post", {200.f, 0.f}, 0);

    engine::LogCapture log;
    auto quest = QuestGenerator::GenerateTutorialLetterQuest(0, 2, session);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->targetIslandId, 1);
    EXPECT_EQ(log.Count("ISLAND WITH NECESSARY CRITERIA NOT FOUND"), 1);
    EXPECT_EQ(post.tradeableItems.back(), (TradePostTileStruct::ItemSaleRecord{"res_wood", 2}));
}

// The only trade post stands on the post office's own island, which does not count. The fallback
// therefore has nothing to draw from and must end with null and a log line.
TEST_F(QuestDrawTest, TutorialLetterWithNoOtherTradePostFailsInsteadOfDrawingForever) {
    IslandMapStruct& home = GuildIsland("Post office", {0.f, 0.f}, 0);
    Building(home, IslandTileStruct::POSTOFFICE_IDENTIFICATOR);
    TradePost(home, {"res_stone"});
    GuildIsland("No post", {200.f, 0.f}, 0);
    engine::LogCapture log;
    EXPECT_EQ(QuestGenerator::GenerateTutorialLetterQuest(0, 2, session), nullptr);
    EXPECT_TRUE(log.Contains("QuestGenerator.DrawOtherIsland"));
}

TEST_F(QuestDrawTest, PostOfficeLettersGoToGuildsOfItsRegion) {
    IslandMapStruct& home = Island("Post office");
    Building(home, IslandTileStruct::POSTOFFICE_IDENTIFICATOR, 2);
    // No guild island exists yet, so there is nobody to write to and the result is null.
    EXPECT_EQ(QuestGenerator::GeneratePostOfficeLetterQuest(0, 0), nullptr);

    const int32_t a = GuildIsland("A", {100.f, 0.f}, 2).islandId;
    const int32_t b = GuildIsland("B", {200.f, 0.f}, 2).islandId;
    // The nearest ids do not matter, only the region: this guild is in region 1 and the post
    // office in region 2, so it must never be drawn.
    GuildIsland("Elsewhere", {300.f, 0.f}, 1);
    std::set<int32_t> targets;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        auto quest = QuestGenerator::GeneratePostOfficeLetterQuest(0, 0);
        ASSERT_NE(quest, nullptr);
        targets.insert(quest->targetIslandId);
    }
    EXPECT_EQ(targets, (std::set<int32_t>{a, b}));
}

}  // namespace
}  // namespace velmora::testing
