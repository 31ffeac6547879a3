// Caravans in the real sea scene: their lines and icons, the count of caravans without a route on
// the action bar, caravans sailing during fast-forward and the day spent on an island, and the
// route editor driven with the mouse: choosing a caravan, adding, inserting and removing stops,
// the fifteen-stop limit, waiting days and the repeat switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TranslationHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "seamap/CaravanActionButton.h"
#include "seamap/CaravanMenu.h"
#include "seamap/display/CaravanMapShip.h"
#include "trade/ShipFleetMenuButton.h"
#include "tests/core/BusRecorder.h"
#include "tests/seamap/SeaSceneFixture.h"
#include "ui/animation/AnimatedLineRenderer.h"
#include "ui/hud/BottomActionMenu.h"
#include "world/records/ShippingOfficeTileStruct.h"
#include "world/records/StorageTileStruct.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"

namespace velmora::testing {
namespace {

using P = ShipRoute::PointType;

// These tests play caravans through the real sea scene, from the session's data to the map's lines
// and icons and the route editor. A test first calls MakeCaravanSession, then usually gives routes
// with GiveRoute, and then loads the sea, so the scene starts from finished data. The ships live
// in the office's list, and both the scene and the tests work on those same objects. Editor pages
// are driven by finding a button by its caption or a row by its stop and clicking its centre, or
// by calling the editor and the map window directly.
class CaravanSceneTest : public SeaSceneTest {
protected:
    // A new game whose capital keeps a caravan office with the given caravans; the first two
    // other visited islands get a storage each, so caravans have somewhere to go.
    void MakeCaravanSession(int32_t caravans) {
        MakeSession(6);
        // The session's island id is used as a position in the island list, so this relies on the
        // capital's id matching its place there.
        IslandMapStruct& capital = *Map().islands[static_cast<size_t>(session->islandId)];
        capital.ownership = IslandMapStruct::Ownership::ByPlayer;
        auto record = std::make_unique<ShippingOfficeTileStruct>(IslandTileStruct::CARAVAN_OFFICE_IDENTIFICATOR, 2,
                                                                 capital.islandId);
        // The pointer is taken before the record moves into the capital. The move hands over
        // ownership without relocating the record, so the pointer holds for as long as the island
        // keeps it.
        office = record.get();
        capital.AddTile(std::move(record));
        for (int32_t i = 0; i < caravans; ++i) {
            ShipData ship(ShipData::SHIP_TYPE::SMOL, 2, 2, 2, 2, 5, 0.f, 0.f, 0.5f, 0, 200, 20.f);
            ship.mapPosition = capital.mapPos;
            office->AddShip(std::move(ship));
        }
        for (auto& island : Map().islands) {
            // The stops are the first two islands in list order that are not the capital. The
            // others get neither the visited mark nor a storage from this loop.
            if (island->islandId == capital.islandId || stops.size() == 2) continue;
            island->visited = true;
            island->AddTile(std::make_unique<StorageTileStruct>(IslandTileStruct::STORAGE_IDENTIFICATOR, 0,
                                                                island->islandId));
            stops.push_back(island->islandId);
        }
    }

    // Gives the ship itself and not a copy, so tests can compare its address with the window's
    // selected caravan and see the position change as it sails.
    ShipData& Caravan(int32_t i) { return office->availableShipList[static_cast<size_t>(i)]; }

    // Replaces any route the ship had. The target is left at its default, and an island may be
    // listed more than once, as the fifteen-stop test does.
    static void GiveRoute(ShipData& ship, const std::vector<int32_t>& islands, bool repeating) {
        ship.activeCaravanRoute = std::make_unique<ShipRoute>();
        for (int32_t island : islands)
            ship.activeCaravanRoute->routePoints.push_back(std::make_unique<ShipRoute::RoutePoint>(island, P::UNLOAD));
        ship.activeCaravanRoute->repeating = repeating;
    }

    CaravanMenu* Editor() { return window->caravanMenu; }

    // The editor's buttons of the page shown, by caption.
    engine::Button* EditorButton(const std::string& caption) {
        // The search runs afresh on each call, so it finds the buttons of the current page after a
        // click has changed it. Buttons without a label are passed over, and null means no button
        // has that caption.
        for (engine::Button* button : Editor()->contentTransform->GetGameObject()->GetComponentsInChildren<engine::Button>()) {
            auto* label = button->GetGameObject()->GetComponentInChildren<engine::Label>(true);
            if (label && label->Text() == caption) return button;
        }
        return nullptr;
    }
    std::vector<CaravanActionButton*> Rows() {
        return Editor()->contentTransform->GetGameObject()->GetComponentsInChildren<CaravanActionButton>();
    }
    // The row of the stop at position i.
    CaravanActionButton* Row(int32_t i) {
        // Matches the row's own stop index, so the result does not depend on the order in which
        // the components are found.
        for (CaravanActionButton* row : Rows())
            if (row->index == i) return row;
        return nullptr;
    }

    // The click goes through the window like a real one, so whatever covers the button would
    // receive it. A failed ASSERT here leaves this helper but not the calling test, which carries
    // on with its next line.
    void ClickObject(engine::Component* component) {
        ASSERT_NE(component, nullptr);
        auto* rect = dynamic_cast<engine::RectTransform*>(component->GetTransform());
        // The rectangle is in the object's local space, where its centre need not be the origin.
        // The centre is therefore transformed to UI space first and then to window coordinates.
        const engine::Vector2 centre = rect->Rect().Center();
        const engine::Vector3 world = rect->TransformPoint({centre.x, centre.y, 0.f});
        ClickWindowPoint(engine::EventSystem::UiToWindow({world.x, world.y}));
    }
    void ClickCaption(const std::string& caption) {
        engine::Button* button = EditorButton(caption);
        ASSERT_NE(button, nullptr) << caption;
        ClickObject(button);
    }

    ShippingOfficeTileStruct* office = nullptr;
    std::vector<int32_t> stops;
};

TEST_F(CaravanSceneTest, TheMapDrawsEachCaravanAndCountsThoseWithoutARoute) {
    MakeCaravanSession(3);
    GiveRoute(Caravan(0), {stops[0], stops[1]}, true);
    LoadSea();
    EXPECT_EQ(window->caravanShips.size(), 3u);
    // Three icons but one line: a caravan without a route is drawn without a line. The same split
    // gives the count below, 3 caravans less 1 with a route.
    ASSERT_EQ(window->lineRenderers.size(), 1u);
    const AnimatedLineRenderer* line = window->lineRenderers.begin()->second;
    EXPECT_EQ(line->points.size(), 2u);
    EXPECT_EQ(line->pointObjectList.size(), 2u);
    EXPECT_EQ(window->CountUnusedCaravans(), 2);
    auto* bar = host.FindObject<BottomActionMenu>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->addCaravanButton->GetGameObject()->IsActiveSelf()) << "unused caravans: the bar offers one";
}

TEST_F(CaravanSceneTest, CaravansSailWhileTheShipFastForwardsAndTheirIconsFollow) {
    MakeCaravanSession(1);
    GiveRoute(Caravan(0), {stops[0]}, false);
    LoadSea();
    const engine::Vector2 start = Caravan(0).mapPosition;
    // These thirty frames are the control for the thirty that follow: the same number of steps
    // moves nothing until fast-forward is on.
    host.Step(30);
    EXPECT_EQ(Caravan(0).mapPosition, start) << "the ship stands: no time passes";
    window->FFEnable();
    host.Step(30);
    const float sailed = engine::Vector2::Distance(Caravan(0).mapPosition, start);
    // Thirty frames at four times the frame time, 20 map units a second.
    EXPECT_NEAR(sailed, 30 * 4 * kFrame * 20.f, 1.f);
    auto* rect = dynamic_cast<engine::RectTransform*>(window->caravanShips.begin()->second->GetTransform());
    // The icon's anchored position is the ship's map position, with no scaling or offset between
    // the two.
    EXPECT_EQ(rect->AnchoredPosition(), Caravan(0).mapPosition);
}

TEST_F(CaravanSceneTest, TheDaySpentOnAnIslandSailsTheCaravansAsFarAsADayAtSea) {
    MakeCaravanSession(1);
    // A stop far enough away that a day of sailing does not reach it.
    GiveRoute(Caravan(0), {stops[0]}, false);
    const IslandMapStruct& target = *Map().GetIslandWithId(stops[0]);
    // Set before the scene loads, because the day is sailed during loading. A day is expected to
    // take 10 seconds at 20 units a second, so 200 of the 400 units remain.
    Caravan(0).mapPosition = target.mapPos + engine::Vector2{400.f, 0.f};
    session->dailyActionTaken = true;
    // The day is already 2 seconds old, yet the distance expected below is that of a full day.
    session->timer.currentDayTime = 2.f;
    const int32_t day = session->timer.day;
    LoadSea(1);
    // Day numbers wrap after five, so day 4 is followed by day 0.
    EXPECT_EQ(session->timer.day, (day + 1) % 5);
    EXPECT_NEAR(engine::Vector2::Distance(Caravan(0).mapPosition, target.mapPos), 400.f - 10.f * 20.f, 0.5f);
    EXPECT_GT(session->caravanFuelConsumed, 0.f);
}

TEST_F(CaravanSceneTest, AFinishedRouteTellsTheBarThereIsAnUnusedCaravan) {
    MakeCaravanSession(1);
    // The only stop is the capital, where the caravan already stands. The route still counts as
    // used after loading and ends once time passes.
    GiveRoute(Caravan(0), {session->islandId}, false);
    LoadSea();
    EXPECT_EQ(window->CountUnusedCaravans(), 0);
    auto* bar = host.FindObject<BottomActionMenu>();
    EXPECT_FALSE(bar->addCaravanButton->GetGameObject()->IsActiveSelf());
    // The scene's bus is made with the scene.
    BusRecorder caravanNews{ShipData::CARAVAN_CHANNEL};
    window->FFEnable();
    host.Step(3);
    ASSERT_EQ(caravanNews.Count(ShipData::CARAVAN_AMOUNT_CHANGE), 1) << "the caravan was already at its only stop";
    // The message carries the number of caravans without a route, here the one that has just
    // finished.
    EXPECT_EQ(caravanNews.entries[0].message.Get<int32_t>(ShipData::CARAVAN_AMOUNT_KEY), 1);
    EXPECT_TRUE(bar->addCaravanButton->GetGameObject()->IsActiveSelf());
    host.Step(10);
    EXPECT_EQ(caravanNews.Count(ShipData::CARAVAN_AMOUNT_CHANGE), 1) << "sent once";
}

TEST_F(CaravanSceneTest, TheBarsCaravanButtonOpensTheEditorOfTheFirstUnusedCaravanAtItsOffice) {
    MakeCaravanSession(2);
    // With a route on caravan 0, the first unused one is caravan 1, so the test tells "first
    // unused" apart from "first in the list".
    GiveRoute(Caravan(0), {stops[0]}, true);
    // Moved away from the capital so that the return to the office can be seen.
    Caravan(1).mapPosition = {5.f, 5.f};
    LoadSea();
    window->StartUnusedCaravan();
    host.Step(2);
    EXPECT_EQ(window->selectedCaravan, &Caravan(1));
    EXPECT_EQ(window->CurrentMapMode(), MapWindow::MapMode::CaravanOverview);
    EXPECT_TRUE(Editor()->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(Caravan(1).mapPosition, Map().GetIslandWithId(session->islandId)->mapPos) << "a new caravan waits at its office";
    EXPECT_TRUE(window->caravanSelector->GetGameObject()->IsActiveSelf());
}

TEST_F(CaravanSceneTest, BuildingARouteWithTheMouse) {
    MakeCaravanSession(1);
    LoadSea(70);  // the scene's fade-in covers the screen for a second
    // A click on the caravan's icon selects it and opens its (empty) route.
    window->caravanShips.begin()->second->GetComponent<CaravanMapShip>()->OnClick();
    host.Step(2);
    ASSERT_EQ(window->selectedCaravan, &Caravan(0));
    ASSERT_EQ(Editor()->CurrentMode(), CaravanMenu::MenuMode::Index);
    EXPECT_TRUE(Rows().empty());

    ClickCaption("Add a stop");
    EXPECT_EQ(Editor()->CurrentMode(), CaravanMenu::MenuMode::IslandSelect);
    EXPECT_EQ(window->CurrentMapMode(), MapWindow::MapMode::CaravanIslandChoice);
    // The map is the top menu while the editor's page stays active, so an island and the page's
    // own buttons can both be chosen.
    EXPECT_TRUE(window->IsTopMenu()) << "the map takes the input";
    EXPECT_TRUE(Editor()->GetGameObject()->IsActiveSelf()) << "the page with its other ways to pick stays";
    EXPECT_NE(EditorButton("Choose from the price table"), nullptr);
    // The choice is handed to the map window as an island id, so this step does not depend on
    // where the icon lies on the screen.
    window->OnIslandClick(stops[0]);
    host.Step(1);
    EXPECT_EQ(Editor()->CurrentMode(), CaravanMenu::MenuMode::ActionSelect);
    EXPECT_EQ(window->CurrentMapMode(), MapWindow::MapMode::Locked);
    ClickCaption("Unload everything");
    EXPECT_EQ(Editor()->CurrentMode(), CaravanMenu::MenuMode::Index);
    ASSERT_EQ(Caravan(0).activeCaravanRoute->routePoints.size(), 1u);
    EXPECT_EQ(Caravan(0).activeCaravanRoute->routePoints[0]->pointType, P::UNLOAD);
    EXPECT_EQ(window->lineRenderers.size(), 1u) << "the overlay shows the new route";
    EXPECT_EQ(window->CountUnusedCaravans(), 0);

    // A waiting stop inserted before it, on the day chosen.
    ASSERT_EQ(Rows().size(), 1u);
    ASSERT_NE(Row(0), nullptr);
    // The add button of a row inserts before that row. The waiting stop therefore lands at index 0
    // and the unloading stop moves to 1.
    ClickObject(Row(0)->addButton);
    ASSERT_EQ(Editor()->CurrentMode(), CaravanMenu::MenuMode::IslandSelect);
    window->OnIslandClick(stops[1]);
    host.Step(1);
    ClickCaption("Wait");
    // Waiting needs a day as well, so this action leads to one more page before returning to the
    // list, unlike unloading above.
    ASSERT_EQ(Editor()->CurrentMode(), CaravanMenu::MenuMode::DaySelect);
    ClickCaption(TranslationHandler::Translate("day_3"));
    EXPECT_EQ(Editor()->CurrentMode(), CaravanMenu::MenuMode::Index);
    // A reference to the route's own list, so the size checked after the removal below is the live
    // one.
    const auto& points = Caravan(0).activeCaravanRoute->routePoints;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->pointType, P::WAIT);
    EXPECT_EQ(points[0]->targetIslandId, stops[1]);
    EXPECT_EQ(points[0]->Day(), 3);
    EXPECT_EQ(points[1]->pointType, P::UNLOAD);

    // The repeat switch, then removing the first stop.
    ClickCaption("Repeat the route: off");
    EXPECT_TRUE(Caravan(0).activeCaravanRoute->repeating);
    ASSERT_NE(EditorButton("Repeat the route: on"), nullptr);
    ASSERT_NE(Row(0), nullptr);
    ClickObject(Row(0)->removeButton);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]->pointType, P::UNLOAD);

    ClickCaption("Close");
    EXPECT_EQ(window->selectedCaravan, nullptr);
    EXPECT_EQ(window->CurrentMapMode(), MapWindow::MapMode::Navigation);
    EXPECT_FALSE(Editor()->GetGameObject()->IsActiveSelf());
}

TEST_F(CaravanSceneTest, AFullRouteTakesNoMoreStopsAndAFinishedOneCanRestart) {
    MakeCaravanSession(1);
    std::vector<int32_t> fifteen(15, stops[0]);
    GiveRoute(Caravan(0), fifteen, false);
    LoadSea();
    window->SetCaravanData(&Caravan(0), 0);
    host.Step(2);
    // On a full route both ways of adding leave the editor on its list: the limit is met before an
    // island is asked for, not after a stop has been put together.
    Editor()->AddNewActionAtTheEnd();
    EXPECT_EQ(Editor()->CurrentMode(), CaravanMenu::MenuMode::Index);
    Editor()->InsertBeforeAction(3);
    EXPECT_EQ(Editor()->CurrentMode(), CaravanMenu::MenuMode::Index);
    EXPECT_EQ(Caravan(0).activeCaravanRoute->routePoints.size(), 15u);
    // With fourteen an insert still works.
    Editor()->DeleteAction(14);
    Editor()->InsertBeforeAction(3);
    EXPECT_EQ(Editor()->CurrentMode(), CaravanMenu::MenuMode::IslandSelect);
    Editor()->SetActiveIsland(stops[1]);
    // getClickEvent returns the action a button would run, and the trailing parentheses run it.
    // The index is the 3 remembered from InsertBeforeAction, which is why the new stop is found at
    // position 3.
    Editor()->getClickEvent(P::UNLOAD, Editor()->CurrentActionIndex(), true)();
    ASSERT_EQ(Caravan(0).activeCaravanRoute->routePoints.size(), 15u);
    EXPECT_EQ(Caravan(0).activeCaravanRoute->routePoints[3]->targetIslandId, stops[1]);

    // A route that ran to its end offers to start again.
    Caravan(0).activeCaravanRoute->currentPointTarget = 15;
    // The target was changed behind the editor's back, so the page is built again before its
    // buttons are looked for.
    Editor()->SwitchToIndex();
    ASSERT_NE(EditorButton("Start the route again"), nullptr);
    EXPECT_NE(EditorButton("Repeat the route: off"), nullptr);
    Editor()->SwitchToIndex();
    // A finished route still holds its fifteen stops, but its caravan counts as unused again.
    EXPECT_EQ(window->CountUnusedCaravans(), 1);
}

TEST_F(CaravanSceneTest, AnIslandWithNothingToDoCannotBecomeAStop) {
    MakeCaravanSession(1);
    LoadSea();
    window->SetCaravanData(&Caravan(0), 0);
    host.Step(2);
    Editor()->AddNewActionAtTheEnd();
    int32_t empty = -1;
    // Keeps the last island without a possible action. The assertion after the loop makes sure the
    // map has one, so the test cannot pass without trying the refusal.
    for (auto& island : Map().islands)
        if (island->getPossibleActions().empty()) empty = island->islandId;
    ASSERT_NE(empty, -1);
    // The refused island leaves both the editor and the map in their choosing modes, so the player
    // can pick another at once.
    Editor()->SetActiveIsland(empty);
    EXPECT_EQ(Editor()->CurrentMode(), CaravanMenu::MenuMode::IslandSelect);
    EXPECT_EQ(window->CurrentMapMode(), MapWindow::MapMode::CaravanIslandChoice);
}

TEST_F(CaravanSceneTest, TimePassingBeforeTheOverlayIsBuiltStillSailsTheCaravans) {
    MakeCaravanSession(1);
    GiveRoute(Caravan(0), {stops[0]}, false);
    LoadSea();
    // As on a window that has never been shown: no offices listed, no icons.
    window->caravanOffices.clear();
    window->caravanOfficesListed = false;
    window->caravanShips.clear();
    window->lineRenderers.clear();
    const engine::Vector2 start = Caravan(0).mapPosition;
    // One second at 20 units a second. The small tolerance shows that the first step loses no time
    // to building the overlay.
    window->AdvanceMoveTime(1.f);
    EXPECT_NEAR(engine::Vector2::Distance(Caravan(0).mapPosition, start), 20.f, 1e-3f);
    EXPECT_EQ(window->caravanShips.size(), 1u) << "its icon comes with the first step";
}

TEST_F(CaravanSceneTest, TheFleetListsRouteButtonOpensTheEditorAndClosingItHidesTheMap) {
    MakeCaravanSession(2);
    LoadSea(70);
    ShipFleetMenuButton::CaravanRoutePlanner* planner = window;
    // Called through the planner interface, the view of the window that the fleet list's button
    // uses.
    planner->PlanRoute(1, Caravan(1));
    host.StepSeconds(1.f);
    EXPECT_TRUE(window->caravanOfficeModeHideEnabled);
    EXPECT_EQ(window->selectedCaravan, &Caravan(1));
    EXPECT_FALSE(window->shipImage->GetGameObject()->IsActiveSelf()) << "over the island the ship is not shown";
    ASSERT_TRUE(Editor()->GetGameObject()->IsActiveSelf());
    ClickCaption("Close");
    host.StepSeconds(1.f);
    EXPECT_FALSE(window->GetGameObject()->IsActiveSelf()) << "the whole map slides away";
    // The mode stays on the caravan overview here, whereas closing the editor while at sea returns
    // the map to navigation.
    EXPECT_EQ(window->CurrentMapMode(), MapWindow::MapMode::CaravanOverview);
}

TEST_F(CaravanSceneTest, TheKeyboardAddsAStopAndBacksOut) {
    MakeCaravanSession(1);
    LoadSea(70);
    window->SetCaravanData(&Caravan(0), 0);
    host.Step(2);
    engine::ScriptedInput::TapKey(SDL_SCANCODE_N);
    host.Step(2);
    ASSERT_EQ(Editor()->CurrentMode(), CaravanMenu::MenuMode::IslandSelect);
    ASSERT_EQ(window->CurrentMapMode(), MapWindow::MapMode::CaravanIslandChoice);
    // Escape while picking goes back to the route list, and from there closes the editor.
    engine::ScriptedInput::TapKey(SDL_SCANCODE_ESCAPE);
    host.Step(2);
    EXPECT_EQ(Editor()->CurrentMode(), CaravanMenu::MenuMode::Index);
    EXPECT_EQ(window->CurrentMapMode(), MapWindow::MapMode::CaravanOverview);
    engine::ScriptedInput::TapKey(SDL_SCANCODE_ESCAPE);
    host.Step(3);
    EXPECT_EQ(window->selectedCaravan, nullptr);
    EXPECT_EQ(window->CurrentMapMode(), MapWindow::MapMode::Navigation);
}

TEST_F(CaravanSceneTest, PickingAStopWithThePad) {
    MakeCaravanSession(1);
    LoadSea(70);
    const int pad = engine::ScriptedInput::ConnectJoystick();
    // Any press of the pad makes it the device in use.
    engine::ScriptedInput::PressJoystickButton(pad, SDL_CONTROLLER_BUTTON_LEFTSTICK);
    host.Step(1);
    engine::ScriptedInput::ReleaseJoystickButton(pad, SDL_CONTROLLER_BUTTON_LEFTSTICK);
    host.Step(1);
    window->SetCaravanData(&Caravan(0), 0);
    host.Step(1);
    Editor()->AddNewActionAtTheEnd();
    host.Step(1);
    ASSERT_EQ(window->CurrentMapMode(), MapWindow::MapMode::CaravanIslandChoice);
    // The cross just west of the stop's island; the stick points east.
    const engine::Vector2 island = Map().GetIslandWithId(stops[0])->mapPos;
    // The cross starts 40 units west of the island, so a stick pointing east has the island
    // straight ahead.
    dynamic_cast<engine::RectTransform*>(window->targetCross->GetTransform())->SetAnchoredPosition(island - engine::Vector2{40.f, 0.f});
    engine::ScriptedInput::SetAxis("Move Horizontal", 1.f);
    // Held on, the stick would go on to the next island each third of a second.
    for (int frame = 0; frame < 40 && window->caravanSelectedIslandIndex == -1; ++frame) host.Step(1);
    engine::ScriptedInput::SetAxis("Move Horizontal", 0.f);
    host.Step(1);
    // Despite its name, the field is compared with an island id, not with a position in a list.
    ASSERT_EQ(window->caravanSelectedIslandIndex, stops[0]);
    engine::ScriptedInput::PressJoystickButton(pad, SDL_CONTROLLER_BUTTON_A);
    host.Step(1);
    // Press and release each get a frame of their own, so the scene sees the button go down and
    // come up.
    engine::ScriptedInput::ReleaseJoystickButton(pad, SDL_CONTROLLER_BUTTON_A);
    host.Step(1);
    EXPECT_EQ(Editor()->CurrentMode(), CaravanMenu::MenuMode::ActionSelect);
    EXPECT_EQ(Editor()->CurrentIslandChoice(), stops[0]);
    EXPECT_EQ(window->CurrentMapMode(), MapWindow::MapMode::Locked);
    EXPECT_EQ(MenuManager::currentManager()->getCurrentMenu(), Editor()->menu)
        << "the press that chose the island chose no action too";
    // Back goes back to the route list.
    engine::ScriptedInput::PressJoystickButton(pad, SDL_CONTROLLER_BUTTON_B);
    host.Step(1);
    engine::ScriptedInput::ReleaseJoystickButton(pad, SDL_CONTROLLER_BUTTON_B);
    host.Step(2);
    EXPECT_EQ(Editor()->CurrentMode(), CaravanMenu::MenuMode::Index);
    engine::ScriptedInput::DisconnectJoystick(pad);
}

}  // namespace
}  // namespace velmora::testing
