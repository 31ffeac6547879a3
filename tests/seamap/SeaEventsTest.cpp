// The sea events on the real sea scene: where the factory puts them and when it lets them go,
// the storm's slow-down and the wind's bonus coming off exactly once on every way out, and
// harvesting storms, crates and scrap by button, pointer, keys and pad.
#include <gtest/gtest.h>

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "core/VelmoraPoolManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/LogCapture.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Label.h"
#include "seamap/display/MapIcon.h"
#include "seamap/events/EventFactory.h"
#include "seamap/events/EventInteractionButton.h"
#include "seamap/events/ResourceGatherEvent.h"
#include "seamap/events/StormEvent.h"
#include "seamap/events/WindEvent.h"
#include "seamap/layout/SeaEventsLayout.h"
#include "tests/core/BusRecorder.h"
#include "tests/seamap/SeaSceneFixture.h"
#include "ui/ToastPanel.h"

namespace velmora::testing {
namespace {

using engine::Vector2;
using Addon = ShipData::SHIP_ADDON;
using Type = MapRandomEvent::RandomEventType;

// Scene paths have to match the loaded scene's object names. The kEvents path also serves as a
// parent: the pointer test appends "/" and an event's own name to it to reach one crate.
constexpr const char* kButton = "MapCanvas/MapWindow/Panel/Map/MapUi/EventInteract";
constexpr const char* kToast = "Canvas/Toast";
constexpr const char* kEvents = "MapCanvas/MapWindow/Panel/Map/Events";

// Leaves each test with an empty event list, an empty pool, a ship resting at `sea` and four bare
// module slots. Tests add their own events with the Put helpers and move the ship with SailTo, so
// what the factory and the sailing values show afterwards comes from those steps alone.
class SeaEventsTest : public SeaSceneTest {
public:
    // Public: the tables of ways in and out drive the fixture from outside.
    using SeaSceneTest::host;
    using SeaSceneTest::window;
    using SeaSceneTest::Ship;

protected:
    // The order matters: the session must exist before its map can be read, and the islands are
    // moved before LoadSea, so the scene is built with the shifted positions. The factory belongs
    // to the loaded window and can be fetched only after that.
    void SetUp() override {
        SeaSceneTest::SetUp();
        MakeSession(12);
        // Open sea around the map's middle: the islands there are moved out to the map's edges.
        const float mapW = static_cast<float>(Map().GetMapW());
        const float mapH = static_cast<float>(Map().GetMapH());
        sea = {mapW / 2.f, mapH / 2.f};
        std::vector<Vector2> edge;
        // Each step offers two berths, one near the low-y edge and one near the high-y edge, with
        // columns 120 units apart.
        for (float x = 100.f; x < mapW - 200.f; x += 120.f) {
            edge.push_back({x, 160.f});
            edge.push_back({x, mapH - 20.f});
        }
        size_t next = 0;
        for (auto& island : Map().islands) {
            // Only islands within 650 units of the middle use up a berth, and `next` grows just
            // for those, so no two moved islands share a place. The assertion before the read
            // stops the setup instead of running past the end of `edge`.
            if (Vector2::Distance(island->mapPos, sea) > 650.f) continue;
            ASSERT_LT(next, edge.size());
            island->mapPos = edge[next++];
        }
        LoadSea(70);
        factory = window->eventFactory;
        ASSERT_NE(factory, nullptr);
        // The tests place their own events; the factory only checks when asked.
        window->SetMapMode(MapWindow::MapMode::Locked);
        // The loop walks a copy of the list because RemoveRequest takes entries out of the real
        // one, which would upset the iteration. Empty handles are skipped, and the assertion below
        // fails if anything is left.
        for (auto& handle : std::vector(factory->spawnedObjectsRemaining))
            if (auto* mapEvent = handle ? handle->GetComponent<MapRandomEvent>() : nullptr) factory->RemoveRequest(mapEvent);
        ASSERT_TRUE(factory->spawnedObjectsRemaining.empty());
        // Only the tests' own events wait in the pool, so a returned storm is the next one out.
        VelmoraPoolManager::Clear();
        PlaceShip(sea);
        host.Step(2);
        // Four empty slots are the room that Fit writes into. Tests use indexes 0 to 3, and Fit
        // checks no bounds.
        Ship().addonSlots.assign(4, {});
        Ship().addonSlotAmount = 4;
    }

    // Scripted input is static and would otherwise stay pressed for the next test. Several tests
    // end with Confirm still down, and a failed ASSERT can leave one early, so both are let go
    // here before the scene is torn down.
    void TearDown() override {
        engine::ScriptedInput::ReleaseAction("Confirm");
        engine::ScriptedInput::ReleaseMouseButton(engine::MouseButton::Left);
        SeaSceneTest::TearDown();
    }

public:
    // An event from the pool, as the factory hands one out, with its middle at `centre`.
    template <class Event>
    Event* Put(const std::string& prefab, Type type, Vector2 centre) {
        const engine::Prefab made = engine::Prefab::Find(prefab);
        // The event is created at the origin and moved right after, before another frame runs, so
        // the landing checks see it only at its final place.
        MapRandomEvent* mapEvent = factory->SpawnAt(*window, made, type, {});
        if (!mapEvent) {
            ADD_FAILURE() << "no event from " << prefab;
            return nullptr;
        }
        auto* rect = dynamic_cast<engine::RectTransform*>(mapEvent->GetTransform());
        const Vector2 size = rect->SizeDelta();
        // The anchored position is the picture's upper-left corner with y pointing up, so half the
        // width is taken off and half the height added. A 100 by 60 picture centred on (500, 400)
        // is anchored at (450, 430).
        rect->SetAnchoredPosition(centre + Vector2{-size.x / 2.f, size.y / 2.f});
        // Gives null if the prefab carries another kind of event than the one asked for.
        return dynamic_cast<Event*>(mapEvent);
    }
    StormEvent* PutStorm(Vector2 centre) { return Put<StormEvent>(SeaEventsLayout::STORM, Type::Storm, centre); }
    ResourceGatherEvent* PutCrate(const std::string& good, Vector2 centre) {
        return Put<ResourceGatherEvent>(SeaEventsLayout::CrateTemplate(good), Type::ResourceCrate, centre);
    }
    ResourceGatherEvent* PutScrap(Vector2 centre) {
        return Put<ResourceGatherEvent>(SeaEventsLayout::SCRAP, Type::ResourceCrate, centre);
    }

    // Lets the landing checks end, then sails the ship into (or out of) a point.
    void SailTo(Vector2 at) {
        // The ship is set down at the point and does not travel there, so these moves use up none
        // of the wind's bonus time. The waiting frames come first because an event still in its
        // landing checks is not settled yet; the two frames afterwards let the contact take
        // effect.
        host.Step(MapRandomEvent::SPAWN_CHECK_FRAMES + 1);
        PlaceShip(at);
        host.Step(2);
    }

    // An event that went back to the pool is inactive but still exists, which is why tests may go
    // on reading its fields through the old pointer.
    bool Live(const MapRandomEvent* mapEvent) const { return mapEvent->GetGameObject()->IsActiveSelf(); }
    bool ButtonShown() { return host.Find(kButton)->IsActiveSelf(); }
    std::string Toast() {
        engine::UiDriver ui(host);
        return ui.FindLabel(kToast)->Text();
    }
    void Fit(size_t slot, Addon addon, float durability) { Ship().addonSlots[slot] = {addon, durability}; }
    // Despite the name, a wind bonus is included: the gust test expects this to read higher while
    // one is active. Compare it with a value taken earlier in the same test.
    float BaseSpeed() { return window->sailing.getShipSpeed(Ship(), &session->captain, 0.f); }
    int32_t Hold(const std::string& good) { return Ship().mainShipContainer.CountAmount(good); }

    EventFactory* factory = nullptr;
    // Middle of the map, cleared of islands by SetUp. Tests place ships and events as offsets from
    // it.
    Vector2 sea;
};

// ---------------------------------------------------------------- spawning

TEST_F(SeaEventsTest, AChecksTopsUpToFourInSectorsAroundTheShipAndSpawnsNoneFromThree) {
    // 450 units from the ship is beyond the distance at which a check lets events go, so the
    // storms put here are counted as live and then dropped in the same check.
    const Vector2 far = sea + Vector2{0.f, 450.f};
    struct Case {
        int live;
        int spawned;
    };
    // Below three live events the check fills up to four, so 0 gives 4 and 2 gives 2. At three it
    // spawns nothing, although that is still one short of four.
    for (const Case c : {Case{0, 4}, Case{2, 2}, Case{3, 0}}) {
        SCOPED_TRACE(c.live);
        // Far-off events count too: the count is taken before they are let go.
        for (int i = 0; i < c.live; ++i) PutStorm(far + Vector2{static_cast<float>(i) * 160.f, 0.f});
        const size_t before = factory->spawnedObjectsRemaining.size();
        // A full timer makes the check due. It is called directly because the map is locked and
        // the frame loop would not run it.
        factory->lastSpawnCheckTime = EventFactory::SPAWN_CHECK_TIME;
        factory->EvaluateSpawnNecessity(*window, dynamic_cast<engine::RectTransform*>(window->shipImage->GetTransform()));
        // With two live storms the list goes from 2 to 2 - 2 + 2 = 2: both far ones leave and two
        // new ones arrive.
        ASSERT_EQ(factory->spawnedObjectsRemaining.size(), before - static_cast<size_t>(c.live) + static_cast<size_t>(c.spawned))
            << "the far events leave the list at once";
        EXPECT_EQ(factory->lastSpawnCheckTime, 0.f);

        std::vector<float> angles;
        for (auto& handle : factory->spawnedObjectsRemaining) {
            const Vector2 at = handle->GetComponent<MapRandomEvent>()->MapPosition();
            const float distance = Vector2::Distance(at, sea);
            EXPECT_GE(distance, EventFactory::MIN_SPAWN_DISTANCE - 0.01f);
            EXPECT_LE(distance, EventFactory::MAX_SPAWN_DISTANCE + 0.01f);
            // With x as the first argument the angle is measured from the upward axis. Only
            // differences between neighbours are used, so the starting direction does not matter.
            angles.push_back(std::atan2(at.x - sea.x, at.y - sea.y) * 180.f / std::numbers::pi_v<float>);
        }
        // One event per sector: neighbours lie between half a sector and one and a half apart.
        const float sector = c.spawned > 0 ? static_cast<float>(360 / c.spawned) : 0.f;
        for (size_t i = 1; i < angles.size(); ++i) {
            // Adding 720 keeps the difference positive before fmod. From 170 to -100 degrees the
            // raw step is -270, which becomes 450 and then 90. This relies on the list keeping the
            // events in the order of their sectors.
            const float step = std::fmod(angles[i] - angles[i - 1] + 720.f, 360.f);
            EXPECT_GE(step, sector / 2.f - 0.01f);
            EXPECT_LE(step, 1.5f * sector + 0.01f);
        }
        // Clears the new events, then runs enough frames for the far storms to finish fading, so
        // the next case starts with nothing in the water.
        for (auto& handle : std::vector(factory->spawnedObjectsRemaining)) factory->RemoveRequest(handle->GetComponent<MapRandomEvent>());
        host.Step(100);
    }
}

// The timer starts full, so during the first 200 frames only the locked mode can hold a check
// back. It is still full when navigation begins, which is why a single frame is enough for four
// events.
TEST_F(SeaEventsTest, OnlyNavigationRunsTheChecksAndTheFirstRunsAtOnce) {
    factory->lastSpawnCheckTime = EventFactory::SPAWN_CHECK_TIME;
    host.Step(200);
    EXPECT_TRUE(factory->spawnedObjectsRemaining.empty()) << "locked: the events stay as they are";
    window->SetMapMode(MapWindow::MapMode::Navigation);
    host.Step(1);
    EXPECT_EQ(factory->spawnedObjectsRemaining.size(), 4u);
    EXPECT_EQ(factory->lastSpawnCheckTime, 0.f);
    // The next check waits its 1.5 s of game time.
    for (auto& handle : std::vector(factory->spawnedObjectsRemaining)) factory->RemoveRequest(handle->GetComponent<MapRandomEvent>());
    // The first 80 frames have to fall short of the interval and the next 15 have to carry past
    // it. At 60 frames a second that is about 1.33 s and then 1.58 s.
    host.Step(80);
    EXPECT_TRUE(factory->spawnedObjectsRemaining.empty());
    host.Step(15);
    EXPECT_FALSE(factory->spawnedObjectsRemaining.empty());
}

// Two corners and one side are tried, each only 60 units from an edge, so some sectors around them
// reach outside the allowed area.
TEST_F(SeaEventsTest, NothingSpawnsWithin48UnitsOfTheMapsEdge) {
    const float mapW = static_cast<float>(Map().GetMapW());
    const float mapH = static_cast<float>(Map().GetMapH());
    int attempts = 0;
    for (const Vector2 corner : {Vector2{60.f, 60.f}, Vector2{mapW - 60.f, mapH - 60.f}, Vector2{60.f, mapH / 2.f}}) {
        for (int round = 0; round < 10; ++round) {
            // Each round asks for four events, 120 in all. Every one that appears is checked,
            // removed and subtracted again, so `attempts` ends as the number of sectors that
            // yielded nothing. Removing them also keeps one round's events out of the next round's
            // count.
            factory->SpawnAround(*window, corner, 4);
            attempts += 4;
            for (auto& handle : std::vector(factory->spawnedObjectsRemaining)) {
                const Vector2 at = handle->GetComponent<MapRandomEvent>()->MapPosition();
                EXPECT_GE(at.x, EventFactory::BORDER);
                EXPECT_LT(at.x, mapW - EventFactory::BORDER);
                EXPECT_GE(at.y, EventFactory::BORDER);
                EXPECT_LT(at.y, mapH - EventFactory::BORDER);
                factory->RemoveRequest(handle->GetComponent<MapRandomEvent>());
                --attempts;
            }
        }
    }
    EXPECT_GT(attempts, 0) << "sectors beyond the edge spawn nothing";
}

// Letting go happens in two stages: the event leaves the factory's list in the check itself, but
// its object stays active until the fade ends and only then returns to the pool. The crates at 200
// units stay, the storm at 400 is too far.
TEST_F(SeaEventsTest, AFarEventIsLetGoAtOnceAndFadesBackToThePool) {
    PutCrate("res_wood", sea + Vector2{200.f, 0.f});
    PutCrate("res_tea", sea + Vector2{-200.f, 0.f});
    StormEvent* storm = PutStorm(sea + Vector2{0.f, 400.f});
    host.Step(10);
    // Taken before the check, so the last expectation measures exactly the one storm that comes
    // back.
    const size_t idle = VelmoraPoolManager::activePool()->IdleCount(engine::Prefab::Find(SeaEventsLayout::STORM));
    engine::LogCapture log;
    factory->lastSpawnCheckTime = EventFactory::SPAWN_CHECK_TIME;
    factory->EvaluateSpawnNecessity(*window, dynamic_cast<engine::RectTransform*>(window->shipImage->GetTransform()));
    EXPECT_EQ(factory->spawnedObjectsRemaining.size(), 2u) << "three live: none spawned, the far one let go";
    bool logged = false;
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix. The distance that follows in the message is left open.
    for (const auto& line : log.Lines()) logged = logged || line.text.rfind("Making spawned object disappear due to distance ", 0) == 0;
    EXPECT_TRUE(logged);
    host.StepSeconds(1.3f);
    EXPECT_TRUE(Live(storm)) << "still fading";
    EXPECT_LT(storm->icon->GetColor().a, 0.5f);
    host.StepSeconds(0.4f);
    EXPECT_FALSE(Live(storm));
    EXPECT_EQ(VelmoraPoolManager::activePool()->IdleCount(engine::Prefab::Find(SeaEventsLayout::STORM)), idle + 1);
}

TEST_F(SeaEventsTest, AnEventThatLandsOnAnIslandOrAnotherEventVanishesWithoutFading) {
    // The middle of the first island's picture, which hangs from its upper-left corner.
    auto* icon = window->getIslandWithid(0)->GetComponent<MapIcon>();
    const Vector2 iconSize = dynamic_cast<engine::RectTransform*>(icon->icon->GetTransform())->SizeDelta();
    // The island's position is its picture's upper-left corner, so the middle lies half a width to
    // the right and half a height down. Island 0 of the window and the first island of the map
    // have to be the same one for this to hit.
    ResourceGatherEvent* onIsland = PutCrate("res_wood", Map().islands.front()->mapPos + Vector2{iconSize.x / 2.f, -iconSize.y / 2.f});
    StormEvent* storm = PutStorm(sea + Vector2{200.f, 0.f});
    // The storm must be past its own landing checks before the second crate arrives. Then only the
    // newcomer is still being checked, and the newcomer is the one that goes.
    host.Step(MapRandomEvent::SPAWN_CHECK_FRAMES + 2);
    ResourceGatherEvent* onStorm = PutCrate("res_tea", sea + Vector2{200.f, 0.f});
    host.Step(2);
    EXPECT_FALSE(Live(onIsland));
    EXPECT_FALSE(Live(onStorm));
    EXPECT_LT(onStorm->icon->GetColor().a, 0.05f) << "gone before its fade-in got anywhere";
    EXPECT_TRUE(Live(storm)) << "the settled event stays";
    ASSERT_EQ(factory->spawnedObjectsRemaining.size(), 1u);
    EXPECT_EQ(factory->spawnedObjectsRemaining.front().Get(), storm->GetGameObject());
}

// ---------------------------------------------------------------- speed

TEST_F(SeaEventsTest, EveryWayOutOfAStormTakesItsSlowDownOffExactlyOnce) {
    // The road that empties the storm needs a lightning catcher, since without one a storm cannot
    // be harvested.
    Fit(0, Addon::LIGHTNING_CATCHER, 1.f);
    const float base = BaseSpeed();
    ASSERT_GT(base, 0.f);
    const Vector2 eye = sea + Vector2{220.f, 0.f};
    const Vector2 away = sea;
    // One way for the slow-down to end. `leave` starts with the ship inside an active storm and
    // has to leave it free of that storm's effect.
    struct Road {
        const char* name;
        std::function<void(SeaEventsTest&, StormEvent&)> leave;
    };
    const std::vector<Road> roads = {
        {"the ship sails out", [&](SeaEventsTest& t, StormEvent&) { t.SailTo(away); }},
        {"the storm is emptied",
         [&](SeaEventsTest& t, StormEvent& storm) {
             // With a single charge left, the first battery empties the storm. A piece takes half
             // a second, so 0.8 s of holding is enough.
             storm.charge = 1;
             engine::ScriptedInput::PressAction("Confirm");
             t.host.StepSeconds(0.8f);
             engine::ScriptedInput::ReleaseAction("Confirm");
             t.host.Step(1);
             EXPECT_FALSE(t.Live(&storm));
         }},
        {"the storm fades out around the ship",
         [&](SeaEventsTest& t, StormEvent& storm) {
             storm.Disappear();
             t.host.StepSeconds(1.7f);
             EXPECT_FALSE(t.Live(&storm));
         }},
        {"the storm goes back to the pool around the ship",
         [&](SeaEventsTest&, StormEvent& storm) { VelmoraPoolManager::Return(storm.GetGameObject()); }},
        {"the storm is culled after the ship sailed out",
         [&](SeaEventsTest& t, StormEvent& storm) {
             // Puts the ship 470 units from the storm, far enough for the check to let it go. By
             // then the slow-down is already off, so the fade and the return must not take it off
             // a second time.
             t.SailTo(away + Vector2{-250.f, 0.f});
             t.factory->lastSpawnCheckTime = EventFactory::SPAWN_CHECK_TIME;
             // Two near crates keep the check from spawning.
             t.PutCrate("res_wood", away + Vector2{-250.f, 200.f});
             t.PutCrate("res_tea", away + Vector2{-250.f, -200.f});
             t.factory->EvaluateSpawnNecessity(*t.window, dynamic_cast<engine::RectTransform*>(t.window->shipImage->GetTransform()));
             t.host.StepSeconds(1.7f);
             EXPECT_FALSE(t.Live(&storm));
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        StormEvent* storm = PutStorm(eye);
        SailTo(eye);
        ASSERT_TRUE(storm->eventEnabled);
        // Exact comparison works because 0.25 is a power of two: multiplying by it and dividing it
        // out again brings the factor back to precisely 1.
        EXPECT_EQ(window->sailing.speedFactor, 0.25f);
        road.leave(*this, *storm);
        host.Step(2);
        EXPECT_EQ(window->sailing.speedFactor, 1.f);
        EXPECT_EQ(BaseSpeed(), base);
        EXPECT_FALSE(storm->speedApplied);

        // The same pooled storm, used again, slows once and lets go once.
        SailTo(away);
        // Some roads have already put the storm back in the pool, others leave it afloat.
        // RemoveRequest pools it without a fade, so the very next PutStorm can get the same
        // object.
        if (Live(storm)) factory->RemoveRequest(storm);
        StormEvent* again = PutStorm(eye);
        EXPECT_EQ(again, storm) << "the pool hands the storm out again";
        SailTo(eye);
        // A leftover slow-down from the first use would show here as 0.0625, and one released
        // twice as 1.
        EXPECT_EQ(window->sailing.speedFactor, 0.25f);
        SailTo(away);
        EXPECT_EQ(window->sailing.speedFactor, 1.f);
        EXPECT_EQ(BaseSpeed(), base);
        // Also clears the two crates of the culling road. The factor is read once more because
        // returning a storm the ship has already left must change nothing.
        for (auto& handle : std::vector(factory->spawnedObjectsRemaining)) factory->RemoveRequest(handle->GetComponent<MapRandomEvent>());
        host.Step(2);
        EXPECT_EQ(window->sailing.speedFactor, 1.f);
    }
}

// Here the object is switched off directly, without the factory or the pool, so the release has to
// come from the deactivation itself. The ship stays put throughout, and reactivation must notice
// it without a new arrival.
TEST_F(SeaEventsTest, ADeactivatedStormLetsGoAndTakesHoldAgainWhenItComesBack) {
    const Vector2 eye = sea + Vector2{220.f, 0.f};
    StormEvent* storm = PutStorm(eye);
    SailTo(eye);
    ASSERT_EQ(window->sailing.speedFactor, 0.25f);
    storm->GetGameObject()->SetActive(false);
    host.Step(1);
    EXPECT_EQ(window->sailing.speedFactor, 1.f);
    storm->GetGameObject()->SetActive(true);
    host.Step(2);
    EXPECT_EQ(window->sailing.speedFactor, 0.25f);
    SailTo(sea);
    EXPECT_EQ(window->sailing.speedFactor, 1.f);
}

TEST_F(SeaEventsTest, TwoOverlappingStormsSlowToASixteenthAndLetGoOneByOne) {
    const Vector2 eye = sea + Vector2{220.f, 0.f};
    StormEvent* first = PutStorm(eye);
    host.Step(MapRandomEvent::SPAWN_CHECK_FRAMES + 1);
    // Placed onto a settled storm, a new one would vanish: both settle apart, then move together.
    StormEvent* second = PutStorm(eye + Vector2{0.f, 300.f});
    host.Step(MapRandomEvent::SPAWN_CHECK_FRAMES + 1);
    auto* rect = dynamic_cast<engine::RectTransform*>(second->GetTransform());
    // Both storms come from the same prefab and have the same size, so shifting the corner by 30
    // puts the middles 30 apart. The ship then goes halfway, 15 units from each.
    rect->SetAnchoredPosition(dynamic_cast<engine::RectTransform*>(first->GetTransform())->AnchoredPosition() + Vector2{30.f, 0.f});
    SailTo(eye + Vector2{15.f, 0.f});
    // Slow-downs multiply: 0.25 * 0.25 = 0.0625. Returning the first storm takes off only its own
    // share and leaves 0.25.
    EXPECT_EQ(window->sailing.speedFactor, 0.0625f);
    VelmoraPoolManager::Return(first->GetGameObject());
    host.Step(1);
    EXPECT_EQ(window->sailing.speedFactor, 0.25f);
    SailTo(sea);
    EXPECT_EQ(window->sailing.speedFactor, 1.f);
}

// The two winds treat their values differently: the second one's boost overwrites the first, while
// its time is added to what remains. Reading `boost` after the touch works because the pooled
// object keeps its fields.
TEST_F(SeaEventsTest, AGustReplacesTheBonusAddsTimeAndRunsDownOnlyWhileSailing) {
    const float base = BaseSpeed();
    WindEvent* gust = Put<WindEvent>(SeaEventsLayout::WIND_BREEZE, Type::Wind, sea + Vector2{220.f, 0.f});
    SailTo(sea + Vector2{220.f, 0.f});
    EXPECT_FALSE(Live(gust)) << "a gust is gone once touched";
    EXPECT_EQ(window->sailing.bonusShipSpeedIncreasePercentage, gust->boost);
    EXPECT_EQ(window->sailing.shipIcreasePercentageTime, WindEvent::BOOST_TIME);
    EXPECT_GE(gust->boost, gust->minBoost);
    EXPECT_LE(gust->boost, gust->maxBoost);
    EXPECT_TRUE(factory->spawnedObjectsRemaining.empty());

    WindEvent* gale = Put<WindEvent>(SeaEventsLayout::WIND_GALE, Type::Wind, sea + Vector2{-220.f, 0.f});
    SailTo(sea + Vector2{-220.f, 0.f});
    EXPECT_EQ(window->sailing.bonusShipSpeedIncreasePercentage, gale->boost);
    EXPECT_EQ(window->sailing.shipIcreasePercentageTime, 2.f * WindEvent::BOOST_TIME);
    EXPECT_GT(BaseSpeed(), base);

    host.Step(120);
    EXPECT_EQ(window->sailing.shipIcreasePercentageTime, 2.f * WindEvent::BOOST_TIME) << "standing still keeps the time";
    // The target is distant so that the ship is still moving after 5.2 s, which has to outlast
    // both stretches of bonus time. Had it arrived early, the countdown would have stopped and the
    // bonus could still stand, hence the assertion on isMovingTo.
    window->MoveTowardsWithRouteDrawn(ShipAt() + Vector2{0.f, 1000.f});
    host.StepSeconds(5.2f);
    ASSERT_TRUE(window->sailing.isMovingTo) << "still under way, so every frame asked for the speed";
    window->sailing.isMovingTo = false;
    host.Step(1);
    EXPECT_EQ(window->sailing.bonusShipSpeedIncreasePercentage, 0.f);
    EXPECT_EQ(BaseSpeed(), base);
}

TEST_F(SeaEventsTest, AGustFromThePoolGivesItsBonusOnceAndAGustNeverTouchedGivesNone) {
    const float base = BaseSpeed();
    const Vector2 eye = sea + Vector2{220.f, 0.f};
    // Let go before the ship reaches it (faded out as if culled): no bonus at all.
    WindEvent* missed = Put<WindEvent>(SeaEventsLayout::WIND_BREEZE, Type::Wind, eye);
    host.Step(MapRandomEvent::SPAWN_CHECK_FRAMES + 1);
    // Starts the fade while the ship is still at a distance. Sailing to the same spot afterwards
    // must find nothing to touch.
    missed->Disappear();
    host.StepSeconds(1.7f);
    ASSERT_FALSE(Live(missed));
    SailTo(eye);
    EXPECT_EQ(window->sailing.bonusShipSpeedIncreasePercentage, 0.f);
    EXPECT_EQ(window->sailing.shipIcreasePercentageTime, 0.f);
    EXPECT_EQ(BaseSpeed(), base);

    // The same object handed out again and touched: one bonus, one stretch of time.
    SailTo(sea);
    WindEvent* again = Put<WindEvent>(SeaEventsLayout::WIND_BREEZE, Type::Wind, eye);
    EXPECT_EQ(again, missed) << "the pool hands the gust out again";
    SailTo(eye);
    EXPECT_FALSE(Live(again));
    EXPECT_EQ(window->sailing.bonusShipSpeedIncreasePercentage, again->boost);
    // One stretch exactly: neither the missed first use nor the return to the pool may have added
    // time.
    EXPECT_EQ(window->sailing.shipIcreasePercentageTime, WindEvent::BOOST_TIME);
    // Sailing on through where it was gives nothing more.
    SailTo(sea);
    SailTo(eye);
    EXPECT_EQ(window->sailing.shipIcreasePercentageTime, WindEvent::BOOST_TIME);
}

// ---------------------------------------------------------------- harvesting

struct HoldWay {
    // One way of holding the interaction. `press` runs with the ship already at the crate and
    // leaves the input down; `release` undoes it and gets no arguments, so it cannot rely on
    // anything `press` found out.
    const char* name;
    std::function<void(SeaEventsTest&, MapRandomEvent&)> press;
    std::function<void()> release;
};

// The parameter is an index into HoldWays(), so the range in the instantiation must grow along
// with that list.
class CrateHoldTest : public SeaEventsTest, public ::testing::WithParamInterface<int> {};

std::vector<HoldWay> HoldWays() {
    // A missing path ends only this helper, not the calling test, which then fails on its own
    // expectations. The entries below copy the helper, because it is gone once HoldWays returns.
    auto pointerOn = [](SeaEventsTest& t, const std::string& path) {
        engine::UiDriver ui(t.host);
        const auto at = ui.WindowPointOf(path);
        ASSERT_TRUE(at.has_value());
        engine::ScriptedInput::MoveMouse(at->x, at->y);
        // One frame passes with the pointer in place before the button goes down, so the press
        // starts on the target.
        t.host.Step(1);
        engine::ScriptedInput::PressMouseButton(engine::MouseButton::Left);
    };
    return {
        {"the button, held with the mouse",
         [pointerOn](SeaEventsTest& t, MapRandomEvent&) { pointerOn(t, kButton); },
         [] { engine::ScriptedInput::ReleaseMouseButton(engine::MouseButton::Left); }},
        {"the pointer held on the crate",
         [pointerOn](SeaEventsTest& t, MapRandomEvent& crate) { pointerOn(t, std::string(kEvents) + "/" + crate.GetGameObject()->Name()); },
         [] { engine::ScriptedInput::ReleaseMouseButton(engine::MouseButton::Left); }},
        {"Space held", [](SeaEventsTest&, MapRandomEvent&) { engine::ScriptedInput::PressKey(SDL_SCANCODE_SPACE); },
         [] { engine::ScriptedInput::ReleaseKey(SDL_SCANCODE_SPACE); }},
        {"the pad's A held",
         [](SeaEventsTest&, MapRandomEvent&) {
             const int pad = engine::ScriptedInput::ConnectJoystick();
             engine::ScriptedInput::PressJoystickButton(pad, SDL_CONTROLLER_BUTTON_A);
         },
         [] {
             // The pad's id is local to the press step, so the release goes over every connected
             // one.
             for (int id : engine::Input::JoystickIds()) engine::ScriptedInput::ReleaseJoystickButton(id, SDL_CONTROLLER_BUTTON_A);
         }},
    };
}

TEST_P(CrateHoldTest, HoldingACrateHaulsInEachPieceOnceThenTheCrateIsGone) {
    const HoldWay way = HoldWays()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(way.name);
    const Vector2 at = sea + Vector2{220.f, 0.f};
    ResourceGatherEvent* crate = PutCrate("res_wood", at);
    // The pointer way finds the crate by path, so it needs a name that no other event shares.
    crate->GetGameObject()->SetName("HeldCrate");
    crate->charge = 3;
    SailTo(at);
    ASSERT_TRUE(ButtonShown());
    const int32_t before = Hold("res_wood");
    way.press(*this, *crate);
    // Pieces come in at 0.5, 1.0 and 1.5 s. After 1.2 s two are aboard, and at 1.7 s the third has
    // emptied the crate.
    host.StepSeconds(1.2f);
    EXPECT_EQ(Hold("res_wood"), before + 2);
    EXPECT_TRUE(Live(crate));
    host.StepSeconds(0.5f);
    EXPECT_EQ(Hold("res_wood"), before + 3);
    EXPECT_FALSE(Live(crate));
    EXPECT_FALSE(ButtonShown());
    // The input stays down for the time of three more pieces, to show that a hold does not outlive
    // its crate.
    host.StepSeconds(1.5f);
    way.release();
    host.Step(2);
    EXPECT_EQ(Hold("res_wood"), before + 3) << "an emptied crate gives nothing more";
    EXPECT_TRUE(factory->spawnedObjectsRemaining.empty());
}

// The range excludes its upper end, so this runs indexes 0 to 3.
INSTANTIATE_TEST_SUITE_P(Ways, CrateHoldTest, ::testing::Range(0, 4));

TEST_F(SeaEventsTest, LettingGoKeepsThePieceInProgress) {
    const Vector2 at = sea + Vector2{220.f, 0.f};
    ResourceGatherEvent* crate = PutCrate("res_tea", at);
    crate->charge = 5;
    SailTo(at);
    const int32_t before = Hold("res_tea");
    engine::ScriptedInput::PressAction("Confirm");
    // 0.35 s of a half-second piece fills the bar to 0.7. The second without input must neither
    // advance it nor drain it.
    host.StepSeconds(0.35f);
    engine::ScriptedInput::ReleaseAction("Confirm");
    host.StepSeconds(1.f);
    EXPECT_EQ(Hold("res_tea"), before);
    auto* bar = host.Find(std::string(kButton) + "/Progress/Fill")->GetComponent<engine::Image>();
    EXPECT_NEAR(bar->FillAmount(), 0.7f, 0.05f);
    engine::ScriptedInput::PressAction("Confirm");
    // 0.35 + 0.2 = 0.55 s is just past one piece, whereas a piece begun anew would still lack 0.3
    // s.
    host.StepSeconds(0.2f);
    EXPECT_EQ(Hold("res_tea"), before + 1) << "the rest of the piece, not a whole new one";
}

// The cases share one ship and run in order, so the hold filled by the first stays full for the
// others. The iron crate must therefore report the missing crane, and the scrap the whole modules,
// ahead of the lack of room.
TEST_F(SeaEventsTest, ACrateTheShipCannotTakeSaysWhyAndGivesNothing) {
    struct Case {
        const char* name;
        std::function<ResourceGatherEvent*(SeaEventsTest&, Vector2)> put;
        const char* good;
        std::string notice;
    };
    const std::vector<Case> cases = {
        {"a full hold",
         [](SeaEventsTest& t, Vector2 at) {
             // Filled with another good than the crate's, until no slot is free.
             ResourceContainer& hold = t.Ship().mainShipContainer;
             while (hold.CountFreeSlots() > 0) hold.Add("res_gem", 1000, 10);
             return t.PutCrate("res_spices", at);
         },
         "res_spices", "Your hold is full: there is no room for this."},
        {"a heavy crate without a crane", [](SeaEventsTest& t, Vector2 at) { return t.PutCrate("res_iron", at); },
         "res_iron", "Your ship needs Crane for this"},
        {"scrap with every module whole",
         [](SeaEventsTest& t, Vector2 at) {
             t.Fit(0, Addon::AXES, 1.f);
             return t.PutScrap(at);
         },
         "res_scrap",
         "Your modules are all in perfect shape: there is nothing to mend with this scrap."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector2 at = sea + Vector2{220.f, 0.f};
        ResourceGatherEvent* crate = c.put(*this, at);
        SailTo(at);
        ASSERT_TRUE(ButtonShown());
        const int32_t before = Hold(c.good);
        const float axes = Ship().addonSlots[0].durability;
        engine::ScriptedInput::PressAction("Confirm");
        // Long enough for three pieces, so a refusal that only delayed the haul would show up in
        // the counts below.
        host.StepSeconds(1.5f);
        engine::ScriptedInput::ReleaseAction("Confirm");
        host.Step(1);
        EXPECT_EQ(Toast(), c.notice);
        EXPECT_FALSE(ButtonShown());
        EXPECT_EQ(Hold(c.good), before);
        EXPECT_EQ(Ship().addonSlots[0].durability, axes);
        EXPECT_TRUE(Live(crate));
        EXPECT_FALSE(crate->interacting);
        // The ship leaves and the crate is removed, so the next one can land on the same spot
        // without touching an event.
        SailTo(sea);
        factory->RemoveRequest(crate);
    }
}

TEST_F(SeaEventsTest, AHeavyCrateWearsTheCraneAndStopsWhenItBreaks) {
    Fit(1, Addon::CRANE, 0.05f);
    // Recording starts before the first piece, so the later count covers every use of the crane:
    // one message per piece hauled.
    BusRecorder bus({ShipData::FUEL_CHANNEL});
    const Vector2 at = sea + Vector2{220.f, 0.f};
    ResourceGatherEvent* crate = PutCrate("res_stone", at);
    crate->charge = 5;
    SailTo(at);
    const int32_t before = Hold("res_stone");
    engine::ScriptedInput::PressAction("Confirm");
    host.StepSeconds(0.6f);
    EXPECT_EQ(Hold("res_stone"), before + 1);
    // Each heavy piece costs 0.03. The first takes 0.05 to 0.02; the second would go below zero,
    // and the value is set to exactly 0 instead.
    EXPECT_NEAR(Ship().addonSlots[1].durability, 0.02f, 1e-6f);
    host.StepSeconds(0.5f);
    EXPECT_EQ(Hold("res_stone"), before + 2);
    EXPECT_EQ(Ship().addonSlots[1].durability, 0.f) << "worn below 0.01: broken";
    EXPECT_EQ(Toast(), "Your Crane broke. Have it mended with scrap or fit a new one.");
    // Time for four more pieces with Confirm still down. The charge stays at 5 - 2 = 3.
    host.StepSeconds(2.f);
    EXPECT_EQ(Hold("res_stone"), before + 2) << "the broken crane hauls no more";
    EXPECT_EQ(bus.Count(ShipData::MODULE_USAGE_KEY), 2);
    EXPECT_EQ(crate->charge, 3);
}

TEST_F(SeaEventsTest, ScrapMendsTheMostDamagedModuleTwiceAsWellWithAMagnet) {
    for (const bool magnet : {false, true}) {
        SCOPED_TRACE(magnet ? "with a magnet" : "by hand");
        Fit(0, Addon::AXES, 0.5f);
        // With a magnet, the first piece lifts the axes from 0.5 to 0.7, still below these 0.75,
        // so the second goes to them as well and ends at 0.9. By hand they go through 0.6 to 0.7.
        Fit(1, Addon::SHOVELS, 0.75f);
        Fit(2, magnet ? Addon::SCRAP_MAGNET : Addon::NONE, 1.f);
        const Vector2 at = sea + Vector2{220.f, 0.f};
        ResourceGatherEvent* scrap = PutScrap(at);
        scrap->charge = 2;
        SailTo(at);
        engine::ScriptedInput::PressAction("Confirm");
        host.StepSeconds(1.2f);
        engine::ScriptedInput::ReleaseAction("Confirm");
        host.Step(1);
        EXPECT_FALSE(Live(scrap));
        const float piece = (magnet ? 2.f : 1.f) / 10.f;
        EXPECT_FLOAT_EQ(Ship().addonSlots[0].durability, 0.5f + 2.f * piece) << "the axes were worse off both times";
        EXPECT_EQ(Ship().addonSlots[1].durability, 0.75f);
        SailTo(sea);
    }
}

// The need for repair is judged when the hold begins, not before each piece. The first piece takes
// 0.95 to at least 1 and the charge from 4 to 3; the second mends nothing but still costs a
// charge, shows the notice and ends the hold.
TEST_F(SeaEventsTest, ScrapWhoseLastRepairCameMidHoldSpendsTheNextPieceOnTheNotice) {
    Fit(0, Addon::AXES, 0.95f);
    const Vector2 at = sea + Vector2{220.f, 0.f};
    ResourceGatherEvent* scrap = PutScrap(at);
    scrap->charge = 4;
    SailTo(at);
    engine::ScriptedInput::PressAction("Confirm");
    // Enough time for five pieces, so a charge of 2 shows that the hold ended by itself.
    host.StepSeconds(2.5f);
    EXPECT_GE(Ship().addonSlots[0].durability, 1.f);
    EXPECT_EQ(scrap->charge, 2) << "the mending piece and the spent one";
    EXPECT_FALSE(scrap->interacting);
    EXPECT_EQ(Toast(), "Your modules are all in perfect shape: there is nothing to mend with this scrap.");
}

TEST_F(SeaEventsTest, AStormGivesBatteriesToALightningCatcherAndOnlyAButtonWithOne) {
    const Vector2 at = sea + Vector2{220.f, 0.f};
    StormEvent* storm = PutStorm(at);
    storm->charge = 2;
    SailTo(at);
    EXPECT_EQ(Toast(), "A storm! Your ship struggles through it at a crawl.");
    EXPECT_FALSE(ButtonShown()) << "no catcher, no button: the storm only slows";
    engine::ScriptedInput::PressAction("Confirm");
    host.StepSeconds(1.f);
    engine::ScriptedInput::ReleaseAction("Confirm");
    const int32_t before = Hold(StormEvent::BATTERY_KEY);
    EXPECT_EQ(storm->charge, 2);
    // The ship goes out before the catcher is fitted, so that the next arrival is a fresh contact
    // and offers the button.
    SailTo(sea);

    Fit(3, Addon::LIGHTNING_CATCHER, 1.f);
    SailTo(at);
    ASSERT_TRUE(ButtonShown());
    engine::ScriptedInput::PressAction("Confirm");
    host.StepSeconds(1.2f);
    EXPECT_EQ(Hold(StormEvent::BATTERY_KEY), before + 2);
    // Each battery wears the catcher by the storm's own rate, so two pieces cost twice that. The
    // field is read from the emptied storm, which still exists in the pool.
    EXPECT_NEAR(Ship().addonSlots[3].durability, 1.f - 2.f * storm->module_wearoff_per_piece, 1e-6f);
    EXPECT_FALSE(Live(storm));
    // The storm ran out with the ship still inside, so emptying it has to lift the slow-down
    // without the ship moving.
    EXPECT_EQ(window->sailing.speedFactor, 1.f);
}

}  // namespace
}  // namespace velmora::testing
