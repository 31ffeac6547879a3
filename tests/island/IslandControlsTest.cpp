// The island's controls: the camera along the chain under stick, keys, wheel and drags, the
// building under the camera, buying the island, building on it, fast-forward, and the way back to
// the sea with the save as the scene ends.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include "buildings/BuildTileMenu.h"
#include "buildings/BuildingInteractionMenu.h"
#include "buildings/BuildingRequirements.h"
#include "core/ControllerEngine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "tests/island/IslandSceneFixture.h"
#include "ui/ModalMenu.h"
#include "ui/PauseMenu.h"
#include "ui/hud/BottomActionMenu.h"
#include "ui/hud/CurrentBuildingInfoDisplay.h"
#include "ui/MenuManager.h"

namespace islandscenetest {
namespace {

// Adds a ready-made long island and pointer helpers to the scene fixture, so that each test starts
// docked with nothing still moving.
class IslandControlsTest : public IslandSceneTest {
protected:
    // A long island, docked, with the camera settled and the interface's fade-in over.
    void LoadLongIsland(Owner owner = Owner::ByAiNonPurchasable) {
        // Tests refer to these buildings by position: 0 is the trade post and 1 the house.
        // Reordering the list breaks the tests that pick a building by index.
        AddIsland(Type::City, owner,
                  {"velmora_tradepost", "velmora_house", "velmora_inn", "velmora_bank", "velmora_storage",
                   "velmora_market"});
        Load(false);
        Settle();
    }
    // The pointer over this point of the interface (output pixels from the bottom-left).
    static void PointAt(engine::Vector2 ui) {
        // Tests think in interface coordinates, while the scripted mouse takes window coordinates,
        // so each point is converted first.
        const engine::Vector2 window = engine::EventSystem::UiToWindow(ui);
        engine::ScriptedInput::MoveMouse(window.x, window.y);
    }
    // The furthest right the camera may go: the border, which moves out as buildings are added,
    // plus a fixed margin. The left limit is simply 0.
    float Limit() const { return controls->rightBorder + velmora::ResourceGatheringSceneControls::BORDER_TRESHOLD; }
};

// ---- the camera ----

TEST_F(IslandControlsTest, TheStickScrollsToTheEdgesAndNoFurther) {
    LoadLongIsland();
    const float start = CameraX();
    engine::ScriptedInput::SetAxis("Move Horizontal", 1.0f);
    host->Step(4);
    EXPECT_GT(CameraX(), start);
    // Far longer than the scroll needs, so the camera has come to rest against the edge when it is
    // compared.
    Seconds(20.0f);
    EXPECT_FLOAT_EQ(CameraX(), Limit());
    engine::ScriptedInput::SetAxis("Move Horizontal", -1.0f);
    Seconds(20.0f);
    EXPECT_FLOAT_EQ(CameraX(), 0.0f);
    // Released, the camera coasts to a stop and stays.
    engine::ScriptedInput::SetAxis("Move Horizontal", 0.0f);
    Seconds(1.0f);
    // The speed must reach exactly zero, not just become small, or the camera would keep creeping
    // and the second reading would differ.
    EXPECT_FLOAT_EQ(controls->hAcceleration, 0.0f);
    const float rest = CameraX();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(CameraX(), rest);
}

// With this setting the stick works like a switch: 0.3 counts as no push at all, while 0.5 gives
// the full acceleration on the very first frame, with no build-up.
TEST_F(IslandControlsTest, WithFixedSpeedASlightPushDoesNothingAndAFullOneGoesFlatOut) {
    // Set before the island loads, so the scene runs with it from its first frame.
    profile->settings.fixedIslandScrollSpeed = true;
    LoadLongIsland();
    const float start = CameraX();
    engine::ScriptedInput::SetAxis("Move Horizontal", 0.3f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(CameraX(), start);
    EXPECT_FLOAT_EQ(controls->hAcceleration, 0.0f);
    engine::ScriptedInput::SetAxis("Move Horizontal", 0.5f);
    host->Step(1);
    EXPECT_FLOAT_EQ(controls->hAcceleration, velmora::ResourceGatheringSceneControls::MAX_ACCELERATION);
    engine::ScriptedInput::SetAxis("Move Horizontal", 0.0f);
}

TEST_F(IslandControlsTest, TheWheelScrollsEitherWayWithItsOwnSensitivity) {
    LoadLongIsland();
    // The wheel and drag tests first switch player 0 to mouse and keyboard.
    velmora::ControllerEngine::instance()->AssignNewControlType(0, velmora::ControllerEngine::CONTROL_TYPE::MOUSE_AND_KEYBOARD);
    PointAt({960.0f, 500.0f});
    host->Step(1);
    const float start = CameraX();
    engine::ScriptedInput::ScrollWheel(0.0f, 1.0f);
    host->Step(1);
    EXPECT_GT(CameraX(), start);
    Seconds(1.0f);
    // Read a second later, when the first notch's motion has had time to die down. Otherwise
    // leftover drift to the right could hide the step to the left.
    const float right = CameraX();
    engine::ScriptedInput::ScrollWheel(0.0f, -1.0f);
    host->Step(1);
    EXPECT_LT(CameraX(), right);
}

TEST_F(IslandControlsTest, ADragMovesTheCameraWithThePointerWithinTheLimits) {
    LoadLongIsland();
    velmora::ControllerEngine::instance()->AssignNewControlType(0, velmora::ControllerEngine::CONTROL_TYPE::MOUSE_AND_KEYBOARD);
    PointAt({1200.0f, 500.0f});
    // A frame with the pointer already in place before the button goes down, so the drag starts
    // from 1200 and not from wherever the mouse was before.
    host->Step(1);
    const float start = CameraX();
    engine::ScriptedInput::PressMouseButton(engine::MouseButton::Left);
    host->Step(1);
    PointAt({1100.0f, 500.0f});
    host->Step(2);
    // 100 pixels to the left at island sensitivity 3 move the camera 30 units to the right.
    EXPECT_NEAR(CameraX(), start + 100.0f * 3.0f / 10.0f, 0.01f);
    PointAt({1900.0f, 500.0f});
    host->Step(2);
    // The pointer goes 800 pixels right, which is 800 * 0.3 = 240 units left. From start + 30 that
    // gives start - 210, held at 0 if it would fall below the left edge.
    EXPECT_FLOAT_EQ(CameraX(), std::max(0.0f, start + 30.0f - 800.0f * 0.3f));
    engine::ScriptedInput::ReleaseMouseButton(engine::MouseButton::Left);
    host->Step(1);
    EXPECT_FALSE(controls->isMouseDown);
}

// The selection follows the camera's x: 10 units off the house still selects it, 90 units off
// selects nothing, which is -1.
TEST_F(IslandControlsTest, TheBuildingUnderTheCameraIsNamed) {
    LoadLongIsland();
    engine::GameObject* house = Renderer()->DrawnBuilding(1);
    engine::Vector3 c = Camera()->GetTransform()->Position();
    // Only x changes; the camera's height and depth are kept.
    Camera()->GetTransform()->SetPosition({house->GetTransform()->Position().x + 10.0f, c.y, c.z});
    host->Step(1);
    EXPECT_EQ(controls->currentSelectedBuilding, 1);
    EXPECT_EQ(controls->selectedBuildingDisplay->title->Text(), "House");
    // Between buildings nothing is named.
    Camera()->GetTransform()->SetPosition({house->GetTransform()->Position().x + 90.0f, c.y, c.z});
    host->Step(1);
    EXPECT_EQ(controls->currentSelectedBuilding, -1);
}

TEST_F(IslandControlsTest, ConfirmOnTheNamedBuildingOpensItsPanel) {
    LoadLongIsland();
    engine::GameObject* house = Renderer()->DrawnBuilding(1);
    engine::Vector3 c = Camera()->GetTransform()->Position();
    Camera()->GetTransform()->SetPosition({house->GetTransform()->Position().x, c.y, c.z});
    // The controls need a frame to notice the building under the new camera position before
    // Confirm can act on it.
    host->Step(1);
    engine::ScriptedInput::TapAction("Confirm");
    Seconds(1.0f);
    velmora::BuildingInteractionMenu* panel = velmora::BuildingInteractionMenu::activeMenu.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShowing());
    ASSERT_NE(panel->options.tile, nullptr);
    EXPECT_EQ(panel->options.tile->buildingType, "velmora_house");
}

// Unlike Confirm, a tap goes by what is under the pointer, so the camera stays where it settled.
TEST_F(IslandControlsTest, ATapOnABuildingOpensItsPanel) {
    LoadLongIsland();
    engine::GameObject* post = Renderer()->DrawnBuilding(0);
    // The middle of the trade post's picture on screen.
    const engine::Vector3 at = post->GetTransform()->Position() + engine::Vector3{0.0f, 50.0f, 0.0f};
    const engine::Vector2 screen = Camera()->WorldToScreenPoint(at);
    // The camera's screen point counts y from the top and PointAt from the bottom, so y is
    // flipped. On a screen 1080 high, 300 from the top becomes 780.
    PointAt({screen.x, engine::Canvas::ScreenSize().y - screen.y});
    host->Step(1);
    engine::ScriptedInput::TapMouseButton(engine::MouseButton::Left);
    Seconds(1.0f);
    velmora::BuildingInteractionMenu* panel = velmora::BuildingInteractionMenu::activeMenu.Get();
    ASSERT_TRUE(panel && panel->IsShowing());
    EXPECT_EQ(panel->options.tile->buildingType, "velmora_tradepost");
}

// ---- buying and building ----

TEST_F(IslandControlsTest, BuyingTheIslandNeedsItsPrice) {
    EXPECT_EQ(velmora::ResourceGatheringSceneControls::getIslandPrice(static_cast<int32_t>(Type::Mansion)), 7500);
    EXPECT_EQ(velmora::ResourceGatheringSceneControls::getIslandPrice(static_cast<int32_t>(Type::Market)), 200);
    EXPECT_EQ(velmora::ResourceGatheringSceneControls::getIslandPrice(static_cast<int32_t>(Type::Forest)), 425);
    IslandMapStruct& island = AddIsland(Type::Forest, Owner::Purchasable, {"velmora_forest"});
    // One gold short of the forest's price of 425, to test the exact boundary.
    SetGold(424);
    Load(false);
    Settle();
    controls->OpenIslandManagement();
    host->Step(8);
    velmora::ModalMenu* dialog = velmora::ModalMenu::currentMenu();
    ASSERT_TRUE(dialog && dialog->IsAvailable());
    EXPECT_EQ(dialog->desc->Text(), "Buy this island for 425 gold? You can build on it once it is yours.");
    // The gold is checked at confirmation, not only when the dialog opens. A refusal must leave
    // gold, ownership and the purchase event untouched and only show a notice.
    controls->ConfirmIslandPurchase();
    EXPECT_EQ(Gold(), 424);
    EXPECT_EQ(island.ownership, Owner::Purchasable);
    EXPECT_EQ(bus->Count("ISLAND_PURCHASED_KEY"), 0);
    EXPECT_EQ(Notice(), "You do not have enough gold to buy this island.");

    SetGold(500);
    controls->ConfirmIslandPurchase();
    // 500 - 425 = 75. The event and sound counts of 1 also cover the refused attempt, which must
    // not have raised either.
    EXPECT_EQ(Gold(), 75);
    EXPECT_EQ(island.ownership, Owner::ByPlayer);
    EXPECT_EQ(bus->Count("ISLAND_PURCHASED_KEY"), 1);
    EXPECT_EQ(SoundCount("purchaseDoneSound"), 1);
}

// Building is all or nothing. The key is tried first with no gold and an empty hold, then with the
// item costs stocked exactly, and the island's tiles, the drawn buildings and the scroll border
// must change together.
TEST_F(IslandControlsTest, BuildingAnAffordableKeyAddsItAndAnUnaffordableOneNothing) {
    LoadLongIsland(Owner::ByPlayer);
    IslandMapStruct& island = *scene->ActiveIsland();
    const std::string key = "velmora_storage";
    const auto* requirements = velmora::BuildingRequirements::POSSIBLE_BUILDINGS().Find(key);
    ASSERT_NE(requirements, nullptr);
    const size_t before = island.tiles.size();
    const float border = controls->rightBorder;
    SetGold(0);
    // Emptying the hold makes the first attempt unaffordable, and also means that later the hold
    // contains nothing but the stocked costs.
    Ship().mainShipContainer.Clear();
    controls->BuildTile(key);
    EXPECT_EQ(island.tiles.size(), before);
    EXPECT_EQ(Renderer()->islandList().size(), before);
    EXPECT_EQ(Notice(), velmora::TranslationHandler::Translate("cant_afford_building"));
    EXPECT_EQ(bus->Count("BUILDING_BUILT_KEY"), 0);

    // Enough of everything it costs.
    SetGold(100000);
    for (const auto& cost : requirements->costs)
        if (cost.rType == velmora::ResourceCostHint::ResourceCostRecord::resType::item)
            Ship().mainShipContainer.Add(cost.id, cost.amount, 999);
    const int32_t gold = Gold();
    controls->BuildTile(key);
    ASSERT_EQ(island.tiles.size(), before + 1);
    EXPECT_EQ(island.tiles.back()->buildingType, key);
    EXPECT_EQ(Renderer()->islandList().size(), before + 1);
    EXPECT_EQ(bus->Count("BUILDING_BUILT_KEY"), 1);
    // The border has to move right, or the camera could not scroll to the new building.
    EXPECT_GT(controls->rightBorder, border);
    for (const auto& cost : requirements->costs) {
        if (cost.rType == velmora::ResourceCostHint::ResourceCostRecord::resType::item) {
            EXPECT_EQ(Ship().mainShipContainer.CountAmount(cost.id), 0) << cost.id;
        } else if (cost.id == "gold") {
            EXPECT_EQ(Gold(), gold - cost.amount);
        }
    }
    // It rises into place and the camera goes to it.
    engine::GameObject* built = Renderer()->DrawnBuilding(static_cast<int32_t>(before));
    // The old size is the new building's index, because the tile is added at the end.
    ASSERT_NE(built, nullptr);
    // Time for both the rise to ground level and the camera's move to finish before their end
    // positions are compared.
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(built->GetTransform()->Position().y, 0.0f);
    EXPECT_FLOAT_EQ(CameraX(), built->GetTransform()->Position().x);
    EXPECT_EQ(SoundCount("buildingDoneBuilt"), 1);
}

// ---- fast-forward and pausing ----

TEST_F(IslandControlsTest, SpaceEndsAFastForwardButNotAPause) {
    // Space sets the time scale back to 1 only from fast-forward. In a pause the scale is 0, and
    // resetting it would start the game running behind the open pause menu.
    LoadLongIsland();
    controls->EnableFFButton();
    controls->OnFFDown();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), velmora::ResourceGatheringSceneControls::FAST_FORWARD_SCALE);
    engine::ScriptedInput::TapKey(SDL_SCANCODE_SPACE);
    host->Step(1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);

    controls->pauseMenu->Show();
    host->Step(2);
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    engine::ScriptedInput::TapKey(SDL_SCANCODE_SPACE);
    host->Step(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
}

// Cancel does nothing while the fast-forward button is hidden. Once it is shown, the speed lasts
// only as long as the action is held.
TEST_F(IslandControlsTest, TheCancelButtonFastForwardsOnlyWhileHeldAndShown) {
    LoadLongIsland();
    engine::ScriptedInput::PressAction("Cancel");
    host->Step(1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // Let go before the button is shown, so that what follows is a new press and not the old one
    // still held.
    engine::ScriptedInput::ReleaseAction("Cancel");
    host->Step(1);
    controls->EnableFFButton();
    engine::ScriptedInput::PressAction("Cancel");
    host->Step(1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), velmora::ResourceGatheringSceneControls::FAST_FORWARD_SCALE);
    engine::ScriptedInput::ReleaseAction("Cancel");
    host->Step(1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

// ---- leaving ----

struct LeaveCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    GameSession::TUTORIAL_STEP step;
    float fuel;
    // Decides whether the island's second building is a fuel depot or a house.
    bool depot;
    const char* notice;  // "" when leaving is allowed
};

class LeavingTest : public IslandSceneTest, public ::testing::WithParamInterface<LeaveCase> {};

// An empty tank holds the ship back only where there is a depot to refuel at. Without one the same
// tank lets it go, since there is nothing on the island to refuel from.
TEST_P(LeavingTest, TheWayBackToSeaIsRefusedOnlyForTheTutorialAndAnEmptyTank) {
    const LeaveCase& c = GetParam();
    if (c.depot) {
        AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_tradepost", "velmora_fueldepot"});
    } else {
        AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_tradepost", "velmora_house"});
    }
    session->SetStep(c.step, false);
    Ship().currentFuel = c.fuel;
    Load(false);
    Settle();
    // Whatever the tutorial showed is closed, so only the rule decides.
    if (velmora::MenuManager::currentManager()->hasMenuOpen()) CloseDialog();
    // Drops any saves made while loading, so the list shows only what leaving causes.
    saves.saves.clear();
    controls->BackToNavigation();
    if (*c.notice) {
        EXPECT_EQ(Notice(), velmora::TranslationHandler::Translate(c.notice));
        // A refusal has to last: the wait would catch a departure that was merely delayed, or a
        // save made without leaving.
        Seconds(2.0f);
        EXPECT_FALSE(AtSea());
        EXPECT_TRUE(saves.saves.empty());
        return;
    }
    ASSERT_TRUE(host->StepUntil([this] { return AtSea(); }, 120));
    // The island scene's end asked for a save, throttled by the profile.
    EXPECT_EQ(saves.saves, std::vector<bool>{false});
}

INSTANTIATE_TEST_SUITE_P(
    Roads, LeavingTest,
    ::testing::Values(LeaveCase{"TutorialTooEarly", GameSession::FUEL_THE_SHIP_WAIT, 10.f, true, "complete_uncles_task_first"},
                      LeaveCase{"EmptyTankAtADepot", GameSession::TUTORIAL_OVER_COMPLETELY, 0.f, true, "refuel_first"},
                      LeaveCase{"EmptyTankWithoutDepot", GameSession::TUTORIAL_OVER_COMPLETELY, 0.f, false, ""},
                      LeaveCase{"AllowedAtTheTaskStep", GameSession::GET_GUILD_TASK_WAIT, 10.f, true, ""},
                      LeaveCase{"Allowed", GameSession::TUTORIAL_OVER_COMPLETELY, 10.f, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Goes through the real button, which covers its link to the way back to sea. LeavingTest calls
// the controls directly.
TEST_F(IslandControlsTest, TheTravelButtonLeavesForTheSea) {
    LoadLongIsland();
    ASSERT_TRUE(controls->bottomActionMenu->travelButton->GetGameObject()->IsActiveInHierarchy());
    controls->bottomActionMenu->travelButton->Press();
    ASSERT_TRUE(host->StepUntil([this] { return AtSea(); }, 120));
}

// The travel button needs both the scene's permission and a suitable tutorial step. Each is
// changed on its own, and the bar is refreshed after every change before it is checked.
TEST_F(IslandControlsTest, TheActionBarFollowsTheTutorialAndTheLeavePermission) {
    LoadLongIsland();
    auto shown = [this] { return controls->bottomActionMenu->travelButton->GetGameObject()->IsActiveInHierarchy(); };
    EXPECT_TRUE(shown());
    scene->canLeave = false;
    controls->RefreshControlsMenu();
    EXPECT_FALSE(shown());
    // Permission is given back first, so that only the tutorial step can hide the button in the
    // next check.
    scene->canLeave = true;
    session->SetStep(GameSession::VISIT_MARKET, false);
    controls->RefreshControlsMenu();
    EXPECT_FALSE(shown());
    session->SetStep(GameSession::COMPLETE_QUEST, false);
    controls->RefreshControlsMenu();
    EXPECT_TRUE(shown());
}

}  // namespace
}  // namespace islandscenetest
