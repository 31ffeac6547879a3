// The sea scene's keys and messages: the pad's island choice, the tow and quick keys, the
// visit button's hiding key, the scene's own keys, flying texts over islands, the day that
// passes after an island's once-a-day action, and the spyglass's wider sight.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include "core/ObserverEngine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "seamap/FogOfWar.h"
#include "seamap/Revealer.h"
#include "tests/seamap/SeaSceneFixture.h"
#include "trade/PriceComparer.h"
#include "trade/ShipInfoMenu.h"
#include "ui/MenuManager.h"
#include "ui/NewWeekDisplay.h"
#include "ui/PauseMenu.h"
#include "world/IslandTileStruct.h"
#include "world/goals/MajorGameEvents.h"

namespace velmora::testing {
namespace {

class SeaControlsTest : public SeaSceneTest {
protected:
    // The scripted axis is static and keeps its value, so it goes back to zero before the scene is
    // taken down. Otherwise a pushed stick could go on scrolling in the next test.
    void TearDown() override {
        engine::ScriptedInput::SetAxis("Scroll Horizontal", 0.f);
        SeaSceneTest::TearDown();
    }
    // The message goes through the island channel instead of a direct call to the window, so the
    // window's subscription is tested too. Money texts are sent with the same fields as goods
    // texts, resource name included.
    void Send(const char* key, int32_t island, int32_t amount) {
        ObserverEngine::ObserverMessage message(key);
        message.Set(IslandTileStruct::RESOURCE_NAME_KEY, std::string("res_wood"));
        message.Set(IslandTileStruct::RESOURCE_AMOUNT_KEY, amount);
        message.Set(IslandTileStruct::RESOURCE_PRODUCED_WHERE_ISLAND_KEY, island);
        message.Set(IslandTileStruct::RESOURCE_ADD_TO_STORAGE_KEY, false);
        ObserverEngine::instance()->SendGameMessage(IslandTileStruct::ISLAND_CHANNEL, message);
    }
};

TEST_F(SeaControlsTest, GoodsTextsOfAnIslandStackUpwardsUntilTheyRestAndMoneyTextsDoNotRestart) {
    MakeSession(6);
    LoadSea(70);
    const int32_t island = session->islandId;
    for (int i = 0; i < 3; ++i) Send(IslandTileStruct::RESOURCE_PRODUCED_MESSAGE_DISPLAY, island, 2);
    // This is read before any frame has run: the stack grows as each message arrives.
    EXPECT_EQ(window->overlay.messageYIndex[island], 3);
    host.Step(10);  // past 0.1 s without a goods text
    EXPECT_EQ(window->overlay.messageYIndex[island], 0);
    Send(IslandTileStruct::MONEY_MADE_MESSAGE, island, 40);
    Send(IslandTileStruct::MONEY_MADE_MESSAGE, island, -5);
    host.Step(10);
    EXPECT_EQ(window->overlay.messageYIndex[island], 2) << "money texts alone keep stacking";
    // One goods text is enough to start the rest again. After it the whole stack falls to 0, the
    // two money texts included.
    Send(IslandTileStruct::RESOURCE_PRODUCED_MESSAGE_DISPLAY, island, 1);
    host.Step(10);
    EXPECT_EQ(window->overlay.messageYIndex[island], 0);
}

TEST_F(SeaControlsTest, ThePadPicksTheIslandNearTheCentreAndConfirmPlotsARouteToIt) {
    MakeSession(8);
    LoadSea(70);
    ControllerEngine::instance()->AssignNewControlType(0, ControllerEngine::CONTROL_TYPE::GAMEPAD);
    // An island the player knows, away from the ship.
    int32_t target = -1;
    // Islands without an icon can't be picked, and the one the ship lies at is no destination. The
    // 300 units keep the target well clear of the ship, so a route to it has some length.
    for (const auto& island : Map().islands) {
        if (island->islandId == session->islandId || !window->getIslandWithid(island->islandId)) continue;
        if (engine::Vector2::Distance(island->mapPos, ShipAt()) > 300.f) {
            target = island->islandId;
            break;
        }
    }
    ASSERT_NE(target, -1);
    Map().islands[target]->visited = true;
    auto* icon = dynamic_cast<engine::RectTransform*>(window->getIslandWithid(target)->GetTransform());
    // The camera jumps to the icon at once instead of gliding, so the island is already near the
    // centre when the stick is nudged.
    window->FocusMap(icon->AnchoredPosition(), true, true, 0.f, 1.f);
    // A nudge of the right stick: the camera moves a little and looks for an island.
    engine::ScriptedInput::SetAxis("Scroll Horizontal", 0.4f);
    host.Step(1);
    // The stick is let go for one more frame before the choice is read, so the pick has to outlast
    // the push that started the search.
    engine::ScriptedInput::SetAxis("Scroll Horizontal", 0.f);
    host.Step(1);
    ASSERT_EQ(window->selection.currentAnticipatedIslandSelectionWithGamepad, target);
    engine::ScriptedInput::TapAction("Confirm");
    // The first Confirm only plots: the route point is set and the button shown, but the ship
    // stays where it is. It takes a second Confirm on the same island to start the movement.
    host.Step(1);
    EXPECT_EQ(window->lastClickedIsland, target);
    EXPECT_TRUE(window->ConfirmMovementButton->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(window->sailing.moveTowards, window->IslandRoutePoint(target));
    EXPECT_FALSE(window->sailing.isMovingTo);
    // Confirm again on the same island: the ship sets sail.
    engine::ScriptedInput::TapAction("Confirm");
    host.Step(1);
    EXPECT_TRUE(window->sailing.isMovingTo);
}

TEST_F(SeaControlsTest, XTowsWhileTheTowIsOfferedAndControlHidesTheVisitButton) {
    MakeSession(6);
    LoadSea(70);
    // At the capital the visit button stands; left Control hides it while held.
    ASSERT_TRUE(window->visitButton->GetGameObject()->IsActiveSelf());
    engine::ScriptedInput::PressKey(SDL_SCANCODE_LCTRL);
    host.Step(1);
    // The button is hidden by scaling it to zero, so the scale is what has to be checked here; the
    // active flag would not tell.
    EXPECT_EQ(window->visitButton->GetTransform()->LocalScale().x, 0.f);
    engine::ScriptedInput::ReleaseKey(SDL_SCANCODE_LCTRL);
    host.Step(1);
    EXPECT_EQ(window->visitButton->GetTransform()->LocalScale().x, 1.f);

    // Without batteries aboard there is nothing to refill the empty tank with, so EmergencyFuel
    // offers the tow and X has something to act on. The amount is simply more than the ship is
    // expected to hold.
    Ship().mainShipContainer.RemoveItem(ShipData::SHIP_BATTERY, 1000, false);
    Ship().currentFuel = 0.f;
    window->EmergencyFuel(true);
    engine::ScriptedInput::TapAction("XSpecial");
    host.Step(1);
    EXPECT_TRUE(window->sailing.towing);
    EXPECT_FALSE(window->towButton->GetGameObject()->IsActiveSelf());
}

TEST_F(SeaControlsTest, TheShipPanelAndTheActionBarAnswerTheirKeys) {
    MakeSession(6);
    LoadSea(70);
    // The controls belong to the loaded scene and can be found only after LoadSea.
    auto* controls = host.FindObject<NavigationSceneControls>();
    ASSERT_NE(controls, nullptr);
    engine::ScriptedInput::TapAction("R1Special");
    host.Step(30);  // its slide
    EXPECT_TRUE(controls->shipInfoMenu->isOpen());
    engine::ScriptedInput::TapAction("YSpecial");
    host.Step(2);
    EXPECT_EQ(MenuManager::currentManager()->CountOpen(), 2) << "the bar opens as a menu over the map";
    EXPECT_FALSE(window->IsTopMenu()) << "the sailing waits under it";
}

TEST_F(SeaControlsTest, PauseOpensThePauseMenuButNotWhileLeaving) {
    MakeSession(6);
    LoadSea(70);
    auto* controls = host.FindObject<NavigationSceneControls>();
    ASSERT_NE(controls, nullptr);
    // The flag is set by hand to stand for a scene change under way. The same key works once it is
    // cleared, so the refusal comes from the flag and not from the key or the menu.
    window->sailing.loading = true;
    engine::ScriptedInput::TapAction("Pause");
    host.Step(2);
    EXPECT_FALSE(controls->pauseMenu->GetGameObject()->IsActiveInHierarchy());
    window->sailing.loading = false;
    engine::ScriptedInput::TapAction("Pause");
    host.Step(2);
    EXPECT_TRUE(controls->pauseMenu->GetGameObject()->IsActiveInHierarchy());
}

TEST_F(SeaControlsTest, QuittingThroughThePauseMenuAsksForTheMainMenuOnce) {
    int menuLoads = 0;
    // The main menu is replaced by a counter, so a request for it can be counted without loading
    // the real scene.
    engine::SceneManager::RegisterScene(PauseMenu::MAIN_MENU_SCENE, [&menuLoads] { ++menuLoads; });
    MakeSession(6);
    LoadSea(70);
    auto* controls = host.FindObject<NavigationSceneControls>();
    ASSERT_NE(controls, nullptr);
    engine::ScriptedInput::TapAction("Pause");
    host.Step(30);
    ASSERT_TRUE(controls->pauseMenu->GetGameObject()->IsActiveInHierarchy());
    controls->pauseMenu->Quit();
    // The second Quit comes before any frame has run, while the first is still waiting to be
    // carried out.
    controls->pauseMenu->Quit();
    ASSERT_TRUE(host.StepUntil([&menuLoads] { return menuLoads > 0; }, 300));
    // A second request might arrive later than the first, so ten more frames pass before the count
    // is read.
    host.Step(10);
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(islandLoads + encounterLoads, 0);
}

// Day 4 is followed by day 0, so the day that passes on loading also starts a new week, and the
// summary must be open. The flag is cleared as well, which keeps the day from being counted again
// on the next visit to the sea.
TEST_F(SeaControlsTest, ComingBackAfterTheDailyActionADayPassesAndAMondayBringsTheBill) {
    MakeSession(6);
    session->dailyActionTaken = true;
    session->timer.day = 4;
    session->timer.currentDayTime = 2.f;
    LoadSea(5);
    EXPECT_FALSE(session->dailyActionTaken);
    EXPECT_EQ(session->timer.day, 0);
    NewWeekDisplay* summary = NewWeekDisplay::current();
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->GetGameObject()->IsActiveInHierarchy());
}

TEST_F(SeaControlsTest, ASpyglassWidensTheShipsSight) {
    MakeSession(6);
    LoadSea(5);
    // The plain sight is read from a first game without the spyglass, so the test doesn't depend
    // on the actual number.
    const int32_t plain = window->shipImage->GetComponent<Revealer>()->sight;
    // A new game with a spyglass aboard.
    MakeSession(6);
    Ship().addonSlots[0] = {ShipData::SHIP_ADDON::SPYGLASS, 1.f};
    LoadSea(5);
    // The product is taken before the division, as whole numbers demand: 3 / 2 alone would be 1
    // and ask for no gain at all. A sight of 5 would give 7.
    EXPECT_EQ(window->shipImage->GetComponent<Revealer>()->sight, plain * 3 / 2);
    EXPECT_TRUE(window->canSeeIslandInfo(static_cast<int32_t>(Map().islands.size()) - 2));
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// What the price table and the fleet list ask of the window.
TEST_F(SeaControlsTest, TheWindowFocusesMarksAndPlotsForThePriceTableAndOpensForACaravan) {
    MakeSession(8);
    LoadSea(70);
    // The calls go through the interface the price table uses, where islands are named by id. The
    // window's own FocusMap takes a map point instead.
    PriceComparer::MapWindowLink& link = *window;
    // Any island but the one the ship lies at will do, so it is 1 when home is 0 and otherwise 0.
    const int32_t target = session->islandId == 0 ? 1 : 0;
    auto* icon = dynamic_cast<engine::RectTransform*>(window->getIslandWithid(target)->GetTransform());
    // The anchored position is the icon's top left corner and y grows upwards, so the centre lies
    // half a width to the right and half a height down. The focus goes to the corner, the cross to
    // the centre.
    const engine::Vector2 centre = icon->AnchoredPosition() + engine::Vector2{icon->SizeDelta().x / 2.f, -icon->SizeDelta().y / 2.f};

    link.FocusMap(target);
    EXPECT_EQ(window->camera.rawFocusPos, icon->AnchoredPosition());
    link.MarkIsland(target);
    EXPECT_TRUE(window->targetCross->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(window->targetCross->GetTransform())->AnchoredPosition(), centre);
    link.DrawRouteTowards(target);
    EXPECT_TRUE(window->ConfirmMovementButton->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(window->sailing.moveTowards, window->IslandRoutePoint(target));
    EXPECT_EQ(link.GetMapMode(), 0);
    EXPECT_FALSE(link.HasSelectedCaravan());

    // Without fuel no route is plotted for it.
    window->ConfirmMovementButton->GetGameObject()->SetActive(false);
    Ship().currentFuel = 0.f;
    link.DrawRouteTowards(target);
    EXPECT_FALSE(window->ConfirmMovementButton->GetGameObject()->IsActiveSelf());

    // Opened over the island scene for a caravan: no ship, no pointers, caravan mode.
    ShipData caravan = Ship();
    window->Show(true, true, false, 0, &caravan);
    EXPECT_TRUE(link.CaravanOfficeModeHideEnabled());
    EXPECT_TRUE(link.HasSelectedCaravan());
    EXPECT_EQ(window->CurrentMapMode(), MapWindow::MapMode::CaravanOverview);
    EXPECT_FALSE(window->shipImage->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(window->shipPointerHolder->ChildCount(), 0);
}

}  // namespace
}  // namespace velmora::testing
