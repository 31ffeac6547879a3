/*
 * Pins the byte layout of a saved ship and its route, and checks that older saves, copies and
 * damaged data are handled. One small ship and its hand-written bytes serve most tests: each adds
 * a different tail for the route flag, the route and the water. Saving is compared with the bytes
 * directly, while loading is judged by the fields and by whether the reader ended exactly at the
 * last byte. A change to the layout needs a new version and a new case here, since the existing
 * bytes stand for saves that must still load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ShipData.h"

using velmora::ResourceContainer;
using velmora::ShipData;
using velmora::ShipRoute;
using Addon = ShipData::SHIP_ADDON;
using PointType = ShipRoute::PointType;

namespace {

ShipData SmallShip() {
    // These values and the bytes of kShipHead describe the same ship, so a change to one needs the
    // same change in the other. The constructor takes the optimal crew before the maximum, but the
    // block stores the maximum first.
    ShipData ship(ShipData::SHIP_TYPE::TINY, 1, 2, 3, 6, 24, 1.5f, 8.0f, 0.5f, 1, 300, 40.0f);
    ship.mapPosition = {1.0f, -2.0f};
    ship.addonSlots[0] = {Addon::AXES, 1.0f};
    ship.waterStored = 5;
    return ship;
}

// The fields every version has, for SmallShip.
const std::vector<uint8_t> kShipHead = {
    1, 0, 0, 0, 0, 0, 0, 0,                          // hold: capacity 1, no slots in use
    0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xC0,  // position 1, -2
    2, 0, 0, 0, 6, 0, 0, 0, 3, 0, 0, 0,              // crew, max, optimal
    0x00, 0x00, 0x00, 0x41, 0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0x3F,  // fuel 8, 1.5, 0.5/s
    24, 0, 0, 0, 1, 0, 0, 0,                         // upkeep, module slots
    0,                                               // not docked
    6, 0,                                            // TINY
    0x2C, 0x01, 0, 0,                                // price 300
    0x00, 0x00, 0x20, 0x42,                          // speed 40
    3, 0, 0x00, 0x00, 0x80, 0x3F,                    // AXES at 1
};

// The first list is taken by value, so the shared head stays unchanged for the next case.
std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(ShipSaveTest, BlockIsByteExact) {
    engine::BinaryWriter w;
    SmallShip().Save(w);
    EXPECT_EQ(w.Bytes(), Concat(kShipHead, {0, 5, 0, 0, 0}));  // no route, water 5
}

TEST(ShipSaveTest, OlderVersionsLackTheRouteFlagAndWater) {
    struct Case {
        int32_t version;
        std::vector<uint8_t> tail;
        int32_t water;
    };
    // The route flag is present from version 8 and the water from version 15. Versions 14 and 15
    // sit on both sides of the second step. A missing water field loads as 0.
    const Case cases[] = {
        {7, {}, 0},
        {8, {0}, 0},
        {14, {0}, 0},
        {15, {0, 5, 0, 0, 0}, 5},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = Concat(kShipHead, c.tail);
        engine::BinaryReader r(bytes);
        const ShipData ship(r, c.version);
        // Unread bytes here would mean that the version check skipped a field, and whatever
        // follows the ship in a save would then be read from the wrong place.
        EXPECT_TRUE(r.AtEnd()) << c.version;
        EXPECT_EQ(ship.waterStored, c.water) << c.version;
        EXPECT_EQ(ship.activeCaravanRoute, nullptr);
        EXPECT_EQ(ship.shipType, ShipData::SHIP_TYPE::TINY);
        EXPECT_EQ(ship.addonSlots, (std::vector<ShipData::ShipAddonSlot>{{Addon::AXES, 1.0f}}));
        EXPECT_EQ(ship.mapPosition, (engine::Vector2{1.0f, -2.0f}));
        EXPECT_EQ(ship.maintenanceCost, 24);
        EXPECT_EQ(ship.lastMessageSent, -1.0f);
    }
}

TEST(ShipSaveTest, RouteReadsBackWithItsPointClasses) {
    ShipData ship = SmallShip();
    auto route = std::make_unique<ShipRoute>();
    route->repeating = true;
    route->currentPointTarget = 1;
    route->routePoints.push_back(std::make_unique<ShipRoute::WaitPoint>(4, 3));
    ResourceContainer order(2);
    order.Add("res_tea", 7, 20);
    // A trade point owns its goods, so the order is moved in and must not be used afterwards.
    route->routePoints.push_back(std::make_unique<ShipRoute::TradeRoutePoint>(9, PointType::BUY, std::move(order)));
    route->routePoints.push_back(std::make_unique<ShipRoute::RoutePoint>(2, PointType::BAZAAR_SELL));
    route->routePoints[0]->lastDayChecked = 12;
    ship.activeCaravanRoute = std::move(route);
    EXPECT_TRUE(ship.HasRoute());

    engine::BinaryWriter w;
    ship.Save(w);
    engine::BinaryReader r(w.Bytes());
    const ShipData back(r, 17);
    EXPECT_TRUE(r.AtEnd());
    ASSERT_NE(back.activeCaravanRoute, nullptr);
    const ShipRoute& read = *back.activeCaravanRoute;
    EXPECT_TRUE(read.repeating);
    EXPECT_EQ(read.currentPointTarget, 1);
    ASSERT_EQ(read.routePoints.size(), 3u);
    // The points are held by base class pointers, and the reader picks the class from the stored
    // point type. The casts check the class itself, which comparing pointType alone would not
    // show.
    const auto* wait = dynamic_cast<const ShipRoute::WaitPoint*>(read.routePoints[0].get());
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->waitDay, 3);
    EXPECT_EQ(wait->targetIslandId, 4);
    EXPECT_EQ(wait->lastDayChecked, -1);  // not saved
    const auto* buy = dynamic_cast<const ShipRoute::TradeRoutePoint*>(read.routePoints[1].get());
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->pointType, PointType::BUY);
    EXPECT_EQ(buy->resourcesInvolved.CountAmount("res_tea"), 7);
    EXPECT_EQ(buy->resourcesInvolved.storageCapacity, 2);
    EXPECT_EQ(read.routePoints[2]->pointType, PointType::BAZAAR_SELL);
    // BAZAAR_SELL comes back as a plain point without goods, unlike BUY, despite its name.
    EXPECT_EQ(dynamic_cast<const ShipRoute::TradeRoutePoint*>(read.routePoints[2].get()), nullptr);
    EXPECT_TRUE(back.HasRoute());
}

TEST(ShipSaveTest, RouteBlockBytesAndPointsStoredUnderTheirTypesLayout) {
    ShipRoute route;
    route.routePoints.push_back(std::make_unique<ShipRoute::RoutePoint>(1, PointType::UNLOAD));
    route.routePoints.push_back(std::make_unique<ShipRoute::WaitPoint>(2, 4));
    // A plain record given a trade type still writes an (empty) goods block so the file reads in step.
    route.routePoints.push_back(std::make_unique<ShipRoute::RoutePoint>(3, PointType::SELL));
    engine::BinaryWriter w;
    route.Save(w);
    // Each point starts with a two-byte type and a four-byte island. WAIT adds a four-byte day; a
    // trade type adds a goods block, which is eight zero bytes when empty (capacity and slots in
    // use).
    const std::vector<uint8_t> expected = {
        0,                         // not repeating
        0, 0, 0, 0,                // current point
        3, 0, 0, 0,                // points
        1, 0, 1, 0, 0, 0,          // UNLOAD at island 1
        4, 0, 2, 0, 0, 0, 4, 0, 0, 0,  // WAIT at island 2, day 4
        2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // SELL at island 3, empty goods
    };
    EXPECT_EQ(w.Bytes(), expected);
    engine::BinaryReader r(w.Bytes());
    const ShipRoute back(r, 17);
    EXPECT_TRUE(r.AtEnd());
    // The point was saved from a plain record but returns as a trade point, because the type alone
    // decides the class.
    EXPECT_NE(dynamic_cast<const ShipRoute::TradeRoutePoint*>(back.routePoints[2].get()), nullptr);
}

TEST(ShipSaveTest, RouteDoneAndCopies) {
    ShipData ship = SmallShip();
    ship.activeCaravanRoute = std::make_unique<ShipRoute>();
    EXPECT_FALSE(ship.HasRoute());  // no points
    ship.activeCaravanRoute->routePoints.push_back(std::make_unique<ShipRoute::WaitPoint>(0, 1));
    EXPECT_TRUE(ship.HasRoute());
    // Targets count from 0, so with one point a target of 1 lies past the end and the route is
    // done. HasRoute is then false although the route object still exists.
    ship.activeCaravanRoute->currentPointTarget = 1;
    EXPECT_TRUE(ship.activeCaravanRoute->IsDone());
    EXPECT_FALSE(ship.HasRoute());

    // The copy gets its own route and points. Clearing the original must leave the copy's point in
    // place, still a WaitPoint with its day.
    const ShipData copy(ship);
    ship.activeCaravanRoute->routePoints.clear();
    ASSERT_EQ(copy.activeCaravanRoute->routePoints.size(), 1u);
    EXPECT_EQ(dynamic_cast<const ShipRoute::WaitPoint*>(copy.activeCaravanRoute->routePoints[0].get())->waitDay, 1);
}

TEST(ShipSaveTest, DamagedBlocksFailCleanly) {
    // Module count far beyond the bytes left.
    std::vector<uint8_t> slots = kShipHead;
    // Bytes 44 to 47 of the head hold the module count, stored lowest byte first, so these values
    // make it 2147483647.
    slots[44] = 0xFF;
    slots[45] = 0xFF;
    slots[46] = 0xFF;
    slots[47] = 0x7F;
    // A route with an impossible point count, and one with an unknown point type.
    const std::vector<uint8_t> hugeRoute = Concat(kShipHead, {1, 0, 0, 0, 0, 0, 0, 0, 0x40, 0});
    const std::vector<uint8_t> badType = Concat(kShipHead, {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 99, 0, 0, 0, 0, 0});
    // Dropping three bytes cuts through the durability of the last module, leaving one byte of its
    // four.
    const std::vector<uint8_t> truncated(kShipHead.begin(), kShipHead.end() - 3);
    for (const auto& bytes : {slots, hugeRoute, badType, truncated}) {
        engine::BinaryReader r(bytes);
        EXPECT_THROW(ShipData(r, 17), engine::ReadError);
    }
}
