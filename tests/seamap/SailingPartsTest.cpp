// The sea map's rules without a window: the ship's movement, fuel and speed, the camera, the
// island selection, the tow and the weekly bill.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Captain.h"
#include "core/GameSession.h"
#include "core/GameSkills.h"
#include "core/ShipData.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Time.h"
#include "seamap/parts/IslandSelection.h"
#include "seamap/parts/MapCamera.h"
#include "seamap/parts/SailingState.h"
#include "seamap/parts/TowRules.h"
#include "seamap/parts/WeeklyUpkeep.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/IslandTileStruct.h"

namespace velmora::testing {
namespace {

using engine::Vector2;

// Counts what the movement asks of the window.
class Hooks : public SailingState::Hooks {
public:
    // Seconds and calls are kept apart, so a test can tell one long step from several short ones.
    void AdvanceMoveTime(float seconds) override { time += seconds; ++timeSteps; }
    // Keeping the flag of each request lets a comparison with a list of one true check two things:
    // that a single request came, and that it carried the stop flag.
    void EmergencyFuel(bool stopMove) override { emergencies.push_back(stopMove); }
    void ConfirmVisit() override { ++visits; }
    float time = 0.f;
    int timeSteps = 0;
    std::vector<bool> emergencies;
    int visits = 0;
};

// Engine time is static, so a clock installed here would stay behind for the next test if the
// destructor did not take it out. The tests below don't move this clock; they hand their seconds
// in with each frame.
class SailingStateTest : public ::testing::Test {
protected:
    // At speed 40 one frame covers 4 units and burns 0.1 charge. The distances and fuel levels in
    // the tests are chosen around these two steps.
    static constexpr float kDt = 0.1f;

    SailingStateTest() {
        clock = std::make_shared<engine::ManualClock>();
        engine::Time::SetClock(clock);
    }
    ~SailingStateTest() override { engine::Time::SetClock(nullptr); }

    // A ship of speed 40 with full crew (no crew penalty), using 1 charge a second.
    ShipData Ship(float fuel = 10.f) {
        // The second number after the type is the crew, 4 here, which the speed test lowers to 2
        // for its half crew. The last argument is the speed.
        ShipData ship(ShipData::SHIP_TYPE::SMOL, 4, 4, 4, 6, 10, fuel, 10.f, 1.f, 2, 100, 40.f);
        return ship;
    }
    // With both axes at zero the stick is at rest and a route, if one is set, does the steering.
    SailingState::Frame Frame(float h = 0.f, float v = 0.f) { return {h, v, kDt, 1000.f, 1000.f}; }

    std::shared_ptr<engine::ManualClock> clock;
    SailingState state;
    Hooks hooks;
    // MoveThroughMap counts this down in place, so the value has to last from one call to the
    // next.
    float octopus = -1.f;
};

// The route is 10 units long and a frame covers 4, so the ship stands at 104, then 108, and the
// third frame has only 2 units left. It stops on the point instead of overshooting to 112. Fuel
// goes 10, 9.9, 9.8 and stays there, while time is still counted for all three frames.
TEST_F(SailingStateTest, ARouteIsSailedAtTheShipsSpeedWithFuelAndTimeAndEndsOnItsPoint) {
    ShipData ship = Ship();
    Vector2 at{100.f, 100.f};
    state.moveTowards = {110.f, 100.f};
    state.isMovingTo = true;
    // A null captain is accepted and adds no skill bonus: the ship makes its plain 4 units in this
    // frame.
    auto outcome = state.MoveThroughMap(Frame(), at, ship, nullptr, octopus, hooks);
    EXPECT_TRUE(outcome.result);
    EXPECT_FLOAT_EQ(at.x, 104.f);
    EXPECT_FLOAT_EQ(ship.currentFuel, 9.9f);
    EXPECT_FLOAT_EQ(hooks.time, kDt);
    state.MoveThroughMap(Frame(), at, ship, nullptr, octopus, hooks);
    outcome = state.MoveThroughMap(Frame(), at, ship, nullptr, octopus, hooks);
    // The frame of arrival lands on the point and uses no fuel.
    EXPECT_TRUE(outcome.arrived);
    EXPECT_EQ(at, (Vector2{110.f, 100.f}));
    EXPECT_FALSE(state.isMovingTo);
    EXPECT_NEAR(ship.currentFuel, 9.8f, 1e-5f);
    EXPECT_EQ(hooks.timeSteps, 3);
}

TEST_F(SailingStateTest, TheStickTakesOverFromARouteAndIsHeldWithinTheMap) {
    ShipData ship = Ship();
    Vector2 at{500.f, 500.f};
    state.moveTowards = {900.f, 500.f};
    state.isMovingTo = true;
    // The route leads along x and the stick pushes along y. That x stays at 500 shows the route is
    // dropped at once and not blended with the stick.
    auto outcome = state.MoveThroughMap(Frame(0.f, 1.f), at, ship, nullptr, octopus, hooks);
    EXPECT_FALSE(state.isMovingTo);
    EXPECT_TRUE(outcome.steered);
    EXPECT_EQ(at, (Vector2{500.f, 504.f}));

    // At the lower edge a push further down is refused: no move, no fuel, but time passes.
    at = {500.f, 33.f};
    const float fuel = ship.currentFuel;
    const int steps = hooks.timeSteps;
    // A full step would end at y 29, past the edge the ship is held to. The whole step is dropped,
    // not shortened, so y stays at 33. The result is still true because the stick was pushed, and
    // that is why time goes on.
    outcome = state.MoveThroughMap(Frame(0.f, -1.f), at, ship, nullptr, octopus, hooks);
    EXPECT_TRUE(outcome.result);
    EXPECT_FALSE(outcome.steered);
    EXPECT_EQ(at, (Vector2{500.f, 33.f}));
    EXPECT_EQ(ship.currentFuel, fuel);
    EXPECT_EQ(hooks.timeSteps, steps + 1);

    // Within the dead zone nothing happens.
    outcome = state.MoveThroughMap(Frame(0.3f, 0.f), at, ship, nullptr, octopus, hooks);
    EXPECT_FALSE(outcome.result);
    EXPECT_EQ(hooks.timeSteps, steps + 1);
}

// Each frame takes 0.1 s off the wind on a route and 0.2 s by stick. Nine route frames use 0.9 s
// of 1 s and the bonus stays; six stick frames use 1.2 s and it drops to zero.
TEST_F(SailingStateTest, AWindBonusLastsItsTimeOnARouteButHalfAsLongByStick) {
    ShipData ship = Ship();
    auto sailFor = [&](float h, int frames) {
        Vector2 at{500.f, 500.f};
        for (int i = 0; i < frames; ++i) {
            // An axis of zero stands for sailing by route, so the route is set again before each
            // frame. With a pushed axis the stick drops whatever route the earlier run left.
            if (h == 0.f) {
                state.moveTowards = {900.f, 500.f};
                state.isMovingTo = true;
            }
            state.MoveThroughMap(Frame(h, 0.f), at, ship, nullptr, octopus, hooks);
        }
    };
    state.bonusShipSpeedIncreasePercentage = 0.5f;
    state.shipIcreasePercentageTime = 1.f;
    sailFor(0.f, 9);
    EXPECT_FLOAT_EQ(state.bonusShipSpeedIncreasePercentage, 0.5f) << "0.9 s of a 1 s wind on a route";
    // The first run has used up most of the wind, so its time is filled up again; the bonus itself
    // is still 0.5.
    state.shipIcreasePercentageTime = 1.f;
    sailFor(1.f, 6);
    EXPECT_EQ(state.bonusShipSpeedIncreasePercentage, 0.f) << "0.6 s by stick uses up a 1 s wind";
}

TEST_F(SailingStateTest, SpeedCountsSkillSailsCrewAndStorms) {
    ShipData ship = Ship();
    Captain captain;
    EXPECT_FLOAT_EQ(state.getShipSpeed(ship, &captain, kDt), 40.f);
    captain.gameSkills.GetSkillById(GameSkills::SHIP_SPEED_ID)->level = 2;
    ship.addonSlots[0] = {ShipData::SHIP_ADDON::SAILS, 1.f};
    ship.addonSlots[1] = {ShipData::SHIP_ADDON::SAILS_2, 0.005f};  // worn out: counts for nothing
    // SpeedFactor is static and can't see the state's own speedFactor. The storm's share therefore
    // comes in only through getShipSpeed, as the last check of this test shows.
    EXPECT_FLOAT_EQ(SailingState::SpeedFactor(ship, &captain), 1.45f);
    ship.crew = 2;  // half the crew: 0.25 + 0.75 x 0.5
    state.speedFactor = 0.5f;
    // In numbers: 1.45 x 40 is 58, the half crew brings it to 36.25, and the storm's half leaves
    // 18.125.
    EXPECT_FLOAT_EQ(state.getShipSpeed(ship, &captain, kDt), 1.45f * 40.f * 0.625f * 0.5f);
}

// One frame of 0.1 s counts as 0.4 s, and at 1 charge a second it costs 0.4, so the tank goes from
// 10 to 9.6. The free run adds the same time and leaves the fuel alone.
TEST_F(SailingStateTest, FastForwardRunsTimeFourTimesAsFastAndCostsFuelUnlessFree) {
    ShipData ship = Ship();
    state.TryFastForward(ship, nullptr, false, kDt, hooks);
    EXPECT_FLOAT_EQ(hooks.time, 4.f * kDt);
    EXPECT_FLOAT_EQ(ship.currentFuel, 9.6f);
    state.TryFastForward(ship, nullptr, true, kDt, hooks);
    EXPECT_FLOAT_EQ(ship.currentFuel, 9.6f);
    EXPECT_FLOAT_EQ(hooks.time, 8.f * kDt);
    ShipData empty = Ship(0.f);
    state.TryFastForward(empty, nullptr, true, kDt, hooks);
    EXPECT_FLOAT_EQ(hooks.time, 8.f * kDt) << "nothing with an empty tank";
    // Running the tank dry asks for batteries.
    ShipData low = Ship(0.2f);
    state.TryFastForward(low, nullptr, false, kDt, hooks);
    // A single entry also proves that the call with the empty tank above asked for nothing: only
    // the 0.2 charge that could not cover 0.4 did.
    EXPECT_EQ(hooks.emergencies, std::vector<bool>{true});
}

// The first ship has 0.05 charge for a frame that needs 0.1, so the tank runs dry on the way. The
// towed ship starts at zero and still covers its 4 units; on arrival the tow ends by itself and
// the visit is confirmed without a key.
TEST_F(SailingStateTest, AnEmptyTankOnARouteAsksForBatteriesAndATowIsFreeAndEndsInAVisit) {
    ShipData ship = Ship(0.05f);
    Vector2 at{100.f, 100.f};
    state.moveTowards = {300.f, 100.f};
    state.isMovingTo = true;
    state.MoveThroughMap(Frame(), at, ship, nullptr, octopus, hooks);
    EXPECT_EQ(hooks.emergencies, std::vector<bool>{true});

    ShipData towed = Ship(0.f);
    at = {100.f, 100.f};
    state.towing = true;
    state.moveTowards = {104.f, 100.f};
    state.isMovingTo = true;
    state.MoveThroughMap(Frame(), at, towed, nullptr, octopus, hooks);
    EXPECT_EQ(at, (Vector2{104.f, 100.f}));
    EXPECT_FALSE(state.towing);
    EXPECT_EQ(hooks.visits, 1);
    EXPECT_EQ(towed.currentFuel, 0.f);
}

// The frame at rest leaves 0.15 as it is. The first moving frame brings it to about 0.05, the
// second takes it below zero, and only then does the capture begin.
TEST_F(SailingStateTest, TheOctopusCountsDownOnlyWhileTheShipMoves) {
    ShipData ship = Ship();
    Vector2 at{500.f, 500.f};
    octopus = 0.15f;
    EXPECT_FALSE(state.MoveThroughMap(Frame(), at, ship, nullptr, octopus, hooks).captureBegins);
    EXPECT_FLOAT_EQ(octopus, 0.15f);
    EXPECT_FALSE(state.MoveThroughMap(Frame(1.f, 0.f), at, ship, nullptr, octopus, hooks).captureBegins);
    EXPECT_TRUE(state.MoveThroughMap(Frame(1.f, 0.f), at, ship, nullptr, octopus, hooks).captureBegins);
}

struct LimitCase {
    int32_t cells;
    float left, right, top, bottom;
};

class MapCameraLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(MapCameraLimits, BoundTheCentreToTheMapAndHoldEveryFocus) {
    const LimitCase c = GetParam();
    MapCamera camera;
    const float size = 198.f * static_cast<float>(c.cells);
    camera.SetLimits({1920.f, 1080.f}, size, size);
    EXPECT_FLOAT_EQ(camera.leftBorder, c.left);
    EXPECT_FLOAT_EQ(camera.rightBorder, c.right);
    EXPECT_FLOAT_EQ(camera.topBorder, c.top);
    EXPECT_FLOAT_EQ(camera.bottomBorder, c.bottom);
    // Two points lie far outside the map on opposite sides, and the third is off in y alone, so
    // each axis is pushed against its limits.
    for (Vector2 point : {Vector2{-5000.f, -5000.f}, Vector2{size * 3.f, size * 3.f}, Vector2{size / 2.f, -10.f}}) {
        camera.FocusMap(point, true, true, 1.f);
        // In numbers the right border is the lower bound of x and the top border the lower bound
        // of y. Left and bottom are the upper bounds, which is why the comparisons look reversed.
        EXPECT_GE(camera.position.x, camera.rightBorder);
        EXPECT_LE(camera.position.x, camera.leftBorder);
        EXPECT_GE(camera.position.y, camera.topBorder);
        EXPECT_LE(camera.position.y, camera.bottomBorder);
    }
}

// Left and bottom don't depend on the map's size; right and top fall by 198 for each further cell.
// For 6 cells the map is 1188 wide, so right is 960 - 1188 = -228 and top is 405 - 1188 = -783.
INSTANTIATE_TEST_SUITE_P(Sizes, MapCameraLimits,
                         ::testing::Values(LimitCase{6, 970.f, -228.f, -783.f, 720.f},
                                           LimitCase{8, 970.f, -624.f, -1179.f, 720.f},
                                           LimitCase{12, 970.f, -1416.f, -1971.f, 720.f},
                                           LimitCase{16, 970.f, -2208.f, -2763.f, 720.f}));

// The borders are overwritten by hand after SetLimits so that they cross. Clamp has to apply left
// and bottom first, then right and top: x goes from 0 to 300 and y from 0 to 80. The other order
// would give 100 and 50.
TEST(MapCameraTest, CrossingLimitsLeaveTheRightAndTopOne) {
    MapCamera camera;
    camera.SetLimits({1920.f, 1080.f}, 100.f, 100.f);
    camera.leftBorder = 100.f;
    camera.rightBorder = 300.f;
    camera.bottomBorder = 50.f;
    camera.topBorder = 80.f;
    EXPECT_EQ(camera.Clamp({0.f, 0.f}), (Vector2{300.f, 80.f}));
}

TEST(MapCameraTest, ScrollingGainsSpeedWhileHeldAndADragMovesHalfThePointersWay) {
    MapCamera camera;
    camera.SetLimits({1920.f, 1080.f}, 198.f * 16.f, 198.f * 16.f);
    camera.FocusMap({0.f, 0.f}, false, true, 1.f);
    camera.ScrollCameraBy(true, -1.f, 0.f, 0.5f);
    // 650 units/s, plus 650 per second held: the first half second already counts.
    EXPECT_FLOAT_EQ(camera.position.x, -0.5f * (325.f + 650.f));
    // Letting go clears the held time, so the next scroll starts from the base speed again.
    camera.ScrollCameraBy(true, 0.f, 0.f, 0.5f);
    EXPECT_EQ(camera.xScrollRatio, 0.f);
    // The drag counts from the first point passed in, not from the camera's place at about -487
    // left by the scroll: half of (-100, 40) gives exactly (-50, 20).
    camera.Drag({0.f, 0.f}, {-100.f, 40.f});
    EXPECT_EQ(camera.position, (Vector2{-50.f, 20.f}));
    // Gliding: at most 650 units a second towards the target.
    camera.FocusMap({-1000.f, 20.f}, false, false, 1.f);
    camera.Approach(1.f);
    EXPECT_FLOAT_EQ(camera.position.x, -700.f);
}

// Positions are indexed by island id. Island 0 lies right under the ship and still is no
// candidate, because only islands that were entered count. Island 3 then wins although it came
// last, since distance goes before the order of entry.
TEST(IslandSelectionTest, TheVisitButtonBelongsToTheNearestIslandEnteredAndOnlyToARealOne) {
    IslandSelection selection;
    const std::vector<Vector2> positions{{0.f, 0.f}, {10.f, 0.f}, {-10.f, 0.f}, {3.f, 0.f}};
    EXPECT_EQ(selection.VisitCandidate(positions, {0.f, 0.f}), -1);
    selection.Entered(1);
    selection.Entered(2);
    // Equal distance: the island entered first.
    EXPECT_EQ(selection.VisitCandidate(positions, {0.f, 0.f}), 1);
    selection.Entered(3);
    EXPECT_EQ(selection.VisitCandidate(positions, {0.f, 0.f}), 3);
    // Left answers true only when the last entered island is gone, here after 3 and 1 have left
    // and 2 follows.
    EXPECT_FALSE(selection.Left(3));
    EXPECT_FALSE(selection.Left(1));
    EXPECT_TRUE(selection.Left(2));

    struct Case {
        int32_t candidate, pointedAt;
        bool shown;
        int32_t active, info;
    };
    // A pointed-at island goes before the one in reach. The button shows only if there is a
    // candidate and the pointer is on nothing or on that same island; the info follows the pointer
    // and falls back to the candidate.
    for (const Case& c : {Case{-1, -1, false, -1, -1}, Case{4, -1, true, 4, 4}, Case{4, 4, true, 4, 4},
                          Case{4, 6, false, -1, 6}, Case{-1, 6, false, -1, 6}}) {
        const auto decision = IslandSelection::Decide(c.candidate, c.pointedAt);
        EXPECT_EQ(decision.showVisitButton, c.shown) << c.candidate << " " << c.pointedAt;
        EXPECT_EQ(decision.activeSelection, c.active) << c.candidate << " " << c.pointedAt;
        EXPECT_EQ(decision.infoIsland, c.info) << c.candidate << " " << c.pointedAt;
    }
}

TEST(IslandSelectionTest, AHoverCountsAfterItsDelayAndTheGamepadPicksTheFirstIslandInReach) {
    IslandSelection selection;
    selection.PointerEntered(5, false, 1.f);
    EXPECT_EQ(selection.currentAnticipatedIslandSelectionWithMouse, -1) << "unvisited, no spyglass";
    selection.PointerEntered(5, true, 1.f);
    // The hover began at 1.0, so 0.1 s is too short and 0.2 s is enough.
    EXPECT_EQ(selection.MouseSelection(true, 1.1f), -1);
    EXPECT_EQ(selection.MouseSelection(true, 1.2f), 5);
    EXPECT_EQ(selection.MouseSelection(false, 1.2f), -1);
    selection.PointerLeft();
    EXPECT_EQ(selection.MouseSelection(true, 2.f), -1);

    const std::vector<IslandSelection::IconSpot> icons{
        {0, {70.f, 0.f}, true, true}, {1, {5.f, 0.f}, true, true}, {2, {1.f, 0.f}, false, true}, {3, {0.f, 0.f}, true, false}};
    // The reach takes in island 0 at 70 units; from 200 it is 130 units away and no longer counts.
    EXPECT_EQ(IslandSelection::GamepadPick(icons, {0.f, 0.f}), 0) << "first in island order, not the nearest";
    EXPECT_EQ(IslandSelection::GamepadPick(icons, {200.f, 0.f}), -1);
}

// The tenth loses its fraction before the 10 is added: 1234 gives 123 + 10. For -25 it is -2.5,
// cut to -2, so the result is 8; rounding down would give 7.
TEST(TowRulesTest, ATowCostsATenthOfTheGoldAndTen) {
    EXPECT_EQ(TowRules::getTowCost(5), 10);
    EXPECT_EQ(TowRules::getTowCost(1234), 133);
    EXPECT_EQ(TowRules::getTowCost(0), 10);
    EXPECT_EQ(TowRules::getTowCost(-25), 8);
}

TEST(TowRulesTest, TheTowGoesToTheNearestDepotVisitedOrNotElseToTheCapital) {
    GameMap map(4, 4, GameMap::MapSettings{});
    auto add = [&](Vector2 at, bool depot, bool visited) {
        // The id is the island's place in the list, so ids and indices agree and the expected
        // target can be read off the order of the add calls.
        const auto id = static_cast<int32_t>(map.islands.size());
        map.AddIsland(std::make_unique<IslandMapStruct>(at, id, IslandMapStruct::IslandType::City,
                                                        IslandMapStruct::Ownership::ByAiNonPurchasable));
        map.islands.back()->visited = visited;
        if (depot)
            map.islands.back()->AddTile(std::make_unique<IslandTileStruct>(IslandTileStruct::FUEL_DEPOT_IDENTIFICATOR, 0, id, 0));
    };
    add({100.f, 100.f}, false, true);
    add({600.f, 100.f}, true, true);
    add({300.f, 100.f}, true, false);
    map.capitalIsland = map.islands[0].get();
    // From x 0 the islands lie 100, 600 and 300 away. The nearest one has no depot and is passed
    // over, although it is also the capital.
    EXPECT_EQ(TowRules::TowTarget(map, {0.f, 100.f}), 2) << "the unvisited depot is nearer";

    GameMap bare(4, 4, GameMap::MapSettings{});
    bare.AddIsland(std::make_unique<IslandMapStruct>(Vector2{50.f, 50.f}, 0, IslandMapStruct::IslandType::City,
                                                     IslandMapStruct::Ownership::ByAiNonPurchasable));
    bare.AddIsland(std::make_unique<IslandMapStruct>(Vector2{500.f, 50.f}, 1, IslandMapStruct::IslandType::City,
                                                     IslandMapStruct::Ownership::ByAiNonPurchasable));
    // The capital is put on the farther island, so a fallback to the nearest one would show up as
    // 0.
    bare.capitalIsland = bare.islands[1].get();
    EXPECT_EQ(TowRules::TowTarget(bare, {40.f, 40.f}), 1) << "no depot anywhere: the capital";
}

TEST(WeeklyUpkeepTest, EachAmountIsTheSkillFactorTimesAWholeNumber) {
    // 20 % off: 5 x 2 crew costs 8; caravans 13 give 10.4 -> 10 and 15 give 12.
    const WeeklyUpkeep bill = WeeklyUpkeep::From(0.2f, 10, 37, 21, 13);
    EXPECT_EQ(bill.crewSalaries, 8);
    EXPECT_EQ(bill.shipUpkeep, 29);   // 29.6, truncated
    EXPECT_EQ(bill.baseUpkeep, 16);   // 16.8, truncated
    EXPECT_EQ(bill.caravanUpkeep, 10);
    // Caravans are rounded while ship and base are truncated. The two halves below pin this down:
    // rounding up would turn 12.5 into 13, and truncating would turn 13.5 into 13.
    EXPECT_EQ(WeeklyUpkeep::From(0.2f, 0, 0, 0, 15).caravanUpkeep, 12);
    EXPECT_EQ(WeeklyUpkeep::From(0.5f, 0, 0, 0, 25).caravanUpkeep, 12) << "12.5 rounds half to even";
    EXPECT_EQ(WeeklyUpkeep::From(0.5f, 0, 0, 0, 27).caravanUpkeep, 14) << "13.5 rounds half to even";
    EXPECT_EQ(bill.Total(), 8 + 29 + 16 + 10);
}

// A fresh session has no skill discount, base or caravan, so only crew and ship are billed. The
// ship's own upkeep of 20 is doubled by the multiplier to 40.
TEST(WeeklyUpkeepTest, TheSessionsBillCountsCrewShipAndTheMultiplier) {
    GameSession session;
    session.ships.push_back(std::make_unique<ShipData>(ShipData::SHIP_TYPE::SMOL, 4, 3, 4, 6, 20, 5.f, 10.f, 1.f, 2, 100, 40.f));
    session.sessionSettings.maintenanceCostMultiplier = 2;
    const WeeklyUpkeep bill = WeeklyUpkeep::For(session);
    EXPECT_EQ(bill.crewSalaries, 30);  // 5 x 2 per sailor, 3 sailors
    EXPECT_EQ(bill.shipUpkeep, 40);
    EXPECT_EQ(bill.baseUpkeep, 0);
    EXPECT_EQ(bill.caravanUpkeep, 0);
}

}  // namespace
}  // namespace velmora::testing
