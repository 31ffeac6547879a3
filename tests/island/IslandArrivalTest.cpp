// Arriving at an island: the ship docks once whether it flies in or is simply there, the arrival
// checks run once, the captain walks ashore where the ship lands, trade posts are recorded and the
// autocharger tops the ship up.
#include <gtest/gtest.h>

#include <cmath>

#include "island/AutochargerRefuel.h"
#include "island/CaptainFigure.h"
#include "island/Human.h"
#include "buildings/BuildingInteractionMenu.h"
#include "island/WaypointFollower.h"
#include "island/layout/DockingShipLayout.h"
#include "island/layout/IslandBuildingLayout.h"
#include "ui/MenuManager.h"
#include "tests/island/IslandSceneFixture.h"
#include "ui/UINavHelper.h"
#include "world/goals/MajorGameEvents.h"
#include "world/records/FuelDepotTileStruct.h"

namespace islandscenetest {
namespace {

using Step = GameSession::TUTORIAL_STEP;

class IslandArrivalTest : public IslandSceneTest, public ::testing::WithParamInterface<bool> {};

// From the sea, with and without the fly-in: one docking, one round of arrival checks.
TEST_P(IslandArrivalTest, ArrivalFromTheSeaDocksOnceAndChecksOnce) {
    const bool flyIn = GetParam();
    IslandMapStruct& island = AddIsland(Type::City, Owner::ByAiNonPurchasable,
                                        {"velmora_tradepost", "velmora_fueldepot", "velmora_postoffice"});
    session->SetStep(GameSession::START_SHOW_INTRO, false);
    Ship().docked = false;
    Load(flyIn);

    if (flyIn) {
        // Still flying in: nothing has been checked yet.
        EXPECT_FALSE(Ship().docked);
        EXPECT_EQ(session->tutorialStep, GameSession::START_SHOW_INTRO);
        EXPECT_EQ(bus->Count("ship_docked"), 0);
        ASSERT_TRUE(host->StepUntil([this] { return Ship().docked; }, 200));
    }
    Seconds(2.0f);
    EXPECT_TRUE(Ship().docked);
    EXPECT_EQ(bus->Count("ship_docked"), 1);
    // The intro's dialogue is up and moved the tutorial on by one step only: a second round of
    // checks would have gone on to the fuel depot's step.
    EXPECT_EQ(session->tutorialStep, GameSession::FUEL_THE_SHIP);
    EXPECT_TRUE(velmora::MenuManager::currentManager()->hasMenuOpen());
    EXPECT_EQ(session->priceDiscovery.discoveredTowns, std::vector<int32_t>{island.islandId});
    // Either way the camera ends over the island, 40 units above where the scene put it.
    EXPECT_FLOAT_EQ(CameraX(), velmora::IslandSceneLayout::DOCKED_CAMERA_X);
    EXPECT_FLOAT_EQ(Camera()->GetTransform()->Position().y, velmora::IslandSceneLayout::CAMERA_Y + 40.0f);
    EXPECT_TRUE(controls->inputEnabled);
    EXPECT_FALSE(controls->FFButtonShown());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutFlyIn, IslandArrivalTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FlyIn" : "AtOnce"; });

TEST_F(IslandSceneTest, AContinuedGameDocksAtOnceAndChecksOnceAtStart) {
    AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_tradepost", "velmora_fueldepot"});
    session->SetStep(GameSession::START_SHOW_INTRO, false);
    Ship().docked = true;
    Load(true);
    EXPECT_EQ(bus->Count("ship_docked"), 1);
    EXPECT_EQ(session->tutorialStep, GameSession::FUEL_THE_SHIP);
    Seconds(3.0f);
    EXPECT_EQ(bus->Count("ship_docked"), 1);
    EXPECT_EQ(session->tutorialStep, GameSession::FUEL_THE_SHIP);
}

TEST_F(IslandSceneTest, CompletingTheFlyInAtOnceDocksOnceWithTheGangwayDown) {
    AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_tradepost", "velmora_house"});
    Ship().docked = false;
    Load(true);
    Seconds(0.5f);
    ASSERT_FALSE(Ship().docked);
    // Confirm while flying in finishes the docking instead of opening a building.
    controls->currentSelectedBuilding = 0;
    engine::ScriptedInput::TapAction("Confirm");
    host->Step(1);
    EXPECT_TRUE(Ship().docked);
    EXPECT_EQ(bus->Count("ship_docked"), 1);
    velmora::Docking* docking = scene->dockingShip;
    ASSERT_NE(docking, nullptr);
    EXPECT_FALSE(docking->inflight);
    EXPECT_TRUE(docking->trap->IsActiveSelf());
    EXPECT_FLOAT_EQ(docking->GetTransform()->Position().x, docking->dockingPositionX);
    EXPECT_FALSE(velmora::BuildingInteractionMenu::activeMenu->IsShowing());
    Seconds(5.0f);
    EXPECT_EQ(bus->Count("ship_docked"), 1);
}

// The captain walks from the deck to the first building and strolls from there; on the islands
// where the ship stays afloat nobody goes ashore.
TEST_F(IslandSceneTest, TheCaptainWalksAshoreOnlyWhereTheShipLands) {
    AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_tradepost", "velmora_house", "velmora_inn"});
    Load(false);
    engine::GameObject* captain = scene->sceneCaptain.Get();
    ASSERT_NE(captain, nullptr);
    ASSERT_TRUE(host->StepUntil([captain] { return captain->GetComponent<velmora::CaptainFigure>()->IsInitialised(); }, 400));
    EXPECT_FALSE(captain->GetComponent<velmora::WaypointFollower>()->IsEnabled());
    // Standing on the first building's walk, in front of it.
    const float firstX = Renderer()->DrawnBuilding(0)->GetTransform()->Position().x;
    EXPECT_NEAR(captain->GetTransform()->Position().y, velmora::IslandBuildingLayout::WALK_Y, 2.5f);
    EXPECT_GT(captain->GetTransform()->Position().x, firstX - 60.0f);
}

TEST_F(IslandSceneTest, OnTheFloatingIslandsNoCaptainGoesAshore) {
    for (Type type : {Type::Lake, Type::HugeFish, Type::Carrot, Type::GiantHands, Type::Wisemen, Type::Botanical}) {
        IslandMapStruct probe({0.f, 0.f}, 0, type, Owner::ByAiNonPurchasable);
        EXPECT_FALSE(velmora::LocalMapScene::MustDock(probe)) << static_cast<int>(type);
    }
    AddIsland(Type::Lake, Owner::Purchasable, {"velmora_lake_island"});
    Load(false);
    Seconds(1.0f);
    EXPECT_TRUE(Ship().docked);
    EXPECT_EQ(scene->sceneCaptain.Get(), nullptr);
    EXPECT_FALSE(scene->dockingShip->trap->IsActiveSelf());
}

// ---- the autocharger ----

TEST(AutochargerRefuelTest, ChargesForWholeUnitsAndNeverMoreThanTheGold) {
    struct Case {
        float price;
        int32_t needed;
        int32_t gold;
        std::optional<velmora::AutochargerRefuel::Charge> charge;
    };
    using C = velmora::AutochargerRefuel::Charge;
    const Case cases[] = {
        {3.0f, 10, 100, C{10, 30}},   // enough gold
        {3.0f, 10, 25, C{9, 24}},     // 8 units paid and one on the house
        {3.0f, 10, 26, C{9, 24}},     // 8.67 units: still 8 paid, never 9 for 27 gold
        {3.0f, 10, 2, std::nullopt},  // not even one unit
        {0.0f, 7, 0, C{7, 0}},        // the player's own mansion
        {3.0f, 0, 500, std::nullopt}, // a full tank
        {0.75f, 34, 25, C{34, 25}},   // 33 paid, one more: the tank is full
    };
    for (const Case& c : cases) {
        const auto charge = velmora::AutochargerRefuel::For(c.price, c.needed, c.gold);
        EXPECT_EQ(charge, c.charge) << c.price << " " << c.needed << " " << c.gold;
        if (charge) {
            EXPECT_LE(charge->cost, c.gold);
        }
    }
    EXPECT_FLOAT_EQ(velmora::AutochargerRefuel::DepotPrice(4), 3.0f);
}

struct RefuelCase {
    const char* name;
    int32_t gold;
    int32_t goldAfter;
    float fuelAfter;
    const char* notice;  // "" for none
};

class AutochargerSceneTest : public IslandSceneTest, public ::testing::WithParamInterface<RefuelCase> {};

TEST_P(AutochargerSceneTest, TopsTheShipUpAtADepot) {
    const RefuelCase& c = GetParam();
    IslandMapStruct& island = AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_house", "velmora_fueldepot"});
    static_cast<velmora::FuelDepotTileStruct&>(*island.tiles[1]).costPerFuel = 4;
    // Ten units short of a full tank.
    Ship().currentFuel = 10.0f;
    Ship().maxFuel = 20.0f;
    Ship().addonSlots[0] = ShipData::ShipAddonSlot(ShipData::SHIP_ADDON::AUTOCHARGER, 1.0f);
    SetGold(c.gold);
    Load(false);
    EXPECT_EQ(Gold(), c.goldAfter);
    EXPECT_FLOAT_EQ(Ship().currentFuel, c.fuelAfter);
    EXPECT_EQ(Notice(), c.notice);
    EXPECT_EQ(SoundCount("chargeUpSound"), std::string(c.notice).empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Gold, AutochargerSceneTest,
    ::testing::Values(RefuelCase{"Enough", 100, 70, 20.0f, "Your autocharger topped up the ship for 30 gold."},
                      RefuelCase{"Partial", 25, 1, 19.0f, "Your autocharger topped up the ship for 24 gold."},
                      RefuelCase{"PartialNeverNegative", 26, 2, 19.0f, "Your autocharger topped up the ship for 24 gold."},
                      RefuelCase{"None", 2, 2, 10.0f, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IslandSceneTest, TheOwnMansionIslandChargesForFree) {
    AddIsland(Type::Mansion, Owner::ByPlayer, {"velmora_mansion"});
    Ship().currentFuel = 5.0f;
    Ship().addonSlots[0] = ShipData::ShipAddonSlot(ShipData::SHIP_ADDON::AUTOCHARGER, 1.0f);
    SetGold(40);
    Load(false);
    EXPECT_EQ(Gold(), 40);
    EXPECT_FLOAT_EQ(Ship().currentFuel, Ship().maxFuel);
    EXPECT_EQ(Notice(), "Your autocharger topped up the ship for 0 gold.");
}

TEST_F(IslandSceneTest, AWornOutAutochargerOrNoneChargesNothing) {
    for (float durability : {0.005f, -1.0f}) {
        AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_fueldepot"});
        Ship().currentFuel = 5.0f;
        Ship().addonSlots[0] = durability < 0.0f ? ShipData::ShipAddonSlot(ShipData::SHIP_ADDON::NONE, 1.0f)
                                                 : ShipData::ShipAddonSlot(ShipData::SHIP_ADDON::AUTOCHARGER, durability);
        SetGold(100);
        Load(false);
        EXPECT_EQ(Gold(), 100);
        EXPECT_FLOAT_EQ(Ship().currentFuel, 5.0f);
    }
}

// A new trade post after the tutorial's selling step is announced, and that notice takes the
// refuel's place (the refuel itself still happens); before it the prices are recorded silently.
TEST_F(IslandSceneTest, ANewTradePostIsAnnouncedOnceTheTutorialHasSold) {
    IslandMapStruct& island = AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_tradepost", "velmora_fueldepot"});
    static_cast<velmora::FuelDepotTileStruct&>(*island.tiles[1]).costPerFuel = 4;
    Ship().currentFuel = 10.0f;
    Ship().addonSlots[0] = ShipData::ShipAddonSlot(ShipData::SHIP_ADDON::AUTOCHARGER, 1.0f);
    SetGold(100);
    Load(false);
    EXPECT_EQ(Notice(), "You found a new trade post! Its prices are now in your price table.");
    EXPECT_EQ(Gold(), 70);
    EXPECT_EQ(session->priceDiscovery.discoveredTowns.size(), 1u);
}

TEST_F(IslandSceneTest, ATradePostBeforeTheSellingStepIsRecordedSilently) {
    AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_tradepost"});
    session->SetStep(GameSession::TASK_SELL_WAITING, false);
    Load(false);
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(session->priceDiscovery.discoveredTowns.size(), 1u);
}

}  // namespace
}  // namespace islandscenetest

namespace islandscenetest {
namespace {

// The game reaches the island scene by its name, with the front end's windows in it.
TEST_F(IslandSceneTest, TheGameLoadsTheIslandSceneByItsName) {
    AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_tradepost", "velmora_house"});
    profile->settings.dockingAnimations = false;
    ASSERT_TRUE(host->LoadScene(velmora::IslandSceneLayout::SCENE_NAME));
    host->Step(2);
    ASSERT_NE(velmora::LocalMapScene::instance, nullptr);
    EXPECT_TRUE(velmora::LocalMapScene::instance->campaignVictoryMenu);
    EXPECT_NE(host->FindObject<velmora::MajorGameEvents>(), nullptr);
    EXPECT_EQ(velmora::IslandSceneActions::Active(), velmora::LocalMapScene::instance);
    EXPECT_EQ(velmora::StorySceneActions::Active(), velmora::LocalMapScene::instance);
    EXPECT_TRUE(Ship().docked);
    // Leaving takes the scene's seams with it.
    ASSERT_TRUE(host->LoadScene(velmora::ResourceGatheringSceneControls::NAVIGATION_SCENE));
    EXPECT_EQ(velmora::IslandSceneActions::Active(), nullptr);
    EXPECT_EQ(velmora::LocalMapScene::instance, nullptr);
}

}  // namespace
}  // namespace islandscenetest
