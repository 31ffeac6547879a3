// Maps for goals and the story campaign, and the trade posts every map deals goods to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Random.h"
#include "tests/world/WorldFixture.h"
#include "world/GameMap.h"
#include "world/MapGenerator.h"
#include "world/goals/BuildLighthouseWincondition.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/goals/MultipleConditions.h"
#include "world/goals/SupplyInnsCondition.h"
#include "world/goals/Wincondition.h"
#include "world/records/FishGodTileStruct.h"
#include "world/records/HouseTileStruct.h"
#include "world/records/ShipVendorTileStruct.h"
#include "world/records/StatueTileStruct.h"
#include "world/records/TradePostTileStruct.h"
#include "world/records/WisemenTileStruct.h"

namespace velmora {
namespace {

using IslandType = IslandMapStruct::IslandType;
using Ownership = IslandMapStruct::Ownership;

// Changes nothing but the goal in the default settings. The goal is shared, not copied, so a test
// that keeps its own pointer sees what the generator does to the target.
GameMap::MapSettings WithGoal(std::shared_ptr<Wincondition> goal) {
    GameMap::MapSettings settings;
    settings.wincondition = std::move(goal);
    return settings;
}

// Seeds the shared random generator just before generating, so a given seed is meant to give the
// same map again. The grid has 10 x 10 cells, and the campaign asks for four sub-goals.
std::unique_ptr<GameMap> Campaign(uint64_t seed) {
    engine::Random::Seed(seed);
    return MapGenerator::Generate(10, 10, WithGoal(std::make_shared<MultipleConditions>(4)));
}

// The pointers belong to the map and are good only as long as it lives.
std::vector<const IslandMapStruct*> IslandsOf(const GameMap& map, IslandType type) {
    std::vector<const IslandMapStruct*> found;
    for (const auto& island : map.islands)
        if (island->islandType == type) found.push_back(island.get());
    return found;
}

// Counts records by key over all islands, abandoned ones included.
int32_t RecordCount(const GameMap& map, const std::string& key) {
    int32_t n = 0;
    for (const auto& island : map.islands)
        for (const auto& record : island->tiles) n += record->buildingType == key ? 1 : 0;
    return n;
}

class MapGeneratorGoalsTest : public ::testing::Test {
protected:
    // Built before each test body and kept until after it, so the test goods are loaded while maps
    // are generated. No test reads it by name.
    ResourceLoader catalogue{testing::TestGoods()};
};

TEST_F(MapGeneratorGoalsTest, CampaignMapHasItsStoryIslandsAfterTheGrid) {
    for (uint64_t seed = 0; seed < 6; ++seed) {
        // Adds the seed to any failure message, since the checks run once for each map in the
        // loop.
        SCOPED_TRACE(seed);
        const auto map = Campaign(seed * 17 + 3);
        // 100 grid cells plus two story islands. This stops the test on failure because indices
        // 100 and 101 are read next.
        ASSERT_EQ(map->islands.size(), 102u);
        // An island's id is its index in the list. The other tests rely on this to work out a cell
        // from an id.
        for (size_t i = 0; i < map->islands.size(); ++i) EXPECT_EQ(map->islands[i]->islandId, static_cast<int32_t>(i));

        const IslandMapStruct& sages = *map->islands[100];
        EXPECT_EQ(sages.islandType, IslandType::Wisemen);
        EXPECT_EQ(sages.ownership, Ownership::ByAiNonPurchasable);
        EXPECT_EQ(sages.name, TranslationHandler::Translate("velmora_wisemen"));
        ASSERT_EQ(sages.tiles.size(), 1u);
        const auto* record = dynamic_cast<const WisemenTileStruct*>(sages.tiles[0].get());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->refreshDay, 0);
        // 990 is 10 x 198 / 2, with the same 198 that scales the treasure island's position below;
        // the radius of 660 is two thirds of it.
        EXPECT_FLOAT_EQ(record->centerPosX, 990.0f);
        EXPECT_FLOAT_EQ(record->centerPosY, 990.0f);
        EXPECT_FLOAT_EQ(record->rotationRadiusX, 660.0f);
        EXPECT_FLOAT_EQ(record->rotationRadiusY, 660.0f);
        // The island starts where its angle puts it on the ellipse.
        const double a = record->angle * 3.14159265358979 / 180.0;
        // Sine goes with x and cosine with y, so angle 0 is at (990, 1650) and 90 degrees at
        // (1650, 990). The angle is random, so the expected point is worked out from the record.
        EXPECT_NEAR(sages.mapPos.x, 990.0 + std::sin(a) * 660.0, 0.01);
        EXPECT_NEAR(sages.mapPos.y, 990.0 + std::cos(a) * 660.0, 0.01);

        const IslandMapStruct& treasure = *map->islands[101];
        EXPECT_EQ(treasure.islandType, IslandType::HiddenTreasure);
        EXPECT_EQ(treasure.ownership, Ownership::ByAiNonPurchasable);
        // Comes to (1158.8, 104.2), the same for every seed.
        EXPECT_FLOAT_EQ(treasure.mapPos.x, 5.6f * 198.0f + 50.0f);
        EXPECT_FLOAT_EQ(treasure.mapPos.y, 0.4f * 198.0f + 25.0f);
        EXPECT_EQ(treasure.name, TranslationHandler::Translate("velmora_griette_musician"));
        ASSERT_EQ(treasure.tiles.size(), 1u);
        // Checks the class as well as the key, as a plain record with the right key would pass the
        // next line alone.
        EXPECT_NE(dynamic_cast<const StatueTileStruct*>(treasure.tiles[0].get()), nullptr);
        EXPECT_EQ(treasure.tiles[0]->buildingType, "velmora_griette_musician");
    }
}

TEST_F(MapGeneratorGoalsTest, CampaignPlacesEverySubGoalsIsland) {
    for (uint64_t seed = 0; seed < 6; ++seed) {
        SCOPED_TRACE(seed);
        const auto map = Campaign(seed * 29 + 1);
        // R = round(100 x 0.036666665) = 4 of each crop.
        EXPECT_EQ(IslandsOf(*map, IslandType::Wheat).size(), 4u);
        EXPECT_EQ(IslandsOf(*map, IslandType::Tea).size(), 4u);
        EXPECT_EQ(IslandsOf(*map, IslandType::Spices).size(), 4u);

        const auto botanical = IslandsOf(*map, IslandType::Botanical);
        ASSERT_EQ(botanical.size(), 1u);
        // Grid islands are stored column by column, with id = x * 10 + y. Dividing gives x and the
        // remainder y, so id 23 is cell (2, 3). Both have to be below 5, which keeps the island in
        // the quarter with the lowest coordinates.
        EXPECT_LT(botanical[0]->islandId / 10, 5);
        EXPECT_LT(botanical[0]->islandId % 10, 5);
        EXPECT_EQ(botanical[0]->name, TranslationHandler::Translate("velmora_botanical"));

        const auto fish = IslandsOf(*map, IslandType::HugeFish);
        ASSERT_EQ(fish.size(), 1u);
        // Only x is limited here: the fish lies in one of the first two columns, at any y.
        EXPECT_LT(fish[0]->islandId / 10, 2);
        const auto* fishRecord = dynamic_cast<const FishGodTileStruct*>(fish[0]->tiles.at(0).get());
        ASSERT_NE(fishRecord, nullptr);
        // Compared without tolerance, because the record has to start from exactly the island's
        // own position.
        EXPECT_EQ(fishRecord->basePos.x, fish[0]->mapPos.x);
        EXPECT_EQ(fishRecord->basePos.y, fish[0]->mapPos.y);

        const auto wreck = IslandsOf(*map, IslandType::Shipwreck);
        ASSERT_EQ(wreck.size(), 1u);
        EXPECT_LT(wreck[0]->islandId / 10, 5);
        // The same quarter as for the botanical island.
        EXPECT_LT(wreck[0]->islandId % 10, 5);
        EXPECT_EQ(wreck[0]->tiles.at(0)->buildingType, "velmora_shipwreck");

        // The campaign's inns goal asks for four, the first and third with a statue beside.
        EXPECT_EQ(RecordCount(*map, "velmora_inn"), 4);
        EXPECT_EQ(RecordCount(*map, "velmora_griette_merchant"), 1);
        EXPECT_EQ(RecordCount(*map, "velmora_griette_builder"), 1);
        EXPECT_EQ(RecordCount(*map, "velmora_lighthouse"), 1);
        // Looks up the inns goal inside the campaign. Its target has to match the four inns
        // counted above, or the goal could not be completed as stated.
        auto* inns = map->gamemodeSettings.GetCondition(Wincondition::SUPPLY_INNS);
        ASSERT_NE(inns, nullptr);
        EXPECT_EQ(inns->targetProgress, 4);
    }
}

TEST_F(MapGeneratorGoalsTest, CampaignHasOneAbandonedCity) {
    for (uint64_t seed = 0; seed < 6; ++seed) {
        SCOPED_TRACE(seed);
        const auto map = Campaign(seed * 5 + 2);
        // The generator keeps the chosen cell in a static member, so this reflects the latest
        // Generate call. The test stops here if it is empty, since the value is read right after.
        ASSERT_TRUE(MapGenerator::abandonedCity.has_value());
        const int32_t x = MapGenerator::abandonedCity->x;
        const int32_t y = MapGenerator::abandonedCity->y;
        EXPECT_EQ(MapGenerator::getBiome(*map, x, y), 0);
        // For example, cell (3, 7) is index 37.
        const IslandMapStruct& city = *map->islands[static_cast<size_t>(x * 10 + y)];
        EXPECT_EQ(city.islandType, IslandType::City);
        // Compares addresses: the abandoned city must be another island than the capital.
        EXPECT_NE(&city, map->capitalIsland);

        // Counted over the whole map, so an abandoned record on any other island would push the
        // sum above three.
        int32_t abandoned = 0;
        for (const auto& island : map->islands)
            for (const auto& record : island->tiles) abandoned += record->IsAbandoned() ? 1 : 0;
        // Its trade post, house and ship shop, and nothing anywhere else.
        EXPECT_EQ(abandoned, 3);
        // A multiset ignores the order of the records but still notices a second one of the same
        // key.
        std::multiset<std::string> keys;
        for (const auto& record : city.tiles) {
            keys.insert(record->buildingType);
            // The fuel depot is the one record here that is not abandoned; the total of three
            // already rules it out.
            if (record->buildingType != "velmora_fueldepot") {
                EXPECT_TRUE(record->IsAbandoned()) << record->buildingType;
            }
        }
        EXPECT_EQ(keys, (std::multiset<std::string>{"velmora_fueldepot", "velmora_house", "velmora_tradepost",
                                                    "velmora_shipshop"}));
        // The comparison above says nothing about order, so the ship shop's place at the end is
        // checked on its own.
        EXPECT_EQ(city.tiles.back()->buildingType, "velmora_shipshop");
        // The player cannot find it on the way in: nothing marks it visited.
        EXPECT_FALSE(city.visited);
    }
    // Any other map has none.
    engine::Random::Seed(1);
    // The map itself is thrown away. What counts is that this call clears the cell left behind by
    // the last campaign map.
    MapGenerator::Generate(8, 8, GameMap::MapSettings{});
    EXPECT_FALSE(MapGenerator::abandonedCity.has_value());
}

TEST_F(MapGeneratorGoalsTest, SingleGoalsOfTheNewGameSetup) {
    struct Case {
        std::string name;
        std::shared_ptr<Wincondition> goal;
        // Expected counts on the map. Two inns are there even when the goal does not ask for them.
        int32_t lighthouses, fish, inns;
    };
    // Each goal object is used for four maps in a row, so a target altered by one generation would
    // carry over into the next and show up in the check of targetProgress.
    const std::vector<Case> cases = {
        {"sandbox", std::make_shared<Wincondition>(Wincondition::NONE, 0, true), 0, 0, 2},
        {"gold", std::make_shared<GatherGoldWincondition>(4000, true), 0, 0, 2},
        {"fish", std::make_shared<FeedTheMonsterCondition>(350, true), 0, 1, 2},
        {"lighthouse", std::make_shared<BuildLighthouseWincondition>(5, true), 1, 0, 2},
        {"inns 3", std::make_shared<SupplyInnsCondition>(3, true), 0, 0, 3},
        {"inns 5", std::make_shared<SupplyInnsCondition>(5, true), 0, 0, 5},
    };
    for (const Case& c : cases) {
        for (uint64_t seed = 0; seed < 4; ++seed) {
            SCOPED_TRACE(c.name + " seed " + std::to_string(seed));
            engine::Random::Seed(seed + 40);
            const auto map = MapGenerator::Generate(8, 8, WithGoal(c.goal));
            // Exactly 8 x 8, so no story islands were added behind the grid.
            EXPECT_EQ(map->islands.size(), 64u);
            EXPECT_EQ(RecordCount(*map, "velmora_lighthouse"), c.lighthouses);
            EXPECT_EQ(IslandsOf(*map, IslandType::HugeFish).size(), static_cast<size_t>(c.fish));
            EXPECT_EQ(RecordCount(*map, "velmora_inn"), c.inns);
            // The target must come out as it went in: there are enough cities for three or five
            // inns, and the sandbox goal stays at 0.
            EXPECT_EQ(c.goal->targetProgress, c.goal->conditionType == Wincondition::SUPPLY_INNS ? c.inns
                                                  : c.goal->conditionType == Wincondition::BUILD_A_LIGHTHOUSE ? 5
                                                  : c.goal->conditionType == Wincondition::FEED_THE_MONSTER ? 350
                                                  : c.goal->conditionType == Wincondition::GET_RICH ? 4000
                                                                                                      : 0);
            // Only the campaign has story islands and statues beside its inns.
            EXPECT_TRUE(IslandsOf(*map, IslandType::Botanical).empty());
            EXPECT_TRUE(IslandsOf(*map, IslandType::Shipwreck).empty());
            EXPECT_EQ(RecordCount(*map, "velmora_griette_merchant"), 0);
            for (const auto& island : map->islands) {
                // Without a lighthouse on the map there is nothing to look for, so the scan ends
                // at the first island.
                if (RecordCount(*map, "velmora_lighthouse") == 0) break;
                for (const auto& record : island->tiles)
                    if (record->buildingType == "velmora_lighthouse") {
                        // The lighthouse has to stand in a city, and its record has to carry biome
                        // 0.
                        EXPECT_EQ(island->islandType, IslandType::City);
                        EXPECT_EQ(record->biome, 0);
                    }
            }
            for (const auto* fish : IslandsOf(*map, IslandType::HugeFish)) {
                // The grid is 8 wide here, so x is id / 8, and the fish again lies in the first
                // two columns.
                EXPECT_LT(fish->islandId / 8, 2);
                EXPECT_EQ(fish->name, TranslationHandler::Translate("velmora_hugefish"));
            }
        }
    }
}

TEST_F(MapGeneratorGoalsTest, InnsGoalShrinksToTheCitiesThereAre) {
    engine::Random::Seed(8);
    // Asks for five inns, more than the three free cells can take.
    auto goal = std::make_shared<SupplyInnsCondition>(5, true);
    const GameMap::MapSettings settings = WithGoal(goal);
    // The map is built directly and Generate is not called, so the planning step can be tested
    // alone with a plan list made by hand.
    GameMap map(4, 4, settings);
    // Every cell but three is planned already, so three cities can hold an inn.
    MapGenerator::PlanList plans;
    for (int32_t x = 0; x < 4; ++x)
        for (int32_t y = 0; y < 4; ++y)
            if (x * 4 + y >= 3) plans.emplace_back(x, y, 0, IslandType::Forest, Ownership::Purchasable);
    // The last four arguments span the whole 4 x 4 grid. The new cities are added to the plan list
    // itself, which is why the inns are counted there and not on the map.
    MapGenerator::FillRemainingTilesWithCities(map, settings, plans, 0, 4, 0, 4);
    int32_t inns = 0;
    for (const auto& plan : plans)
        inns += static_cast<int32_t>(std::count(plan.preDefinedTiles.begin(), plan.preDefinedTiles.end(), "velmora_inn"));
    EXPECT_EQ(inns, 3);
    // The target drops from 5 to 3. The test sees it because its pointer and the settings share
    // one goal.
    EXPECT_EQ(goal->targetProgress, 3);
}

TEST_F(MapGeneratorGoalsTest, TradePostsDealDistinctGoods) {
    const std::set<std::string> tradeable(TradePostTileStruct::possible_resource_ids.begin(),
                                          TradePostTileStruct::possible_resource_ids.end());
    for (int32_t size : {6, 8, 10, 12, 16}) {
        for (uint64_t seed = 0; seed < 8; ++seed) {
            SCOPED_TRACE(::testing::Message() << size << " seed " << seed);
            // Gives every pair of size and seed its own value, as the sizes differ by far less
            // than 7919. Size 8 with seed 2 gives 15846.
            engine::Random::Seed(seed * 7919 + size);
            const auto map = MapGenerator::Generate(size, size, GameMap::MapSettings{});
            // Counted so that a map without a single post fails at the end instead of passing with
            // nothing checked.
            int32_t posts = 0;
            for (const auto& island : map->islands) {
                for (const auto& record : island->tiles) {
                    const auto* post = dynamic_cast<const TradePostTileStruct*>(record.get());
                    if (!post) continue;
                    ++posts;
                    // Stops the test on failure, since the first item is read by index for the
                    // capital below.
                    ASSERT_GE(post->tradeableItems.size(), 3u);
                    ASSERT_LE(post->tradeableItems.size(), 5u);
                    std::set<std::string> goods;
                    for (const auto& item : post->tradeableItems) {
                        EXPECT_TRUE(tradeable.count(item.key)) << item.key;
                        // Inserting into the set reports false for a key already in it, which
                        // means the post deals the same good twice.
                        EXPECT_TRUE(goods.insert(item.key).second) << "dealt twice: " << item.key;
                        EXPECT_GE(item.priceIndex, 0);
                        EXPECT_LE(item.priceIndex, 4);
                    }
                    EXPECT_GE(post->refreshDay, 0);
                    // Upper limits are exclusive here and for the tax: the day is 0 to 4, the tax
                    // 15 to 24.
                    EXPECT_LT(post->refreshDay, 5);
                    EXPECT_GE(post->incomeTax, 15);
                    EXPECT_LT(post->incomeTax, 25);
                    EXPECT_EQ(post->tileItems.storageCapacity, 6);
                    EXPECT_EQ(post->tradePostLevel, 1);
                    // These maps use default settings, and only the campaign leaves a city
                    // abandoned.
                    EXPECT_FALSE(post->abandoned);
                    // The capital counts as biome 0, whatever getBiome would say of its cell.
                    // Other islands get their cell back from the id: with size 12, id 29 is x = 2
                    // and y = 5.
                    const int32_t biome = island.get() == map->capitalIsland
                                              ? 0
                                              : MapGenerator::getBiome(*map, island->islandId / size,
                                                                       island->islandId % size);
                    EXPECT_EQ(post->biome, biome);
                    if (island.get() == map->capitalIsland) {
                        // The capital deals wood first, cheap, and stocks nothing else at first.
                        EXPECT_EQ(post->tradeableItems[0].key, "res_wood");
                        EXPECT_EQ(post->tradeableItems[0].priceIndex, 0);
                        // More than three wood have to be in stock from the start, while the loop
                        // below wants none of the other goods.
                        EXPECT_GT(post->tileItems.CountAmount("res_wood"), 3);
                        for (const auto& item : post->tradeableItems) {
                            if (item.key != "res_wood") {
                                EXPECT_EQ(post->tileItems.CountAmount(item.key), 0);
                            }
                        }
                    }
                }
            }
            EXPECT_GE(posts, 1);
        }
    }
}

}  // namespace
}  // namespace velmora
