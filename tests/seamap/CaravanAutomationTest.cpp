// Caravans sailing their routes as sailing time passes: reaching points over days, waiting for
// weekdays, ending and repeating routes, skipping what cannot be reached, and a save taken
// mid-route that reads back the same positions, targets and holds and sails on alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/GameSession.h"
#include "core/Profile.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "seamap/parts/CaravanAutomation.h"
#include "tests/seamap/CaravanFixture.h"
#include "world/WorldServices.h"

namespace velmora::testing {
namespace {

using P = ShipRoute::PointType;

// Drives whole routes through Step and the session's clock instead of calling ActAtPoint directly.
// Run() is the loop the tests share; endedSteps adds up over all runs of a test, so a test can
// tell in how many steps a route ended.
class CaravanAutomationTest : public CaravanWorld {
protected:
    // Steps of a quarter second: a caravan at speed 20 covers 5 map units each, so the 200 units
    // between neighbouring islands take 40 steps, 10 seconds, one day.
    static constexpr float STEP = 0.25f;

    // What the window does each moving frame: the caravans, then the clock.
    CaravanAutomation::StepOutcome Run(int32_t steps) {
        // Each step fills an outcome of its own, which is then merged in here, so that the end of
        // a route is counted for the step it happened in.
        CaravanAutomation::StepOutcome all;
        const auto offices = CaravanAutomation::ListOffices(*map);
        for (int32_t i = 0; i < steps; ++i) {
            CaravanAutomation::StepOutcome one;
            CaravanAutomation::Step(session, *map, offices, STEP, one);
            all.routeEnded = all.routeEnded || one.routeEnded;
            // The bool serves as the index: [1] counts steps in which a route ended, [0] the
            // others.
            ++endedSteps[one.routeEnded];
            all.pings.insert(all.pings.end(), one.pings.begin(), one.pings.end());
            // The clock moves after the caravans, so a step is still played on the day it began
            // on.
            session.timer.Advance(STEP);
        }
        return all;
    }

    static int32_t Target(const ShipData& ship) { return ship.activeCaravanRoute->currentPointTarget; }
    // Allows a thousandth of a unit for rounding in the repeated additions and puts the actual
    // position into the failure message.
    static ::testing::AssertionResult At(const ShipData& ship, engine::Vector2 where) {
        if (engine::Vector2::Distance(ship.mapPosition, where) < 1e-3f) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "at (" << ship.mapPosition.x << ", " << ship.mapPosition.y << ")";
    }

    int32_t endedSteps[2] = {0, 0};
};

TEST_F(CaravanAutomationTest, ACaravanSailsToItsPointsAndHandlesThemOnArrival) {
    ShipData& ship = AddCaravan(home.mapPos);
    ship.mainShipContainer = Goods(2, {{"res_wood", 5}});
    AddPoint(ship, Trade(town, P::SELL_DONT_WAIT, {{"res_wood", 1}}));
    AddPoint(ship, Plain(home, P::UNLOAD));
    ship.activeCaravanRoute->repeating = true;

    // 39 steps of 5 units lead from x = 100 to 295; the 40th lands on the town at 300. Reaching an
    // island and handling its point are separate steps, so the sale and the next target come with
    // step 41.
    Run(39);
    EXPECT_TRUE(At(ship, {295.f, 100.f}));
    EXPECT_EQ(ship.mainShipContainer.CountAmount("res_wood"), 5) << "not there yet";
    Run(1);
    EXPECT_TRUE(At(ship, town.mapPos)) << "stops on the island";
    EXPECT_EQ(Target(ship), 0);
    const auto arrival = Run(1);
    EXPECT_EQ(ship.mainShipContainer.CountAmount("res_wood"), 0);
    EXPECT_EQ(Target(ship), 1);
    ASSERT_EQ(arrival.pings.size(), 1u);
    EXPECT_EQ(arrival.pings[0].lookupId, 0);
    EXPECT_EQ(arrival.pings[0].marker, 0);
    // 40 steps under way at half a unit of charge a second.
    EXPECT_FLOAT_EQ(session.caravanFuelConsumed, 40 * STEP * 0.5f);
    EXPECT_EQ(session.timer.day, 1) << "the crossing took a day";

    Run(41);
    EXPECT_TRUE(At(ship, home.mapPos));
    EXPECT_EQ(Target(ship), 0) << "a repeating route starts over";
    EXPECT_FALSE(endedSteps[1]);
}

TEST_F(CaravanAutomationTest, AWaitPointWhoseDayPassedOnTheWayWaitsAlmostAWeek) {
    ShipData& ship = AddCaravan(home.mapPos);
    AddPoint(ship, std::make_unique<ShipRoute::WaitPoint>(town.islandId, 1));
    session.timer.day = 0;
    session.timer.currentDayTime = 5.f;
    // Arrives after 40 steps, half way through day 1.
    Run(40);
    ASSERT_TRUE(At(ship, town.mapPos));
    EXPECT_EQ(session.timer.day, 1);
    Run(1);
    EXPECT_FALSE(ship.HasRoute()) << "day 1 it is: the caravan moves on at once";

    // The same point reached on day 2 holds until day 1 comes round again.
    ship.activeCaravanRoute->currentPointTarget = 0;
    ship.mapPosition = home.mapPos;
    Run(40);
    EXPECT_EQ(session.timer.day, 2);
    // Three days from day 2 lead over 3 and 4 to 0, so a week has five days and day 1 is still one
    // day off.
    Run(3 * 40);
    EXPECT_TRUE(ship.HasRoute()) << "still waiting on day 0";
    EXPECT_EQ(session.timer.day, 0);
    Run(40);
    EXPECT_FALSE(ship.HasRoute());
    EXPECT_TRUE(At(ship, town.mapPos)) << "a finished caravan stays at its last point";
}

TEST_F(CaravanAutomationTest, AFinishedRouteIsReportedOnceAndLeavesAnUnusedCaravan) {
    ShipData& busy = AddCaravan(home.mapPos);
    AddPoint(busy, Plain(town, P::UNLOAD));
    ShipData& idle = AddCaravan(bare.mapPos);
    // A caravan without a route object counts as unused, as does one whose route has ended.
    idle.activeCaravanRoute.reset();
    const auto offices = CaravanAutomation::ListOffices(*map);
    ASSERT_EQ(offices.size(), 1u);
    EXPECT_EQ(CaravanAutomation::CountUnused(offices), 1);

    // The caravan arrives in step 40 and handles its last point in step 41. The 59 steps after
    // that must not report the end again.
    Run(100);
    EXPECT_EQ(endedSteps[1], 1) << "the step that handled the last point";
    EXPECT_EQ(CaravanAutomation::CountUnused(offices), 2);
    EXPECT_TRUE(At(busy, town.mapPos));
    EXPECT_TRUE(At(idle, bare.mapPos)) << "a caravan without a route stays";
}

TEST_F(CaravanAutomationTest, APointOnAnIslandThatIsNotThereIsSkipped) {
    ShipData& ship = AddCaravan(home.mapPos);
    AddPoint(ship, Plain(town, P::UNLOAD));
    // No island has this id. The point is made for the town first because Plain() takes an island.
    ship.activeCaravanRoute->routePoints[0]->targetIslandId = 99;
    AddPoint(ship, Plain(town, P::UNLOAD));
    ShipData& other = AddCaravan(home.mapPos);
    AddPoint(other, Plain(town, P::UNLOAD));
    // Dropping the point takes up the whole step: the caravan is still at home but aims at its
    // second point, so it reaches the town one step after the other one.
    Run(1);
    EXPECT_EQ(Target(ship), 1);
    EXPECT_TRUE(At(ship, home.mapPos));
    Run(40);
    EXPECT_TRUE(At(ship, town.mapPos));
    EXPECT_TRUE(At(other, town.mapPos)) << "the other caravans sail on";
}

TEST_F(CaravanAutomationTest, LookupIdsNumberOfficesByHundreds) {
    auto& second = AddRecord<ShippingOfficeTileStruct>(town, IslandTileStruct::CARAVAN_OFFICE_IDENTIFICATOR, 1);
    AddCaravan(home.mapPos);
    AddCaravan(home.mapPos);
    second.AddShip(Caravan());
    second.availableShipList[0].activeCaravanRoute = std::make_unique<ShipRoute>();
    const auto offices = CaravanAutomation::ListOffices(*map);
    ASSERT_EQ(offices.size(), 2u);
    int32_t officeIndex = -1, index = -1;
    ASSERT_TRUE(CaravanAutomation::Find(offices, &second.availableShipList[0], officeIndex, index));
    // Office 1, caravan 0 gives 1 * 100 + 0. Ids stay distinct while no office has more than 100
    // caravans.
    EXPECT_EQ(CaravanAutomation::caravanLookupId(officeIndex, index), 100);
    ASSERT_TRUE(CaravanAutomation::Find(offices, &office->availableShipList[1], officeIndex, index));
    EXPECT_EQ(CaravanAutomation::caravanLookupId(officeIndex, index), 1);
    // Built like the others but kept by no office, so it must not be found.
    ShipData stranger = Caravan();
    EXPECT_FALSE(CaravanAutomation::Find(offices, &stranger, officeIndex, index));
}

TEST(CaravanStepsTest, ALongStretchIsPassedInFrameSizedPiecesThatAddUp) {
    for (float seconds : {10.f, 0.05f, 3.3f}) {
        float sum = 0.f;
        int32_t pieces = 0;
        float largest = 0.f;
        CaravanAutomation::InSteps(seconds, [&](float piece) {
            sum += piece;
            ++pieces;
            largest = std::max(largest, piece);
        });
        EXPECT_NEAR(sum, seconds, 1e-4f);
        EXPECT_LE(largest, CaravanAutomation::LONG_STEP + 1e-6f);
        // No piece may exceed LONG_STEP, so at least this many are needed.
        EXPECT_GE(pieces, static_cast<int32_t>(seconds / CaravanAutomation::LONG_STEP));
    }
    int32_t calls = 0;
    CaravanAutomation::InSteps(0.f, [&](float) { ++calls; });
    EXPECT_EQ(calls, 0);
}

class CaravanSaveTest : public CaravanAutomationTest {
protected:
    CaravanSaveTest() { WorldServices::Install(); }
    // Installing null here keeps what this test set up from carrying over into tests that run
    // later in the same process.
    ~CaravanSaveTest() override { SessionWorld::Install(nullptr); }

    // Flattens the caravans of all offices, office by office. ExpectSame() pairs two such lists by
    // position, so it relies on a save keeping the order of offices and caravans.
    static std::vector<ShipData*> Caravans(GameMap& map) {
        std::vector<ShipData*> ships;
        for (ShippingOfficeTileStruct* office : CaravanAutomation::ListOffices(map))
            for (ShipData& ship : office->availableShipList) ships.push_back(&ship);
        return ships;
    }

    static void ExpectSame(GameMap& a, GameMap& b) {
        const auto left = Caravans(a);
        const auto right = Caravans(b);
        ASSERT_EQ(left.size(), right.size());
        for (size_t i = 0; i < left.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(left[i]->mapPosition, right[i]->mapPosition);
            EXPECT_EQ(left[i]->HasRoute(), right[i]->HasRoute());
            // A caravan may have no route object at all, so both are checked before their targets
            // are read.
            if (left[i]->activeCaravanRoute && right[i]->activeCaravanRoute) {
                EXPECT_EQ(left[i]->activeCaravanRoute->currentPointTarget,
                          right[i]->activeCaravanRoute->currentPointTarget);
            }
            EXPECT_TRUE(ResourceContainer::AreEqual(left[i]->mainShipContainer, right[i]->mainShipContainer));
        }
    }
};

TEST_F(CaravanSaveTest, ASaveMidRouteReadsBackWhereTheCaravansWereAndSailsOnAlike) {
    session.ships.push_back(std::make_unique<ShipData>(Caravan()));
    post.tileItems = Goods(TradePostTileStruct::CONTAINER_SIZE, {{"res_wood", 20}, {"res_stone", 20}});
    SetGold(1000);
    ShipData& trader = AddCaravan(home.mapPos);
    AddPoint(trader, Trade(town, P::BUY, {{"res_wood", 1}}));
    AddPoint(trader, Plain(home, P::UNLOAD));
    trader.activeCaravanRoute->repeating = true;
    // At speed 7 this caravan covers 1.75 units a step: 99.75 of its 200 after 57 steps, so the
    // save catches it between two islands.
    ShipData& loader = AddCaravan(bare.mapPos, 7.f);
    AddPoint(loader, Trade(town, P::LOAD, {{"res_stone", 3}}));
    AddPoint(loader, Plain(towerIsland, P::UNLOAD));
    storage->inventory = Goods(StorageTileStruct::START_SLOTS, {{"res_stone", 20}});
    AddCaravan(lake.mapPos).activeCaravanRoute.reset();

    Run(57);  // the trader has bought and is half way home; the loader is still under way
    ASSERT_EQ(Target(trader), 1);
    ASSERT_GT(trader.mainShipContainer.CountAmount("res_wood"), 0);

    engine::BinaryWriter writer;
    session.Save(writer);
    engine::BinaryReader reader(writer.Bytes());
    // Reads with the current version, the one the bytes were just written in, so that both sides
    // agree on the layout.
    GameSession loaded(reader, Profile::CURRENT_SAVE_FILE_VERSION);
    auto* loadedMap = dynamic_cast<GameMap*>(loaded.currentMap.get());
    ASSERT_NE(loadedMap, nullptr);
    ExpectSame(*map, *loadedMap);

    // Both sail on the same way (without the clock, which only one map listens to).
    const auto offices = CaravanAutomation::ListOffices(*map);
    CaravanAutomation::StepOutcome ignored;
    // The loader has 100.25 units left to the town, which it covers in 58 of these 200 steps, so
    // its loading is compared as well.
    for (int32_t i = 0; i < 200; ++i) CaravanAutomation::Step(session, *map, offices, STEP, ignored);
    // Code that asks for the active session must find the one being stepped. It is set back
    // afterwards because the loaded session ends with this test body, before the fixture does.
    ActiveSession::Set(&loaded);
    const auto loadedOffices = CaravanAutomation::ListOffices(*loadedMap);
    for (int32_t i = 0; i < 200; ++i) CaravanAutomation::Step(loaded, *loadedMap, loadedOffices, STEP, ignored);
    ActiveSession::Set(&session);
    ExpectSame(*map, *loadedMap);
    EXPECT_EQ(loaded.resources.GetValue(ResourceHolder::GOLD), Gold());
}

}  // namespace
}  // namespace velmora::testing
