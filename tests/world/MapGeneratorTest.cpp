// The map generator: the parts of a new map that never depend on the random source (zones,
// island counts, the capital, ids and positions), and properties of the parts that do, checked
// over many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/TranslationHandler.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Random.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/MapGenerator.h"
#include "world/records/FuelDepotTileStruct.h"
#include "world/records/HouseTileStruct.h"
#include "world/records/ShipVendorTileStruct.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {
namespace {

using IslandType = IslandMapStruct::IslandType;
using Ownership = IslandMapStruct::Ownership;
using ShipType = ShipData::SHIP_TYPE;

// Seeds the shared random source right before generating, so equal arguments replay the same draws
// no matter which test ran earlier. The seed does not cover everything that outlives a map: the
// trade posts' deck is static and carries over from one call to the next, which is why
// SameSeedSameMap clears it by hand. Width and height are both set to size, and the settings are
// the defaults.
std::unique_ptr<GameMap> Make(int32_t size, uint64_t seed) {
    engine::Random::Seed(seed);
    return MapGenerator::Generate(size, size, GameMap::MapSettings{});
}

// Rows from the top (largest y) down, columns left to right, as the map is drawn.
std::vector<std::vector<int32_t>> ZoneRows(const GameMap& map) {
    // tileTypes is indexed column first and y grows upwards, so the outer loop runs y backwards.
    // Row 0 of the result is y = height - 1, which lets the expected tables below be written as
    // the map looks on screen.
    std::vector<std::vector<int32_t>> rows;
    for (int32_t y = map.mapTileHeight - 1; y >= 0; --y) {
        std::vector<int32_t> row;
        for (int32_t x = 0; x < map.mapTileWidth; ++x) row.push_back(map.tileTypes[x][y]);
        rows.push_back(row);
    }
    return rows;
}

// The keys keep the order of the island's records. Tests that compare the whole list therefore
// also check the order, and index i here is the same building as tiles[i].
std::vector<std::string> Keys(const IslandMapStruct& island) {
    std::vector<std::string> keys;
    for (const auto& record : island.tiles) keys.push_back(record->buildingType);
    return keys;
}

int32_t CountOf(const std::vector<std::string>& keys, const std::string& key) {
    return static_cast<int32_t>(std::count(keys.begin(), keys.end(), key));
}

// Types without an island get no entry. Callers keep a non-const copy and read it with operator[],
// which inserts a zero for a missing type, so checks for absent types work without a find.
std::map<IslandType, int32_t> TypeCounts(const GameMap& map) {
    std::map<IslandType, int32_t> counts;
    for (const auto& island : map.islands) ++counts[island->islandType];
    return counts;
}

// Keeps the order of the vendor's list, so comparing with a literal vector checks the order of the
// ships as well as which ones are sold.
std::vector<ShipType> Stock(const ShipVendorTileStruct& vendor) {
    std::vector<ShipType> types;
    for (const ShipData& ship : vendor.availableShipList) types.push_back(ship.shipType);
    return types;
}

// The zones are laid out without random draws, so one arbitrary seed is enough to pin every cell.
// BordersBelongToTheirZoneOnlyNextToIt reads biomes from this same layout with another seed, so a
// change to the zones has to be carried into both tables.
TEST(MapGeneratorTest, ZonesOfASixBySixMap) {
    const auto map = Make(6, 1);
    // N = 2; the light-blue corner blends into the red zone's top border.
    const std::vector<std::vector<int32_t>> expected = {
        {4, 4, 10, 10, 7, 7},
        {4, 6, 10, 10, 9, 7},
        {5, 5, 0, 0, 11, 11},
        {5, 5, 0, 0, 11, 11},
        {0, 0, 2, 2, 3, 1},
        {0, 0, 2, 2, 1, 1},
    };
    EXPECT_EQ(ZoneRows(*map), expected);
}

// A six-by-six map has a single step in each zone. With a depth of four the diagonal borders show
// their staircase: going up two rows at the bottom right moves the border two columns to the
// right, from x = 4 to x = 6.
TEST(MapGeneratorTest, ZonesOfATenByTenMap) {
    const auto map = Make(10, 2);
    // N = 4 (10 / 3 = 3 is odd).
    const std::vector<std::vector<int32_t>> expected = {
        {4, 4, 4, 4, 10, 10, 7, 7, 7, 7},
        {4, 4, 4, 6, 10, 10, 9, 7, 7, 7},
        {4, 4, 5, 5, 0, 0, 8, 8, 7, 7},
        {4, 6, 5, 5, 0, 0, 8, 8, 9, 7},
        {5, 5, 0, 0, 0, 0, 0, 0, 11, 11},
        {5, 5, 0, 0, 0, 0, 0, 0, 11, 11},
        {0, 0, 0, 0, 0, 0, 2, 2, 3, 1},
        {0, 0, 0, 0, 0, 0, 2, 2, 1, 1},
        {0, 0, 0, 0, 2, 2, 3, 1, 1, 1},
        {0, 0, 0, 0, 2, 2, 1, 1, 1, 1},
    };
    EXPECT_EQ(ZoneRows(*map), expected);
}

// The depth is a third of the height in integer division, raised to the next even number when odd.
// So 8 gives 8 / 3 = 2 and stays, 9 gives 3 and becomes 4, and 16 gives 5 and becomes 6. An even
// depth fits the two-cell steps of the zone borders.
TEST(MapGeneratorTest, ZoneDepthIsEven) {
    for (auto [h, n] : std::vector<std::pair<int32_t, int32_t>>{{6, 2}, {8, 2}, {9, 4}, {10, 4}, {12, 4}, {16, 6}})
        EXPECT_EQ(MapGenerator::ZoneDepth(h), n) << h;
}

// A tile code alone does not decide the biome, since a border cell counts by where it lies. In the
// bottom row, code 2 at x = 2 is biome 0 while the same code at x = 3, beside the zone's own
// cells, is biome 1. Code 5 in the left column is biome 2, but one column further right it is
// biome 0. The table also gives the cell counts that later tests rely on: five cells of biome 2
// and three of biome 3.
TEST(MapGeneratorTest, BordersBelongToTheirZoneOnlyNextToIt) {
    const auto map = Make(6, 3);
    // Rows from the top as above: biome of every cell of the six-by-six map.
    const std::vector<std::vector<int32_t>> expected = {
        {2, 2, 0, 0, 3, 3},
        {2, 0, 0, 0, 0, 3},
        {2, 0, 0, 0, 0, 0},
        {2, 0, 0, 0, 0, 0},
        {0, 0, 0, 1, 0, 1},
        {0, 0, 0, 1, 1, 1},
    };
    std::vector<std::vector<int32_t>> biomes;
    for (int32_t y = 5; y >= 0; --y) {
        std::vector<int32_t> row;
        for (int32_t x = 0; x < 6; ++x) row.push_back(MapGenerator::getBiome(*map, x, y));
        biomes.push_back(row);
    }
    EXPECT_EQ(biomes, expected);
}

// Pins the numbering the rest of the file depends on: id = x * size + y, so islands run up one
// column before the next begins. On a map of size 6, island 20 is column 3, row 2. Other tests
// turn an id back into its cell with the same division and remainder.
TEST(MapGeneratorTest, OneIslandPerCellInColumnOrder) {
    for (int32_t size : {6, 8, 12, 16}) {
        SCOPED_TRACE(size);
        const auto map = Make(size, 10 + size);
        ASSERT_EQ(map->islands.size(), static_cast<size_t>(size * size));
        for (size_t i = 0; i < map->islands.size(); ++i) {
            const IslandMapStruct& island = *map->islands[i];
            EXPECT_EQ(island.islandId, static_cast<int32_t>(i));
            const auto x = static_cast<int32_t>(i) / size;
            const auto y = static_cast<int32_t>(i) % size;
            // The capital sits at a fixed spot computed from the centre of the map, without the
            // random offset or the column shift, so these bounds do not apply to it.
            // CapitalAtTheCentreWithItsBuildings checks its position instead.
            if (&island == map->capitalIsland) continue;
            // Each island lies on its own cell, odd columns shifted down by 59.4.
            const float left = 198.0f * x + 50.0f;
            // For column 3, row 2 this gives 396 + 25 - 0.2 + 59.4 = 480.2, so the island must lie
            // between 539.6 and 579.2 vertically. The left edge there is 644, which allows 663.8
            // to 743 horizontally. The margin of 1e-3 absorbs float rounding at large coordinates.
            const float bottom = 198.0f * y + 25.0f - 0.2f + (x % 2 == 1 ? 59.4f : 0.0f);
            EXPECT_GE(island.mapPos.x, left + 19.8f - 1e-3f);
            EXPECT_LE(island.mapPos.x, left + 99.0f + 1e-3f);
            EXPECT_GE(island.mapPos.y, bottom + 59.4f - 1e-3f);
            EXPECT_LE(island.mapPos.y, bottom + 99.0f + 1e-3f);
            for (const auto& record : island.tiles) {
                EXPECT_EQ(record->islandId, island.islandId);
                EXPECT_EQ(record->buildingLevel, 0);
            }
            // A record's tileId is its index in the island's list after shuffling, so anything
            // that reorders the records has to number them afterwards.
            for (size_t t = 0; t < island.tiles.size(); ++t) EXPECT_EQ(island.tiles[t]->tileId, static_cast<int32_t>(t));
        }
    }
}

TEST(MapGeneratorTest, CapitalAtTheCentreWithItsBuildings) {
    for (int32_t size : {6, 8, 12, 16}) {
        SCOPED_TRACE(size);
        const auto map = Make(size, 20 + size);
        ASSERT_NE(map->capitalIsland, nullptr);
        const IslandMapStruct& capital = *map->capitalIsland;
        // For size 6 the centre cell is column 3, row 3, which is island 3 * 6 + 3 = 21.
        EXPECT_EQ(capital.islandId, (size / 2) * size + size / 2);
        EXPECT_EQ(map->GetCapitalIslandId(), capital.islandId);
        EXPECT_EQ(capital.islandType, IslandType::City);
        EXPECT_EQ(capital.ownership, Ownership::ByAiNonPurchasable);
        EXPECT_TRUE(capital.visited);
        // The middle of the centre cell in map units: for size 6 this is 3.5 * 198 = 693, which
        // puts the capital at 743 by 718 once the margins of 50 and 25 are added.
        const float centre = (static_cast<float>(size / 2) + 0.5f) * 198.0f;
        EXPECT_FLOAT_EQ(capital.mapPos.x, centre + 50.0f);
        EXPECT_FLOAT_EQ(capital.mapPos.y, centre + 25.0f);

        // Fuel depot, trade post and post office in any order, then the first ship shop.
        const std::vector<std::string> keys = Keys(capital);
        // Fatal on purpose, because begin() + 3 and tiles[3] below would read past the end of a
        // shorter list.
        ASSERT_EQ(keys.size(), 4u);
        std::multiset<std::string> shuffled(keys.begin(), keys.begin() + 3);
        EXPECT_EQ(shuffled, (std::multiset<std::string>{"velmora_fueldepot", "velmora_tradepost",
                                                        "velmora_postoffice"}));
        EXPECT_EQ(keys[3], "velmora_shipshop");
        const auto* vendor = dynamic_cast<const ShipVendorTileStruct*>(capital.tiles[3].get());
        ASSERT_NE(vendor, nullptr);
        EXPECT_EQ(Stock(*vendor), (std::vector<ShipType>{ShipType::STARTER, ShipType::TINY}));
        EXPECT_FALSE(vendor->abandoned);
        for (const auto& record : capital.tiles) {
            EXPECT_EQ(record->biome, 0);
            if (const auto* depot = dynamic_cast<const FuelDepotTileStruct*>(record.get())) {
                // One is the lowest fuel price, for a distance of zero from the capital.
                // CityBuildingsOverManySeeds checks how it rises from there.
                EXPECT_EQ(depot->costPerFuel, 1);
            }
        }
        // A new map starts with the capital as the one visited island, which agrees with the
        // visited flag checked above.
        EXPECT_EQ(map->GetVisitedIslandCount(), 1);
    }
}

// Giants take island 0, the cell at column 0, row 0. The special islands are named by translating
// a key, while the others take a name from the shuffled deck. Those have to differ here because 64
// cells need fewer names than the 702 in the deck.
TEST(MapGeneratorTest, FixedIslandsAndTheirNames) {
    const auto map = Make(8, 5);
    const IslandMapStruct& giants = *map->islands[0];
    EXPECT_EQ(giants.islandType, IslandType::Giants);
    EXPECT_EQ(giants.ownership, Ownership::ByAiNonPurchasable);
    EXPECT_EQ(Keys(giants), std::vector<std::string>{"velmora_giants"});
    EXPECT_EQ(giants.name, TranslationHandler::Translate("velmora_giants"));

    const std::map<IslandType, std::pair<std::vector<std::string>, std::string>> special = {
        {IslandType::Carrot, {{"velmora_carrot"}, "velmora_carrot"}},
        {IslandType::GiantHands, {{"velmora_hands"}, "velmora_hands"}},
        {IslandType::TradeHub, {{"velmora_special_workshop", "velmora_griette_explorer"}, "trade_hub_island"}},
    };
    std::set<std::string> deckNames;
    for (const auto& island : map->islands) {
        // Giants are missing from this table since they were checked above, so they need their own
        // exclusion in the else branch. Without it their translated name would be tested as if it
        // came from the deck.
        const auto it = special.find(island->islandType);
        if (it != special.end()) {
            EXPECT_EQ(Keys(*island), it->second.first);
            EXPECT_EQ(island->name, TranslationHandler::Translate(it->second.second));
        } else if (island->islandType != IslandType::Giants) {
            EXPECT_TRUE(deckNames.insert(island->name).second) << "repeated name " << island->name;
        }
    }
    // The carrot island brings its faction with it.
    EXPECT_NE(map->factions.GetFaction("velmora_carrot"), nullptr);
}

TEST(MapGeneratorTest, FactionsOfEveryMap) {
    const auto map = Make(6, 6);
    std::vector<std::string> keys;
    for (const auto& [key, faction] : map->factions.availableFactions) keys.push_back(key);
    // Compares the iteration order too, and that order is not alphabetical: velmora_carrot comes
    // last. A container that sorts its keys would fail here even with the same factions in it.
    EXPECT_EQ(keys, (std::vector<std::string>{"velmora_tradeguild_0", "velmora_tradeguild_1", "velmora_tradeguild_2",
                                              "velmora_tradeguild_3", "velmora_shipshop", "velmora_carrot"}));
    const auto* guild = map->factions.GetFaction("velmora_tradeguild_2");
    ASSERT_NE(guild, nullptr);
    // The tier count is asserted before tiers are read by index, so a shorter list ends the test
    // instead of reading past its end.
    ASSERT_EQ(guild->relationshipTiers.size(), 3u);
    EXPECT_EQ(guild->relationshipTiers[0].pointRequirement, 358);
    EXPECT_EQ(guild->relationshipTiers[2].pointRequirement, 1000);
    const auto* carrot = map->factions.GetFaction("velmora_carrot");
    ASSERT_NE(carrot, nullptr);
    ASSERT_EQ(carrot->relationshipTiers.size(), 2u);
    EXPECT_EQ(carrot->relationshipTiers[0].relationshipLevelNameKey, "carrot_friend_acuaintance");
    EXPECT_EQ(carrot->relationshipTiers[1].pointRequirement, 60);
}

// The counts depend on the map size, not on the seed, except for the crops on small maps. At size
// 6 the fixed types take 8 cells and the types counted per size take 1 + 2 + 2 + 2 + 2 + 2 + 3 =
// 14, which leaves 14 of the 36 cells for crops, the capital and the other cities.
TEST(MapGeneratorTest, IslandTypeCountsBySize) {
    struct Case {
        int32_t size;
        int32_t crops;  // wheat, tea and spice islands each, as many as their zones have room for
        int32_t gems, lakes, apples, iron, stone, sand, forest;
        // False for sizes where the crop zones may fill up before the wanted number is placed. The
        // count is then checked as a range from 1 to crops; larger maps must reach crops exactly.
        bool cropsExact;
    };
    const std::vector<Case> cases = {
        {6, 2, 1, 2, 2, 2, 2, 2, 3, false},
        {8, 2, 2, 2, 6, 4, 4, 4, 5, false},
        {12, 5, 4, 3, 14, 8, 8, 8, 11, true},
        {16, 9, 7, 5, 26, 14, 14, 14, 19, true},
    };
    for (const Case& c : cases) {
        for (uint64_t seed = 0; seed < 8; ++seed) {
            SCOPED_TRACE(testing::Message() << c.size << " seed " << seed);
            const auto map = Make(c.size, seed * 31 + 7);
            auto counts = TypeCounts(*map);
            EXPECT_EQ(counts[IslandType::Giants], 1);
            EXPECT_EQ(counts[IslandType::TradeHub], 1);
            EXPECT_EQ(counts[IslandType::Carrot], 1);
            EXPECT_EQ(counts[IslandType::GiantHands], 1);
            EXPECT_EQ(counts[IslandType::Market], 2);
            EXPECT_EQ(counts[IslandType::Bank], 1);
            EXPECT_EQ(counts[IslandType::Mansion], 1);
            EXPECT_EQ(counts[IslandType::GemMine], c.gems);
            EXPECT_EQ(counts[IslandType::Lake], c.lakes);
            EXPECT_EQ(counts[IslandType::Apples], c.apples);
            EXPECT_EQ(counts[IslandType::IronMine], c.iron);
            EXPECT_EQ(counts[IslandType::StoneMine], c.stone);
            EXPECT_EQ(counts[IslandType::Sand], c.sand);
            EXPECT_EQ(counts[IslandType::Forest], c.forest);
            for (IslandType crop : {IslandType::Wheat, IslandType::Tea, IslandType::Spices}) {
                if (c.cropsExact) {
                    EXPECT_EQ(counts[crop], c.crops);
                } else {
                    EXPECT_GE(counts[crop], 1);
                    EXPECT_LE(counts[crop], c.crops);
                }
            }
            // Only campaign and goal maps have these.
            for (IslandType absent : {IslandType::Botanical, IslandType::HugeFish, IslandType::Shipwreck,
                                      IslandType::Wisemen, IslandType::HiddenTreasure})
                EXPECT_EQ(counts[absent], 0);
        }
    }
}

TEST(MapGeneratorTest, RecordsFollowTheIslandType) {
    const std::map<IslandType, std::string> single = {
        {IslandType::Market, "velmora_market"},     {IslandType::Forest, "velmora_forest"},
        {IslandType::GemMine, "velmora_gems"},      {IslandType::StoneMine, "velmora_stone"},
        {IslandType::Lake, "velmora_lake_island"},  {IslandType::IronMine, "velmora_iron"},
        {IslandType::Apples, "velmora_apples"},     {IslandType::Sand, "velmora_sandpit"},
        {IslandType::Wheat, "velmora_wheat_field"}, {IslandType::Tea, "velmora_tea_isle"},
        {IslandType::Spices, "velmora_spice_isle"}, {IslandType::Bank, "velmora_bank"},
        {IslandType::Mansion, "velmora_mansion"},
    };
    for (uint64_t seed = 0; seed < 6; ++seed) {
        const auto map = Make(12, 100 + seed);
        for (const auto& island : map->islands) {
            const auto it = single.find(island->islandType);
            // Cities, the trade hub, giants and the other special islands are left out of the
            // table and skipped here. Cities hold a varying set of buildings and are covered by
            // CityBuildingsOverManySeeds.
            if (it == single.end()) continue;
            EXPECT_EQ(Keys(*island), std::vector<std::string>{it->second}) << MapGenerator::IslandTypeName(island->islandType);
            // Placed islands other than the lakes are for sale.
            EXPECT_EQ(island->ownership, island->islandType == IslandType::Lake || island->islandType == IslandType::Market ||
                                                 island->islandType == IslandType::Bank
                                             ? Ownership::ByAiNonPurchasable
                                             : Ownership::Purchasable);
        }
    }
}

// Runs over the capital as well as the ordinary cities, so every rule here has to hold for both.
// The seeds are spread out by a multiplier and offset by the size, so different sizes do not start
// from the same seed.
TEST(MapGeneratorTest, CityBuildingsOverManySeeds) {
    for (int32_t size : {6, 8, 12, 16}) {
        for (uint64_t seed = 0; seed < 10; ++seed) {
            SCOPED_TRACE(testing::Message() << size << " seed " << seed);
            const auto map = Make(size, seed * 977 + size);
            int32_t inns = 0;
            int32_t cities = 0;
            for (const auto& island : map->islands) {
                if (island->islandType != IslandType::City) continue;
                ++cities;
                const int32_t x = island->islandId / size;
                const int32_t y = island->islandId % size;
                // The capital is taken as biome 0 without asking the zones, in line with
                // CapitalAtTheCentreWithItsBuildings, which requires biome 0 on all of its
                // records.
                const int32_t biome = &*island == map->capitalIsland ? 0 : MapGenerator::getBiome(*map, x, y);
                const std::vector<std::string> keys = Keys(*island);
                inns += CountOf(keys, "velmora_inn");
                // Central cities sell fuel, dearer with the distance from the capital.
                EXPECT_EQ(CountOf(keys, "velmora_fueldepot"), biome == 0 ? 1 : 0);
                // Counts all records except fuel depots, so a central city whose sole record is
                // its depot still fails the check below.
                int32_t buildings = 0;
                for (const auto& record : island->tiles) {
                    EXPECT_EQ(record->biome, biome) << record->buildingType;
                    if (const auto* depot = dynamic_cast<const FuelDepotTileStruct*>(record.get())) {
                        // Fuel is priced by the steps along columns and rows, capped at 5. On a
                        // map of size 8 with its centre at 4, 4, the cell 4, 6 is two steps away
                        // and costs 3, while 1, 2 is five steps away and would cost 6 but stays at
                        // 5.
                        const int32_t d = std::abs(x - size / 2) + std::abs(y - size / 2);
                        EXPECT_EQ(depot->costPerFuel, std::min(d + 1, 5));
                    } else {
                        ++buildings;
                    }
                    if (const auto* house = dynamic_cast<const HouseTileStruct*>(record.get())) {
                        // Hiring uses the straight-line distance, unlike fuel, and has no cap. On
                        // a map of size 12 the cell 3, 2 lies 3 and 4 cells from the centre, so
                        // the distance is 5 and the cost 10. The cast drops the fraction: a
                        // diagonal neighbour of the centre is 1.41 away and costs 6.
                        const auto cost = 5 + static_cast<int32_t>(std::sqrt(
                                                  static_cast<float>((size / 2 - x) * (size / 2 - x) +
                                                                     (size / 2 - y) * (size / 2 - y))));
                        EXPECT_EQ(house->costToHire, cost);
                        EXPECT_GE(house->growthDay, 0);
                        EXPECT_LT(house->growthDay, 5);
                        EXPECT_FALSE(house->abandoned);
                    }
                }
                EXPECT_GE(buildings, 1) << "a city without buildings";
                for (const char* key : {"velmora_tradepost", "velmora_tradeguild", "velmora_house", "velmora_inn"})
                    EXPECT_LE(CountOf(keys, key), 1) << key;
            }
            EXPECT_GT(cities, 1);
            // A map without a goal has two inns.
            EXPECT_EQ(inns, 2);
        }
    }
}

// The capital is left out of both tallies, because its shop has a fixed stock of its own and does
// not count towards the number of shops worked out at the end.
TEST(MapGeneratorTest, ShipShopsByZone) {
    for (int32_t size : {6, 8, 12, 16}) {
        for (uint64_t seed = 0; seed < 10; ++seed) {
            SCOPED_TRACE(testing::Message() << size << " seed " << seed);
            const auto map = Make(size, seed * 131 + size);
            std::map<int32_t, int32_t> citiesByBiome;
            std::map<int32_t, int32_t> shopsByBiome;
            for (const auto& island : map->islands) {
                if (island->islandType != IslandType::City || &*island == map->capitalIsland) continue;
                const int32_t biome = MapGenerator::getBiome(*map, island->islandId / size, island->islandId % size);
                ++citiesByBiome[biome];
                const std::vector<std::string> keys = Keys(*island);
                if (CountOf(keys, "velmora_shipshop") == 0) continue;
                ++shopsByBiome[biome];
                // The shop comes after the shuffled buildings, with crew quarters in the zones.
                ASSERT_EQ(keys.back(), "velmora_shipshop");
                const auto* vendor = dynamic_cast<const ShipVendorTileStruct*>(island->tiles.back().get());
                ASSERT_NE(vendor, nullptr);
                const std::vector<ShipType> stock = Stock(*vendor);
                switch (biome) {
                    case 0: {
                        // Centre shops come in two variants that differ by LARGE at the end of the
                        // list. Which one a shop gets depends on the seed, so either is accepted.
                        const std::vector<ShipType> small{ShipType::VERY_SMOL, ShipType::SMOL, ShipType::MEDIUM};
                        std::vector<ShipType> large = small;
                        large.push_back(ShipType::LARGE);
                        EXPECT_TRUE(stock == small || stock == large);
                        break;
                    }
                    case 1: EXPECT_EQ(stock, (std::vector<ShipType>{ShipType::LARGE, ShipType::REDZONE, ShipType::YUGE})); break;
                    case 2:
                        EXPECT_EQ(stock, (std::vector<ShipType>{ShipType::LARGE, ShipType::YUGE, ShipType::LIGHTBLUEZONE}));
                        break;
                    default:
                        EXPECT_EQ(stock, (std::vector<ShipType>{ShipType::LARGE, ShipType::YELLOWZONE, ShipType::YUGE}));
                }
                if (biome != 0) {
                    EXPECT_EQ(CountOf(keys, "velmora_house"), 1);
                }
                if (biome == 1 || biome == 3) {
                    EXPECT_EQ(CountOf(keys, "velmora_tradeguild"), 1);
                }
            }
            // One shop in each zone that has a city, the rest in the centre.
            for (int32_t biome : {1, 2, 3}) EXPECT_EQ(shopsByBiome[biome], std::min(citiesByBiome[biome], 1)) << biome;
            // Cities outside the capital decide the number of shops, with a minimum of five. Sixty
            // cities give 4.998 and stay at 5, while 100 give 8.33, rounded up to 9. Three are set
            // aside for the zones even if a zone has no city, so the centre gets 2 and 6 in these
            // cases, or fewer if it has fewer cities.
            const int32_t n = citiesByBiome[0] + citiesByBiome[1] + citiesByBiome[2] + citiesByBiome[3];
            const auto shops = static_cast<int32_t>(std::ceil(std::max(5.0f, static_cast<float>(n) * 0.0833f)));
            EXPECT_EQ(shopsByBiome[0], std::min(citiesByBiome[0], shops - 3));
        }
    }
}

// Covers names, types, positions and buildings, but not the goods the trade posts sell. The deck
// has to be cleared before each of the two maps: seeding does not refill it, so the second map
// would otherwise start from what the first one left over.
TEST(MapGeneratorTest, SameSeedSameMap) {
    // Trade posts deal from a deck shared by every map of a run; start both from the same deck.
    TradePostTileStruct::remainingItemsToSell.clear();
    const auto a = Make(8, 42);
    TradePostTileStruct::remainingItemsToSell.clear();
    const auto b = Make(8, 42);
    ASSERT_EQ(a->islands.size(), b->islands.size());
    for (size_t i = 0; i < a->islands.size(); ++i) {
        EXPECT_EQ(a->islands[i]->name, b->islands[i]->name);
        EXPECT_EQ(a->islands[i]->islandType, b->islands[i]->islandType);
        EXPECT_EQ(a->islands[i]->mapPos.x, b->islands[i]->mapPos.x);
        EXPECT_EQ(a->islands[i]->mapPos.y, b->islands[i]->mapPos.y);
        EXPECT_EQ(Keys(*a->islands[i]), Keys(*b->islands[i]));
    }
    // The deck is not cleared for this map because the check needs just one island name to differ,
    // and names do not come from the trade posts.
    const auto c = Make(8, 43);
    bool differs = false;
    for (size_t i = 0; i < a->islands.size(); ++i) differs |= a->islands[i]->name != c->islands[i]->name;
    EXPECT_TRUE(differs);
}

// The plain count and the count of distinct names must agree, which rules out duplicates.
// GridsBeyondTheNameDeckReuseNames relies on the figure of 702 to pick a grid that is too large
// for the deck.
TEST(MapGeneratorTest, NameDeckHoldsEveryPairOnce) {
    engine::Random::Seed(9);
    const std::vector<std::string> names = MapGenerator::GeneratePossibleIslandNameList();
    EXPECT_EQ(names.size(), 702u);
    const std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), 702u);
    EXPECT_TRUE(distinct.count("Goldshire"));
    EXPECT_TRUE(distinct.count("Edgecrag"));
}

// Fixes the order of the random draws. A new draw placed before or between the deck and the plans
// would give different maps for existing seeds, and this test would fail.
TEST(MapGeneratorTest, NamesThenPlansAreTheFirstDraws) {
    // Replaying the first steps by hand from the same seed must give the generated map's names
    // and island types: the deck comes first, then the plans, then one island per cell.
    const std::set<IslandType> special = {IslandType::Giants, IslandType::Carrot, IslandType::GiantHands,
                                          IslandType::TradeHub};
    for (int32_t size : {6, 12}) {
        SCOPED_TRACE(size);
        engine::Random::Seed(555);
        // The plans need a map with its zones filled in. Filling them before the deck does not
        // disturb the replay, because the zones take nothing from the random source.
        GameMap zones(size, size, GameMap::MapSettings{});
        MapGenerator::FillRedArea(zones, size, size);
        MapGenerator::FillYellowArea(zones, size);
        MapGenerator::FillLightBlueArea(zones, size, size);
        const std::vector<std::string> deck = MapGenerator::GeneratePossibleIslandNameList();
        const MapGenerator::PlanList plans = MapGenerator::GetPreGeneratedTiles(size, size, zones, zones.gamemodeSettings);

        const auto map = Make(size, 555);
        for (const auto& island : map->islands) {
            const int32_t x = island->islandId / size;
            const int32_t y = island->islandId % size;
            const auto* plan = MapGenerator::GetPredefinedTile(plans, x, y);
            ASSERT_NE(plan, nullptr);
            EXPECT_EQ(island->islandType, plan->tileType);
            EXPECT_EQ(island->ownership, plan->ownership);
            if (!special.count(island->islandType)) {
                // The deck is indexed by island id, not by a running counter, so the slots of
                // special islands are passed over and their names go unused. Both sizes stay below
                // 702 cells, so the index needs no wrapping here.
                EXPECT_EQ(island->name, deck[static_cast<size_t>(island->islandId)]);
            }
        }
    }
}

TEST(MapGeneratorTest, FirstIslandsReplayTheirDraws) {
    // After the deck, the plans and the good origins, every cell draws its offset before its
    // records; the giants' single record is shuffled too (one draw) before the next cell's turn.
    engine::Random::Seed(808);
    GameMap scratch(8, 8, GameMap::MapSettings{});
    MapGenerator::FillRedArea(scratch, 8, 8);
    MapGenerator::FillYellowArea(scratch, 8);
    MapGenerator::FillLightBlueArea(scratch, 8, 8);
    // Called for the draws it uses up; the names themselves are not needed. Leaving it out would
    // shift all the values drawn after it.
    MapGenerator::GeneratePossibleIslandNameList();
    const MapGenerator::PlanList plans = MapGenerator::GetPreGeneratedTiles(8, 8, scratch, scratch.gamemodeSettings);
    scratch.GenerateResourceOrigins();
    const float giantsX = engine::Random::Range(19.8f, 99.0f);
    const float giantsY = engine::Random::Range(59.4f, 99.0f);
    // Stands in for the shuffle of the giants' single record. Without this draw, nextX would
    // receive the value that the generator spends on the shuffle, and the second island's position
    // would not match.
    engine::Random::Range(0, 1);
    const float nextX = engine::Random::Range(19.8f, 99.0f);
    const float nextY = engine::Random::Range(59.4f, 99.0f);

    const auto map = Make(8, 808);
    EXPECT_FLOAT_EQ(map->islands[0]->mapPos.x, 50.0f + giantsX);
    EXPECT_FLOAT_EQ(map->islands[0]->mapPos.y, 25.0f - 0.2f + giantsY);
    EXPECT_FLOAT_EQ(map->islands[1]->mapPos.x, 50.0f + nextX);
    // Island 1 is column 0, row 1, so it lies one cell height of 198 above the first. Column 0 is
    // even and gets no extra shift of 59.4.
    EXPECT_FLOAT_EQ(map->islands[1]->mapPos.y, 198.0f + 25.0f - 0.2f + nextY);
    for (const auto& [good, cell] : scratch.resourceOriginDictionary) {
        const auto origin = map->GetResourceOrigin(good);
        ASSERT_TRUE(origin.has_value());
        EXPECT_EQ(origin->x, cell.x);
        EXPECT_EQ(origin->y, cell.y);
    }
}

// Starts from an empty plan list on a finished map, so the zones come from the generator while
// none of its own plans occupy a cell. Asking for more than fits must end quietly with fewer
// plans, not loop or use a cell twice.
TEST(MapGeneratorTest, GenomeDistributionStopsWhenTheBiomeIsFull) {
    const auto map = Make(6, 13);
    MapGenerator::PlanList plans;
    // Five yellow cells; asking for eight places five, each on its own yellow cell.
    MapGenerator::DistributeIslandTypeOverGenome(*map, plans, MapGenerator::BIOME_YELLOW, 8, IslandType::Tea,
                                                 Ownership::Purchasable);
    ASSERT_EQ(plans.size(), 5u);
    std::set<std::pair<int32_t, int32_t>> cells;
    for (const auto& plan : plans) {
        EXPECT_EQ(MapGenerator::getBiome(*map, plan.x, plan.y), MapGenerator::BIOME_YELLOW);
        EXPECT_EQ(plan.biome, MapGenerator::BIOME_YELLOW);
        cells.insert({plan.x, plan.y});
    }
    EXPECT_EQ(cells.size(), 5u);
}

TEST(MapGeneratorTest, GoodOriginsForEveryTradeableGood) {
    const auto map = Make(8, 77);
    for (const std::string& good : GameMap::TRADEABLE_GOODS) {
        const auto origin = map->GetResourceOrigin(good);
        ASSERT_TRUE(origin.has_value()) << good;
        // Origins lie in the half-open range from 0 to the map size on both axes, so 8 itself
        // would be off the map.
        EXPECT_GE(origin->x, 0.0f);
        EXPECT_LT(origin->x, 8.0f);
        EXPECT_GE(origin->y, 0.0f);
        EXPECT_LT(origin->y, 8.0f);
    }
}

TEST(MapGeneratorTest, UniquePlacementFailsCleanlyWhenTheRectangleIsFull) {
    MapGenerator::PlanList plans;
    // Fills all four cells of the rectangle. The upper bounds passed below are exclusive: 0 to 2
    // means cells 0 and 1, otherwise free cells would remain and the call would not return null.
    for (int32_t x = 0; x < 2; ++x)
        for (int32_t y = 0; y < 2; ++y) plans.emplace_back(x, y, 0, IslandType::City, Ownership::ByAiNonPurchasable);
    engine::LogCapture log;
    EXPECT_EQ(MapGenerator::AddPredefinedTileToUniqueRandomCoordinates(plans, 0, 2, 0, 2, IslandType::Bank,
                                                                      Ownership::ByAiNonPurchasable),
              nullptr);
    EXPECT_EQ(plans.size(), 4u);
    EXPECT_TRUE(log.Contains("No free cell for island type Bank"));

    // Outside the rectangle of the whole map nothing is left either.
    const MapGenerator::InverseSettings whole{2, 2};
    EXPECT_EQ(MapGenerator::AddPredefinedTileToUniqueRandomCoordinates(plans, 0, 1, 0, 1, IslandType::Market,
                                                                      Ownership::ByAiNonPurchasable, &whole),
              nullptr);

    // With one cell left the draw finds it, and logs where the bank went.
    plans.pop_back();
    log.Clear();
    const auto* bank = MapGenerator::AddPredefinedTileToUniqueRandomCoordinates(plans, 0, 2, 0, 2, IslandType::Bank,
                                                                               Ownership::ByAiNonPurchasable);
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->x, 1);
    EXPECT_EQ(bank->y, 1);
    EXPECT_EQ(bank->biome, 0);
    EXPECT_EQ(log.Count("Added pre-generated tile with island type Bank to coordinates 1:1"), 1);
}

// With the rectangle inverted, the bank of cells from 1 to 3 is closed and the 16 cells on the rim
// of the five-by-five map remain. A draw that ignored the rectangle would still hit the rim in 16
// of 25 cases, so a single seed would prove little; twenty make a lucky pass very unlikely.
TEST(MapGeneratorTest, InversePlacementStaysOutsideTheRectangle) {
    for (uint64_t seed = 0; seed < 20; ++seed) {
        engine::Random::Seed(seed);
        MapGenerator::PlanList plans;
        const MapGenerator::InverseSettings whole{5, 5};
        const auto* plan = MapGenerator::AddPredefinedTileToUniqueRandomCoordinates(
            plans, 1, 4, 1, 4, IslandType::Market, Ownership::ByAiNonPurchasable, &whole);
        ASSERT_NE(plan, nullptr);
        EXPECT_TRUE(plan->x == 0 || plan->x == 4 || plan->y == 0 || plan->y == 4) << plan->x << ":" << plan->y;
    }
}

TEST(MapGeneratorTest, WeightedPlacementPlacesWhatFitsAndSaysSo) {
    const auto map = Make(6, 11);
    MapGenerator::PlanList plans;
    // Opened after the map is made, so that messages from the generator's own placement do not add
    // to the exact count checked below.
    engine::LogCapture log;
    // The six-by-six light-blue zone has three cells.
    const auto added = MapGenerator::AddPredefinedTileToBiomeWeighted(
        plans, *map, IslandType::Spices, Ownership::Purchasable, 5, MapGenerator::BIOME_LIGHTBLUE,
        {{3, 1, 75}}, {6, 6});
    ASSERT_EQ(added.size(), 3u);
    std::set<std::pair<int32_t, int32_t>> cells;
    for (const auto* plan : added) {
        EXPECT_EQ(MapGenerator::getBiome(*map, plan->x, plan->y), MapGenerator::BIOME_LIGHTBLUE);
        cells.insert({plan->x, plan->y});
    }
    EXPECT_EQ(cells.size(), 3u);
    // The message ends with the number of cells found and the number asked for, here 3 and 5. A
    // shortfall is reported once per call, not once per missing island.
    EXPECT_EQ(log.Count("Could not find enough biome of 3 for island tile Spices possible tiles count?3 necessary "
                        "amount? 5"),
              1);
    // Nothing is left for a second round, and nothing is placed.
    EXPECT_TRUE(MapGenerator::AddPredefinedTileToBiomeWeighted(plans, *map, IslandType::Spices, Ownership::Purchasable,
                                                               1, MapGenerator::BIOME_LIGHTBLUE, {{3, 1, 75}}, {6, 6})
                    .empty());
}

// These maps have fewer cells than the special islands and planned types ask for, so a placement
// that kept drawing until it found a free cell would not return. At size 1 the centre is cell 0,
// which larger maps give to the giants, and the capital must win.
TEST(MapGeneratorTest, TinyMapsFinishWithoutHanging) {
    for (int32_t size : {1, 2, 3, 4}) {
        SCOPED_TRACE(size);
        engine::LogCapture log;
        const auto map = Make(size, 5);
        EXPECT_EQ(map->islands.size(), static_cast<size_t>(size * size));
        ASSERT_NE(map->capitalIsland, nullptr);
        EXPECT_EQ(map->capitalIsland->islandType, IslandType::City);
    }
    engine::LogCapture log;
    // A width of zero gives a map without islands and a log message, not a null pointer, so
    // callers can still read the result.
    const auto empty = MapGenerator::Generate(0, 4, GameMap::MapSettings{});
    EXPECT_TRUE(empty->islands.empty());
    EXPECT_TRUE(log.Contains("A map needs at least one cell"));
}

TEST(MapGeneratorTest, GridsBeyondTheNameDeckReuseNames) {
    // 27 x 27 = 729 cells, more than the 702 names: the names start over instead of running out.
    engine::Random::Seed(4);
    // The deck is the first thing drawn after seeding, so building it here with seed 4 gives the
    // same order that Make(27, 4) uses below.
    const std::vector<std::string> deck = MapGenerator::GeneratePossibleIslandNameList();
    engine::LogCapture log;
    const auto map = Make(27, 4);
    ASSERT_EQ(map->islands.size(), 729u);
    EXPECT_TRUE(log.Contains("More cells than island names"));
    int32_t compared = 0;
    for (const auto& island : map->islands) {
        if (island->islandType != IslandType::City) continue;
        // The index wraps around: island 702 takes name 0 again and island 728 takes name 26.
        // Other types are skipped, as special islands have translated names that are not in the
        // deck.
        EXPECT_EQ(island->name, deck[static_cast<size_t>(island->islandId) % deck.size()]);
        // Ids from 702 up are the last column, x = 26. Counting its cities makes sure that at
        // least one reused name was really compared; otherwise the test could pass without
        // checking the wrap.
        compared += island->islandId >= 702 ? 1 : 0;
    }
    EXPECT_GT(compared, 0);
}

TEST(MapGeneratorTest, GenerationIsLogged) {
    engine::LogCapture log;
    Make(6, 12);
    EXPECT_EQ(log.Count("Generating map with W:6 and H:6"), 1);
    EXPECT_EQ(log.Count("Adding pre-generated tiles"), 1);
    EXPECT_EQ(log.Count("Done"), 1);
    // Matches the text up to the coordinates, because the cell itself depends on the random draws.
    EXPECT_TRUE(log.Contains("Added pre-generated tile with island type GiantHands to coordinates "));
    EXPECT_TRUE(log.Contains("Added pre-generated tile with island type Bank to coordinates "));
}

}  // namespace
}  // namespace velmora
