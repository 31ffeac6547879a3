// The route editor's changes to a route: inserting within fifteen points, deleting with the
// caravan's target kept sailable, the repeat switch, and the new points' empty goods orders.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "seamap/parts/CaravanRouteEdits.h"
#include "tests/seamap/CaravanFixture.h"

namespace velmora::testing {
namespace {

using P = ShipRoute::PointType;

// These tests check the route edits directly on ShipRoute values, with no scene loaded. Route
// builds a route and Islands reads it back as a list of ids, so an insertion shows up as a changed
// list, while the deletion and repeat tests look at the target index the edit leaves behind. That
// index counts from 0, and a one-way route has ended once the index is no longer inside the list.
// The point-making test takes its islands and caravan from the CaravanWorld base and checks both
// the point and the failure text.
class CaravanRouteEditsTest : public CaravanWorld {
protected:
    // A route whose points sit on islands 0, 1, 2, ... so their order can be read back.
    static ShipRoute Route(int32_t points, bool repeating, int32_t target) {
        // The target is stored unchecked, so a test can pass the number of points to get a route
        // that has already run to its end.
        ShipRoute route;
        for (int32_t i = 0; i < points; ++i) route.routePoints.push_back(std::make_unique<ShipRoute::RoutePoint>(i, P::UNLOAD));
        route.repeating = repeating;
        route.currentPointTarget = target;
        return route;
    }
    static std::vector<int32_t> Islands(const ShipRoute& route) {
        std::vector<int32_t> ids;
        for (const auto& p : route.routePoints) ids.push_back(p->targetIslandId);
        return ids;
    }
};

TEST_F(CaravanRouteEditsTest, InsertsBeforeTheGivenPointUpToFifteen) {
    ShipRoute route = Route(3, false, 1);
    EXPECT_TRUE(CaravanRouteEdits::InsertPoint(route, 1, std::make_unique<ShipRoute::RoutePoint>(9, P::UNLOAD)));
    EXPECT_EQ(Islands(route), (std::vector<int32_t>{0, 9, 1, 2}));
    // The index stays at 1 while the list under it moves: it named island 1 before and names the
    // new island 9 now.
    EXPECT_EQ(route.currentPointTarget, 1) << "the caravan now sails to the inserted point";
    // Index 40 on a list of four points is accepted and means the end. A position that is too
    // large is no reason to refuse; a full route is.
    EXPECT_TRUE(CaravanRouteEdits::InsertPoint(route, 40, std::make_unique<ShipRoute::RoutePoint>(8, P::UNLOAD)));
    EXPECT_EQ(Islands(route).back(), 8) << "past the end appends";

    // Fourteen is the largest size that still takes a point. Once there are fifteen, both an
    // insert at the front and one at the end (index 15) are refused, and the first point is still
    // island 7, so a refused insert leaves the list as it was.
    ShipRoute nearlyFull = Route(14, false, 0);
    EXPECT_FALSE(CaravanRouteEdits::IsFull(nearlyFull));
    EXPECT_TRUE(CaravanRouteEdits::InsertPoint(nearlyFull, 0, std::make_unique<ShipRoute::RoutePoint>(7, P::UNLOAD)));
    EXPECT_EQ(nearlyFull.routePoints.size(), 15u);
    EXPECT_TRUE(CaravanRouteEdits::IsFull(nearlyFull));
    EXPECT_FALSE(CaravanRouteEdits::InsertPoint(nearlyFull, 0, std::make_unique<ShipRoute::RoutePoint>(6, P::UNLOAD)));
    EXPECT_FALSE(CaravanRouteEdits::InsertPoint(nearlyFull, 15, std::make_unique<ShipRoute::RoutePoint>(6, P::UNLOAD)));
    EXPECT_EQ(nearlyFull.routePoints.size(), 15u);
    EXPECT_EQ(nearlyFull.routePoints[0]->targetIslandId, 7);
}

TEST_F(CaravanRouteEditsTest, DeletingKeepsTheTargetWhereTheRouteCanStillSail) {
    struct Case {
        const char* name;
        int32_t points;
        bool repeating;
        int32_t target;
        int32_t deleted;
        // The expected index, not an island. In the first case points 0, 1, 2, 3 lose point 0 and
        // the index stays 2, which now names island 3 instead of island 2.
        int32_t targetAfter;
        bool hasRouteAfter;
    };
    // What happens when the index falls off the end depends on the repeat switch. With three
    // points and target 2, deleting point 2 leaves two points: a repeating route goes to 0, while
    // a one-way route keeps 2 and counts as ended. The finished route keeps target 2 with one
    // point left, so a target can lie beyond the list's size as well as at it.
    const Case cases[] = {
        {"an earlier point shifts the next stop", 4, true, 2, 0, 2, true},
        {"a later point leaves the target", 4, false, 1, 3, 1, true},
        {"the last point of a repeating route wraps to the first", 3, true, 2, 2, 0, true},
        {"an earlier point under a target at the end wraps", 3, true, 2, 1, 0, true},
        {"a one-way route whose target falls off has ended", 3, false, 2, 2, 2, false},
        {"the last remaining point empties the route", 1, false, 0, 0, 0, false},
        {"a finished one-way route stays finished", 2, false, 2, 0, 2, false},
        {"an index outside the list changes nothing", 2, true, 1, 5, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipData ship = Caravan();
        // HasRoute is asked of the ship, so the route has to belong to the ship before the point
        // is deleted.
        ship.activeCaravanRoute = std::make_unique<ShipRoute>(Route(c.points, c.repeating, c.target));
        CaravanRouteEdits::DeletePoint(*ship.activeCaravanRoute, c.deleted);
        EXPECT_EQ(ship.activeCaravanRoute->currentPointTarget, c.targetAfter);
        EXPECT_EQ(ship.HasRoute(), c.hasRouteAfter);
    }
}

TEST_F(CaravanRouteEditsTest, SwitchingRepeatOnRestartsAFinishedRoute) {
    // Target 3 on three points is past the last index, 2, so switching repeat on sends it to 0.
    // The running route at index 2 is still inside the list and keeps its place through both
    // switches.
    ShipRoute finished = Route(3, false, 3);
    CaravanRouteEdits::SetRepeating(finished, true);
    EXPECT_TRUE(finished.repeating);
    EXPECT_EQ(finished.currentPointTarget, 0);
    ShipRoute running = Route(3, false, 2);
    CaravanRouteEdits::SetRepeating(running, true);
    EXPECT_EQ(running.currentPointTarget, 2);
    CaravanRouteEdits::SetRepeating(running, false);
    EXPECT_FALSE(running.repeating);
    EXPECT_EQ(running.currentPointTarget, 2);
}

TEST_F(CaravanRouteEditsTest, NewPointsGetTheOrderTheirTypeNeeds) {
    auto& mansionIsland = AddIsland();
    AddRecord<MansionTileStruct>(mansionIsland, IslandTileStruct::MANSION_IDENTIFICATOR, 0);
    auto& emptyPostIsland = AddIsland();
    AddPost(emptyPostIsland);
    const ShipData caravan = Caravan(20.f, 3);
    struct Case {
        P type;
        const IslandMapStruct* island;
        bool made;
        int32_t orderSlots;  // -1: no goods order
        // Successful cases leave this out, so they also check that MakePoint reports no failure
        // text.
        const char* failure = "";
    };
    // All rows use the same caravan, yet the trade orders have 2 slots and the loading and
    // specific unloading orders have 3. The bare island refuses BUY and LOAD but accepts
    // UNLOAD_SPECIFIC and LOAD_WAIT_FOR_X, so those two do not depend on a store being there.
    const Case cases[] = {
        {P::BUY, &town, true, 2},
        {P::SELL, &town, true, 2},
        {P::SELL_DONT_WAIT, &town, true, 2},
        {P::BUY_UP_TO, &town, true, 2},
        {P::BUY, &bare, false, 0, "CaravanMenu.getClickEvent - BUY - trade post ts seems to have no tradeable items"},
        {P::SELL, &emptyPostIsland, false, 0,
         "CaravanMenu.getClickEvent - SELL - trade post ts seems to have no tradeable items"},
        {P::BUY_UP_TO, &emptyPostIsland, false, 0,
         "CaravanMenu.getClickEvent - BUY_UP_TO - trade post ts seems to have no tradeable items"},
        {P::LOAD, &town, true, 3},
        {P::LOAD, &mansionIsland, true, 3},
        {P::LOAD, &bare, false, 0, "CaravanMenu.getClickEvent - LOAD - no storage or mansion to load from"},
        {P::UNLOAD_SPECIFIC, &bare, true, 3},
        {P::LOAD_WAIT_FOR_X, &bare, true, 3},
        {P::UNLOAD, &bare, true, -1},
        {P::TAKE_WATER, &lake, true, -1},
        {P::WAIT, &town, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Declared inside the loop so that a message from one refused point cannot carry over into
        // the next case.
        std::string failure;
        const auto point = CaravanRouteEdits::MakePoint(c.type, *c.island, caravan, failure);
        ASSERT_EQ(point != nullptr, c.made);
        EXPECT_EQ(failure, c.failure);
        // Refused points end here, so the 0 slots in their rows are never compared.
        if (!point) continue;
        EXPECT_EQ(point->pointType, c.type);
        EXPECT_EQ(point->targetIslandId, c.island->islandId);
        EXPECT_EQ(point->lastDayChecked, -1);
        const ResourceContainer* order = point->Goods();
        if (c.orderSlots < 0) {
            EXPECT_EQ(order, nullptr);
        } else {
            ASSERT_NE(order, nullptr);
            EXPECT_EQ(order->storageCapacity, c.orderSlots);
            EXPECT_TRUE(order->IsEmpty());
        }
        if (c.type == P::WAIT) {
            EXPECT_EQ(point->Day(), 0);
        }
    }
}

TEST(CaravanActionNamesTest, EveryPointTypeHasANameAndAHint) {
    for (int16_t t = 0; t < ShipRoute::POINT_TYPE_COUNT; ++t) {
        const auto type = static_cast<P>(t);
        const std::string name = CaravanRouteEdits::ActionKey(type, false);
        EXPECT_FALSE(name.empty()) << t;
        EXPECT_EQ(CaravanRouteEdits::ActionKey(type, true), name + "_desc");
    }
    // 14 must have no name while the loop above demands one for each type below the count. Adding
    // a type with value 14 therefore means changing this line too.
    EXPECT_EQ(CaravanRouteEdits::ActionKey(static_cast<P>(14), false), "");
    EXPECT_EQ(CaravanRouteEdits::ActionKey(P::DELIVER_WATER, false), "store_water");
}

}  // namespace
}  // namespace velmora::testing
