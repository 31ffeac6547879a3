/*
 * Checks how an island edits and searches its record list, which direction text it gives for a
 * point, which caravan actions its buildings allow and which name it shows. Each test builds its
 * own island at (500, 500) with NewIsland and fills it through AddTile, so no island is shared
 * between tests. Expected directions and names come from TranslationHandler, so a change of
 * wording does not break them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TranslationHandler.h"
#include "world/IslandMapStruct.h"
#include "world/records/HouseTileStruct.h"
#include "world/records/ShipVendorTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"

namespace velmora {
namespace {

using P = ShipRoute::PointType;

// Stands in for a trade post, whose record class lives elsewhere: only its abandoned flag matters here.
class PostStandIn : public IslandTileStruct {
public:
    // Hands the trade post key to the base class; that is what makes the lookups for
    // "velmora_tradepost" find this record.
    PostStandIn(bool abandoned) : IslandTileStruct(TRADEPOST_IDENTIFICATOR, 1, 0, 0), abandoned(abandoned) {}
    bool IsAbandoned() const override { return abandoned; }
    bool abandoned;
};

IslandMapStruct NewIsland() {
    return IslandMapStruct({500.f, 500.f}, 0, IslandMapStruct::IslandType::City, IslandMapStruct::Ownership::Purchasable);
}

// For tests in which only the key of a record matters. The caller gets ownership and passes it on
// to AddTile.
std::unique_ptr<IslandTileStruct> Plain(const char* key) { return std::make_unique<IslandTileStruct>(key, 0, 0, 0); }

TEST(IslandMapStructTest, RemovingARecordRenumbersTheOnesAfterIt) {
    IslandMapStruct island = NewIsland();
    for (const char* key : {"a", "b", "c", "d", "e"}) island.AddTile(Plain(key));
    // Takes out "c" at index 2, so "d" moves from 3 to 2 and "e" from 4 to 3.
    island.RemoveTile(2);
    ASSERT_EQ(island.tiles.size(), 4u);
    std::vector<std::string> keys;
    for (size_t i = 0; i < island.tiles.size(); ++i) {
        // A record's tileId has to equal its place in the list, also after a removal.
        EXPECT_EQ(island.tiles[i]->tileId, static_cast<int32_t>(i));
        keys.push_back(island.tiles[i]->buildingType);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "d", "e"}));
    island.RemoveTile(9);  // outside the list: nothing
    island.RemoveTile(-1);
    EXPECT_EQ(island.tiles.size(), 4u);
}

TEST(IslandMapStructTest, AbandonedPostHidesTheBuildingAltogether) {
    IslandMapStruct island = NewIsland();
    island.AddTile(std::make_unique<PostStandIn>(true));
    island.AddTile(std::make_unique<PostStandIn>(false));
    // The second post is in use, yet nothing is found: the search ends at the first post instead
    // of passing on to the next, unlike the house search in the next test. The second argument set
    // to true lets abandoned records count.
    EXPECT_EQ(island.GetFirstTileWithType("velmora_tradepost", false), nullptr);
    EXPECT_EQ(island.GetFirstTileWithType("velmora_tradepost", true), island.tiles[0].get());
    EXPECT_FALSE(island.HasTile("velmora_tradepost"));
}

TEST(IslandMapStructTest, AbandonedHousesAndShipShopsAreSkipped) {
    IslandMapStruct island = NewIsland();
    island.AddTile(std::make_unique<HouseTileStruct>("velmora_house", 0, 0, uint8_t{1}, 0, true));
    island.AddTile(std::make_unique<HouseTileStruct>("velmora_house", 0, 0, uint8_t{1}, 0, false));
    island.AddTile(std::make_unique<ShipVendorTileStruct>("velmora_shipshop", 0, 0, std::vector<ShipData>{}, true));
    // Here the search does step over the abandoned house at index 0 and returns the one at index
    // 1.
    EXPECT_EQ(island.GetFirstTileWithType("velmora_house", false), island.tiles[1].get());
    EXPECT_EQ(island.GetFirstTileWithType("velmora_house", true), island.tiles[0].get());
    EXPECT_EQ(island.GetFirstTileWithType("velmora_shipshop", false), nullptr);
    EXPECT_EQ(island.GetFirstTileWithType("velmora_shipshop", true), island.tiles[2].get());
    // HasTile asks only the first record of the key.
    EXPECT_FALSE(island.HasTile("velmora_house"));
    EXPECT_FALSE(island.HasTile("velmora_shipshop"));
    EXPECT_FALSE(island.HasTile("velmora_storage"));
    island.AddTile(Plain("velmora_storage"));
    EXPECT_TRUE(island.HasTile("velmora_storage"));
    EXPECT_EQ(island.GetFirstTileWithType("velmora_storage", false), island.tiles[3].get());
}

TEST(IslandMapStructTest, DirectionOfAPointSeenFromTheIsland) {
    const IslandMapStruct island = NewIsland();
    struct Case {
        float x, y;
        const char* key;
    };
    // With the island at (500, 500), a smaller x is west and a larger y is north, so (100, 900)
    // lies northwest.
    for (const Case& c : std::vector<Case>{{100.f, 100.f, "direction_southwest"},
                                           {100.f, 900.f, "direction_northwest"},
                                           {900.f, 100.f, "direction_southeast"},
                                           {900.f, 900.f, "direction_northeast"}}) {
        EXPECT_EQ(island.RelativePositionOfOtherCoordinatesAgainstThisIsle(c.x, c.y), TranslationHandler::Translate(c.key));
    }
    // Only the four diagonals have a text. A point sharing x or y with the island gets an empty
    // one.
    EXPECT_EQ(island.RelativePositionOfOtherCoordinatesAgainstThisIsle(500.f, 900.f), "");  // straight north
    EXPECT_EQ(island.RelativePositionOfOtherCoordinatesAgainstThisIsle(100.f, 500.f), "");
}

TEST(IslandMapStructTest, CaravanActionsFollowTheBuildingsInOrder) {
    IslandMapStruct island = NewIsland();
    island.AddTile(Plain("velmora_mansion"));
    island.AddTile(Plain("velmora_storage"));
    island.AddTile(Plain("velmora_inn"));
    auto wreck = std::make_unique<ShipWreckChickenTileStruct>("velmora_shipwreck", 0, 0);
    // Taken before the move below. Moving the unique_ptr hands over ownership but leaves the
    // record where it is, so the reference stays good while the island keeps it.
    ShipWreckChickenTileStruct& coop = *wreck;
    island.AddTile(std::move(wreck));
    island.AddTile(Plain("velmora_watertower"));
    // The list follows the order in which the records were added, and repeats are kept: UNLOAD,
    // UNLOAD_SPECIFIC and LOAD each occur twice.
    EXPECT_EQ(island.getPossibleActions(),
              (std::vector<P>{P::UNLOAD, P::UNLOAD_SPECIFIC, P::LOAD, P::UNLOAD_SPECIFIC, P::UNLOAD, P::LOAD,
                              P::LOAD_WAIT_FOR_X, P::WAIT, P::UNLOAD_BREAD_AND_JUICE, P::TAKE_WATER,
                              P::DELIVER_WATER}));
    coop.status = ShipWreckChickenTileStruct::CHICKEN;
    const auto withChicken = island.getPossibleActions();
    // Index 9 held TAKE_WATER before the status changed, so the actions follow the record's
    // present state at each call.
    EXPECT_EQ(withChicken[9], P::UNLOAD_WHEAT);

    IslandMapStruct market = NewIsland();
    market.AddTile(Plain("velmora_market"));
    market.AddTile(Plain("velmora_tradepost"));
    market.AddTile(Plain("velmora_lake_island"));
    EXPECT_EQ(market.getPossibleActions(), (std::vector<P>{P::BAZAAR_SELL, P::WAIT, P::BUY, P::BUY_UP_TO, P::SELL,
                                                           P::SELL_DONT_WAIT, P::TAKE_WATER}));
}

TEST(IslandMapStructTest, SpecialNamesFollowTheLanguage) {
    IslandMapStruct island = NewIsland();
    island.name = "Generated";
    EXPECT_EQ(island.Name(), "Generated");
    island.islandSpecialTileNameId = "velmora_giants";
    EXPECT_EQ(island.Name(), TranslationHandler::Translate("velmora_giants"));
    // Needed beside the equality above, which would also hold if Translate merely returned the key
    // it was given.
    EXPECT_NE(island.Name(), "velmora_giants");
}

}  // namespace
}  // namespace velmora
