// The sea scene's rules with scripted input: steering by stick within the map, fast-forward,
// batteries and the tow, the weekly upkeep and defeat, the octopus, and where routes may go.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Economy.h"
#include "core/InGameTimer.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/animation/AnimatedLineRenderer.h"
#include "seamap/display/MapIcon.h"
#include "seamap/parts/TowRules.h"
#include "seamap/parts/WeeklyUpkeep.h"
#include "tests/core/BusRecorder.h"
#include "tests/seamap/SeaSceneFixture.h"
#include "ui/NewWeekDisplay.h"
#include "ui/ToastPanel.h"
#include "world/goals/MajorGameEvents.h"

namespace velmora::testing {
namespace {

// The tests find and click these two buttons by their path in the scene, so renaming an object in
// the layout breaks the lookup here.
constexpr const char* kTowButton = "MapCanvas/MapWindow/Panel/Tow";
constexpr const char* kPayButton = "Canvas/NewWeekDisplay/Panel/Pay";

// A map of 8 by 8 cells. Loading runs 70 frames, about 1.2 seconds, instead of the fixture's
// default of five, so the opening animation is over before a test reads the ship or the clock.
class SeaRulesTest : public SeaSceneTest {
protected:
    void SetUp() override {
        SeaSceneTest::SetUp();
        MakeSession(8);
        LoadSea(70);
    }
    // Scripted input is reached through static calls, so a stick or chord left held by one test
    // would act in the next.
    void TearDown() override {
        for (const char* action : {"Move Horizontal", "Move Vertical"}) engine::ScriptedInput::SetAxis(action, 0.f);
        for (const char* action : {"L1Special", "R1Special"}) engine::ScriptedInput::ReleaseAction(action);
        SeaSceneTest::TearDown();
    }
    // Seconds since the week began. The day goes back to 0 after day 4, so two readings can be
    // compared only within one week.
    float Clock() { return static_cast<float>(session->timer.day) * InGameTimer::SECONDS_IN_A_DAY + session->timer.currentDayTime; }
    // A point of open water: the map's middle, pushed clear of every island.
    engine::Vector2 OpenWater() {
        // Scans row by row and takes the first point that qualifies, so the same map gives the
        // same point on each call. The margins keep the point away from the edges, where the ship
        // would be held.
        for (float y = 200.f; y < static_cast<float>(Map().GetMapH()) - 100.f; y += 13.f) {
            for (float x = 200.f; x < static_cast<float>(Map().GetMapW()) - 100.f; x += 11.f) {
                bool clear = true;
                // Clear of every island's trigger, which lies around the middle of its icon.
                for (const auto& island : Map().islands)
                    clear = clear && engine::Vector2::Distance(island->mapPos + engine::Vector2{32.f, -32.f}, {x, y}) > 120.f;
                if (clear) return {x, y};
            }
        }
        // ADD_FAILURE marks the test as failed without leaving it, since a fatal ASSERT cannot
        // stand in a function that returns a value. The point returned below lets the caller carry
        // on.
        ADD_FAILURE() << "no open water on the map";
        return {500.f, 500.f};
    }
    // The button shows while the ship stands with the stick at rest, and goes while the stick is
    // pushed, even when the map's edge holds the ship in place.
    bool FfShown() { return window->ffButton->IsActiveSelf(); }
};

TEST_F(SeaRulesTest, TheStickSteersPastItsDeadZoneAndTheMapEdgeHoldsTheShip) {
    PlaceShip(OpenWater());
    const engine::Vector2 start = ShipAt();
    const float fuel = Ship().currentFuel;
    engine::ScriptedInput::SetAxis("Move Horizontal", 0.3f);
    host.Step(10);
    EXPECT_EQ(ShipAt(), start) << "within the dead zone";
    EXPECT_TRUE(FfShown());
    EXPECT_EQ(Ship().currentFuel, fuel);

    engine::ScriptedInput::SetAxis("Move Horizontal", 1.f);
    host.Step(30);
    EXPECT_GT(ShipAt().x, start.x + 10.f);
    EXPECT_NEAR(ShipAt().y, start.y, 0.01f);
    EXPECT_LT(Ship().currentFuel, fuel);
    EXPECT_FALSE(FfShown());
    EXPECT_LT(engine::Vector2::Distance(window->camera.rawFocusPos, ShipAt()), 5.f) << "the camera follows the steering";
    engine::ScriptedInput::SetAxis("Move Horizontal", 0.f);
    host.Step(1);
    EXPECT_EQ(Ship().mapPosition, ShipAt()) << "the session keeps the last shown position";

    // Pushed against the left edge: it stays and burns nothing, but time runs on.
    PlaceShip({32.5f, start.y});
    engine::ScriptedInput::SetAxis("Move Horizontal", -1.f);
    // Two frames settle the ship against the edge before the reference values are read, so the
    // half second that follows measures the held state alone.
    host.Step(2);
    const float fuelAtEdge = Ship().currentFuel;
    const float clock = Clock();
    host.Step(30);
    EXPECT_FLOAT_EQ(ShipAt().x, 32.5f);
    EXPECT_EQ(Ship().currentFuel, fuelAtEdge);
    EXPECT_NEAR(Clock() - clock, 30.f * kFrame, 1e-3f);
    EXPECT_FALSE(FfShown());
}

TEST_F(SeaRulesTest, FastForwardRunsOnlyWhileTheShipStandsAndIsFreeWithTheSetting) {
    PlaceShip(OpenWater());
    const float perSecond = Ship().getFuelConsumptionPerSecond(&session->captain);
    engine::ScriptedInput::PressAction("L1Special");
    engine::ScriptedInput::PressAction("R1Special");
    float clock = Clock();
    float fuel = Ship().currentFuel;
    host.Step(30);
    // With both actions held, time runs four times as fast: 30 frames are 0.5 seconds of play and
    // 2 seconds on the clock. Fuel is charged for those 2 seconds although the ship stands still.
    EXPECT_NEAR(Clock() - clock, 4.f * 30.f * kFrame, 1e-3f);
    EXPECT_NEAR(fuel - Ship().currentFuel, 4.f * 30.f * kFrame * perSecond, 1e-4f);

    // The chord is still held and the ship still stands, so the setting is the one thing that
    // changed. The fuel must now stay exactly equal.
    session->sessionSettings.freeFF = true;
    fuel = Ship().currentFuel;
    host.Step(30);
    EXPECT_EQ(Ship().currentFuel, fuel);

    // Sailing a route, the chord does nothing: time runs at its own pace.
    window->MoveTowardsWithRouteDrawn(ShipAt() + engine::Vector2{300.f, 0.f});
    host.Step(1);
    clock = Clock();
    host.Step(30);
    EXPECT_NEAR(Clock() - clock, 30.f * kFrame, 1e-3f);

    // An empty tank stops it too.
    window->sailing.isMovingTo = false;
    // The route is ended by its flag, so the ship stands again with the chord held. With the tank
    // at 0 the clock does not fall back to the normal pace: it does not move at all.
    Ship().currentFuel = 0.f;
    host.Step(1);
    clock = Clock();
    host.Step(10);
    EXPECT_EQ(Clock(), clock);
}

TEST_F(SeaRulesTest, AnEmptyTankTakesBatteriesThenOffersATowToTheNearestDepotVisitedOrNot) {
    PlaceShip(OpenWater());
    ASSERT_GT(Ship().mainShipContainer.CountAmount(ShipData::SHIP_BATTERY), 0);
    const int32_t batteries = Ship().mainShipContainer.CountAmount(ShipData::SHIP_BATTERY);
    Ship().currentFuel = 0.01f;
    window->MoveTowardsWithRouteDrawn(ShipAt() + engine::Vector2{400.f, 0.f});
    host.Step(5);
    EXPECT_TRUE(window->sailing.isMovingTo) << "the batteries keep the ship going";
    EXPECT_GT(Ship().currentFuel, 0.5f);
    const int32_t used = batteries - Ship().mainShipContainer.CountAmount(ShipData::SHIP_BATTERY);
    // A refill takes a fifth of the tank's size in batteries, rounded down, but at least 2 and no
    // more than are aboard. A tank of 20 takes 4; a tank of 8 gives 1.6 and so takes 2.
    EXPECT_EQ(used, std::min(batteries, static_cast<int32_t>(std::max(Ship().maxFuel / 5.f, 2.f))));
    ToastPanel* toast = ToastPanel::activeToastPanel();
    ASSERT_NE(toast, nullptr);
    engine::UiDriver ui(host);
    EXPECT_NE(ui.FindLabel("Canvas/Toast")->Text().find(std::to_string(used)), std::string::npos);

    // No batteries left: the route is dropped and the tow offered at a tenth of the gold plus 10.
    Ship().mainShipContainer.RemoveItem(ShipData::SHIP_BATTERY, 1000, false);
    // Adding the difference makes the gold exactly 1234, whatever the game started with. A tenth
    // of it, rounded down, is 123, and 10 more makes the 133 expected in the button's label.
    session->resources.ChangeMoneyBy(1234 - session->resources.GetValue(ResourceHolder::GOLD));
    Ship().currentFuel = 0.01f;
    host.Step(3);
    EXPECT_FALSE(window->sailing.isMovingTo);
    ASSERT_TRUE(host.Find(kTowButton)->IsActiveSelf());
    EXPECT_NE(ui.LabelText(kTowButton)->find("133"), std::string::npos);
    const engine::Vector2 stranded = ShipAt();
    host.Step(10);
    EXPECT_EQ(ShipAt(), stranded) << "a click or the stick cannot move an empty ship";

    const int32_t depot = TowRules::TowTarget(Map(), ShipAt());
    ASSERT_NE(depot, -1);
    // With the flag cleared before the click, the tow must still end at this island, which shows
    // that a depot need not have been visited.
    Map().islands[depot]->visited = false;
    ASSERT_TRUE(ui.Click(kTowButton));
    EXPECT_EQ(session->resources.GetValue(ResourceHolder::GOLD), 1234 - 133);
    EXPECT_TRUE(window->sailing.towing);
    ASSERT_TRUE(host.StepUntil([&] { return islandLoads > 0; }, 6000));
    EXPECT_EQ(session->islandId, depot);
    EXPECT_EQ(Ship().currentFuel, 0.f) << "a towed ship burns nothing";
}

TEST_F(SeaRulesTest, TheWeeksUpkeepIsChargedOnceOnItsFirstDayAndOnlyGoldBelowZeroLoses) {
    BusRecorder states({MajorGameEvents::GAME_STATE_CHANNEL});
    const WeeklyUpkeep bill = WeeklyUpkeep::For(*session);
    ASSERT_GT(bill.Total(), 0);
    session->resources.ChangeMoneyBy(bill.Total() - session->resources.GetValue(ResourceHolder::GOLD));
    // The extra supply makes the weekly recovery visible: 25 falls to 21 when the new week begins,
    // before the bill is paid.
    session->economy.IncreaseSupply("res_wood", 20);  // 25 in all
    session->timer.day = 4;
    // Day 4 is the last of the week. The extra hundredth of a second carries the time past
    // midnight whatever rounding does to the sum.
    session->timer.Advance(InGameTimer::SECONDS_IN_A_DAY + 0.01f);
    ASSERT_EQ(session->timer.day, 0);
    NewWeekDisplay* summary = NewWeekDisplay::current();
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->GetGameObject()->IsActiveInHierarchy());
    EXPECT_EQ(summary->TotalCost(), bill.Total());
    EXPECT_EQ(session->resources.GetValue(ResourceHolder::GOLD), bill.Total()) << "paid only when closed";
    EXPECT_EQ(session->economy.GetSupply("res_wood"), 21) << "demand recovers at once";

    host.Step(30);
    engine::UiDriver ui(host);
    ASSERT_TRUE(ui.Click(kPayButton));
    host.Step(30);
    EXPECT_EQ(session->resources.GetValue(ResourceHolder::GOLD), 0);
    EXPECT_EQ(states.Count(MajorGameEvents::GAME_DEFEAT_MESSAGE), 0) << "exactly 0 gold is no loss";

    // The other four days charge nothing.
    for (int day = 1; day <= 4; ++day) session->timer.Advance(InGameTimer::SECONDS_IN_A_DAY);
    EXPECT_EQ(session->timer.day, 4);
    EXPECT_EQ(session->resources.GetValue(ResourceHolder::GOLD), 0);

    // From 0 the gold rises to one less than the bill, so paying leaves -1, the nearest value
    // below the limit.
    session->resources.ChangeMoneyBy(bill.Total() - 1);
    session->timer.Advance(InGameTimer::SECONDS_IN_A_DAY);
    host.Step(30);
    ASSERT_TRUE(ui.Click(kPayButton));
    host.Step(30);
    // One gold short: the game is lost (here the bank's account bails the player out).
    EXPECT_EQ(states.Count(MajorGameEvents::GAME_DEFEAT_MESSAGE), 1);
}

TEST_F(SeaRulesTest, TheOctopusCarriesTheShipOffAfterItsSecondsOfSailing) {
    PlaceShip(OpenWater());
    // The count is in seconds of sailing. The full second at rest that follows is twice the time
    // set, and must leave it unchanged.
    session->nextOctoEncounter = 0.5f;
    host.Step(60);
    EXPECT_FLOAT_EQ(session->nextOctoEncounter, 0.5f) << "standing still, the octopus waits";
    window->MoveTowardsWithRouteDrawn(ShipAt() + engine::Vector2{400.f, 0.f});
    // 29 frames are 0.483 seconds, just short of the 0.5 set, and two more make 0.517. No check is
    // made at frame 30, where rounding could decide the result.
    host.Step(29);
    EXPECT_FALSE(window->sailing.isBeingCaptured);
    host.Step(2);
    EXPECT_TRUE(window->sailing.isBeingCaptured);
    EXPECT_TRUE(window->sailing.loading);
    EXPECT_EQ(session->nextOctoEncounter, -1.f);
    const engine::Vector2 caught = ShipAt();
    host.Step(30);
    EXPECT_EQ(ShipAt(), caught) << "held by the octopus";
    ASSERT_TRUE(host.StepUntil([&] { return encounterLoads > 0; }, 400));
    // A repeated request for the same encounter would show up in these ten frames.
    host.Step(10);
    EXPECT_EQ(encounterLoads, 1);
    EXPECT_EQ(islandLoads, 0);
}

TEST_F(SeaRulesTest, WithNoIslandToVisitAPendingHoverShowsNoVisitButton) {
    PlaceShip(OpenWater());
    host.Step(5);
    ASSERT_TRUE(window->selection.activeMapPoints.empty());
    const int32_t capital = session->islandId;
    Map().islands[capital]->visited = true;
    window->FocusMap(Map().islands[capital]->mapPos, true, true, 0.f, 1.f);
    host.Step(2);
    auto* rect = dynamic_cast<engine::RectTransform*>(window->getIslandWithid(capital)->GetTransform());
    // The icon is anchored at its top left corner and y grows upwards, so the centre lies half the
    // width to the right and half the height down. A 64 by 64 icon at (100, 300) has its centre at
    // (132, 268).
    const engine::Vector2 centre = rect->AnchoredPosition() + engine::Vector2{rect->SizeDelta().x / 2.f, -rect->SizeDelta().y / 2.f};
    const engine::Vector2 at = WindowPointOfMap(centre);
    engine::ScriptedInput::MoveMouse(at.x, at.y);
    host.Step(2);
    // This is an ASSERT because the checks below would pass without meaning if the mouse had
    // missed the icon.
    ASSERT_EQ(window->selection.currentAnticipatedIslandSelectionWithMouse, capital);
    EXPECT_FALSE(window->visitButton->GetGameObject()->IsActiveSelf()) << "the hover waits; there is no island to visit";
    EXPECT_EQ(window->activeSelection, -1);
    host.Step(20);
    EXPECT_FALSE(window->visitButton->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(window->activeSelection, -1);
}

class LargeSeaTest : public SeaSceneTest {
protected:
    void SetUp() override {
        SeaSceneTest::SetUp();
        MakeSession(16);
        LoadSea(70);
    }
};

TEST_F(LargeSeaTest, FarWaterIsReachableAndNothingBeyondTheEdge) {
    // Far from the window's own rectangle, but on the map.
    const engine::Vector2 far{static_cast<float>(Map().GetMapW()) - 300.f, static_cast<float>(Map().GetMapH()) - 250.f};
    // A click goes through a window pixel worked out from the camera as it stands, so the camera
    // has to look at the spot first.
    window->FocusMap(far, true, true, 0.f, 1.f);
    host.Step(2);
    ClickMap(far);
    EXPECT_TRUE(window->ConfirmMovementButton->GetGameObject()->IsActiveSelf());
    EXPECT_LT(engine::Vector2::Distance(window->sailing.moveTowards, far), 2.f);

    // Beyond the map's edge, and along its very edge where the ship may not go, a click plots
    // nothing.
    window->FocusMap({0.f, 400.f}, true, true, 0.f, 1.f);
    host.Step(2);
    ClickMap({-300.f, 400.f});
    EXPECT_FALSE(window->ConfirmMovementButton->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(window->playerPathRenderer->GetGameObject()->IsActiveSelf());
    // This good target brings the button back, so the next click, on the map at x 12 but too near
    // its edge, has something to take away.
    ClickMap({300.f, 400.f});
    EXPECT_TRUE(window->ConfirmMovementButton->GetGameObject()->IsActiveSelf()) << "near the edge, inside";
    ClickMap({12.f, 400.f});
    EXPECT_FALSE(window->ConfirmMovementButton->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(window->playerPathRenderer->GetGameObject()->IsActiveSelf());
    EXPECT_LT(engine::Vector2::Distance(window->sailing.moveTowards, {300.f, 400.f}), 2.f) << "the last good target stands";
}

}  // namespace
}  // namespace velmora::testing
