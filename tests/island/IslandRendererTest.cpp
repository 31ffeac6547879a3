// The drawn chain of an island: pictures and bridges in record order, what lies under an x, the
// pictures chosen per region, and the docking ship chosen for the player's ship; and a table
// over one generated island of every type the generator makes, each loading, docking and
// returning to sea.
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "island/Bridge.h"
#include "island/layout/DockingShipLayout.h"
#include "island/layout/IslandBuildingLayout.h"
#include "tests/island/IslandSceneFixture.h"
#include "world/MapGenerator.h"
#include "world/goals/MultipleConditions.h"

namespace islandscenetest {
namespace {

using velmora::IslandChainRenderer;

std::vector<engine::GameObject*> Bridges(const IslandChainRenderer& renderer) {
    std::vector<engine::GameObject*> out;
    for (const auto& bridge : renderer.bridges)
        if (bridge.Get()) out.push_back(bridge.Get());
    return out;
}

TEST_F(IslandSceneTest, TheChainIsDrawnInRecordOrderWithABridgeBetweenNeighbours) {
    IslandMapStruct& island = AddIsland(Type::City, Owner::ByAiNonPurchasable,
                                        {"velmora_tradepost", "velmora_house", "velmora_lighthouse", "velmora_bank"});
    Load(false);
    const std::vector<engine::GameObject*> drawn = Renderer()->islandList();
    ASSERT_EQ(drawn.size(), island.tiles.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        auto* icon = drawn[i]->GetComponentInChildren<velmora::BuildingInteractionIcon>(true);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->islandTile(), island.tiles[i].get());
        if (i > 0) {
            EXPECT_GT(drawn[i]->GetTransform()->Position().x, drawn[i - 1]->GetTransform()->Position().x);
        }
    }
    const auto bridges = Bridges(*Renderer());
    ASSERT_EQ(bridges.size(), drawn.size() - 1);
    for (size_t i = 0; i < bridges.size(); ++i) {
        const float x = bridges[i]->GetTransform()->Position().x;
        EXPECT_GT(x, drawn[i]->GetTransform()->Position().x);
        EXPECT_LT(x, drawn[i + 1]->GetTransform()->Position().x);
        EXPECT_FLOAT_EQ(bridges[i]->GetTransform()->Position().y, IslandChainRenderer::BRIDGE_Y);
    }
    // The scroll limit is the chain's right edge: the last picture's half width past its middle.
    const float lastHalf = IslandChainRenderer::BuildingSprite(drawn.back())->WorldSize().x * 0.5f;
    EXPECT_FLOAT_EQ(Renderer()->rightBorder,
                    drawn.back()->GetTransform()->Position().x + lastHalf - IslandChainRenderer::PICTURE_OVERLAP);
    EXPECT_FLOAT_EQ(controls->rightBorder, Renderer()->rightBorder);
    // Each building finds its own picture by key.
    EXPECT_EQ(Renderer()->getTileWithType("velmora_lighthouse"), drawn[2]);
    EXPECT_EQ(Renderer()->getTileWithType("velmora_windmill"), nullptr);
}

TEST_F(IslandSceneTest, AnIslandOfOneBuildingHasNoBridgeAndDocksTheCameraAtZero) {
    AddIsland(Type::Forest, Owner::Purchasable, {"velmora_forest"});
    Load(false);
    EXPECT_TRUE(Bridges(*Renderer()).empty());
    EXPECT_FLOAT_EQ(Renderer()->firstCalculatedCameraPos, 0.0f);
    EXPECT_FLOAT_EQ(CameraX(), 0.0f);
}

TEST_F(IslandSceneTest, TheBuildingUnderAnXIsTheFirstInRange) {
    AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_house", "velmora_house", "velmora_house"});
    Load(false);
    const auto drawn = Renderer()->islandList();
    const float a = drawn[0]->GetTransform()->Position().x;
    const float b = drawn[1]->GetTransform()->Position().x;
    const float between = (a + b) * 0.5f;
    // A range that reaches both: the earlier one wins.
    EXPECT_EQ(Renderer()->GetBuildingAt(between, b - a), 0);
    EXPECT_EQ(Renderer()->GetBuildingAt(b + 1.0f, 40.0f), 1);
    // Strictly within: a building exactly range away is not under the x.
    EXPECT_EQ(Renderer()->GetBuildingAt(a + 40.0f, 40.0f), -1);
    EXPECT_EQ(Renderer()->GetBuildingAt(-500.0f, 40.0f), -1);
}

// A region past the last picture takes the last picture, for buildings and for bridges alike;
// so does a negative one take the first.
TEST_F(IslandSceneTest, PicturesOfARegionPastTheLastTakeTheLastForBuildingsAndBridges) {
    AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_house"});
    Load(false);
    IslandChainRenderer& renderer = *Renderer();
    const auto& houses = *std::find_if(renderer.possibleIslandSprites.begin(), renderer.possibleIslandSprites.end(),
                                       [](const auto& d) { return d.buildingType == "velmora_house"; });
    ASSERT_EQ(houses.buildingDisplay.size(), 4u);
    EXPECT_EQ(renderer.GetTileBuilding("VELMORA_HOUSE", 2), houses.buildingDisplay[2]);
    EXPECT_EQ(renderer.GetTileBuilding("velmora_house", 9), houses.buildingDisplay[3]);
    EXPECT_EQ(renderer.GetTileBuilding("velmora_house", -3), houses.buildingDisplay[0]);
    EXPECT_FALSE(renderer.GetTileBuilding("velmora_nothing", 0).IsValid());

    const size_t before = Bridges(renderer).size();
    renderer.AddBridge(false, 17);
    renderer.AddBridge(false, -2);
    const auto bridges = Bridges(renderer);
    ASSERT_EQ(bridges.size(), before + 2);
    EXPECT_EQ(bridges[before]->GetComponent<engine::SpriteRenderer>()->GetSprite(),
              engine::SpriteRegistry::Get("island/bridge_3"));
    EXPECT_EQ(bridges[before + 1]->GetComponent<engine::SpriteRenderer>()->GetSprite(),
              engine::SpriteRegistry::Get("island/bridge_0"));
}

TEST_F(IslandSceneTest, ABridgeLaidDuringTheVisitIsBuiltPlankByPlank) {
    AddIsland(Type::City, Owner::ByPlayer, {"velmora_house"});
    Load(false);
    Renderer()->AddBridge(true, 0);
    engine::GameObject* bridge = Bridges(*Renderer()).back();
    auto* picture = bridge->GetComponent<engine::SpriteRenderer>();
    EXPECT_NE(picture->GetSprite(), engine::SpriteRegistry::Get("island/bridge_0"));
    Seconds(IslandChainRenderer::BRIDGE_BUILD_TIME + 0.25f);
    EXPECT_EQ(picture->GetSprite(), engine::SpriteRegistry::Get("island/bridge_0"));
}

// Every key an island can hold has its own picture, and the build menu shows them.
TEST(IslandBuildingArtTest, EveryBuildingKeyHasItsOwnPicture) {
    std::set<std::string> keys(velmora::IslandBuildingLayout::BuildingKeys().begin(),
                               velmora::IslandBuildingLayout::BuildingKeys().end());
    for (const std::string& key : velmora::BuildingProcessorFactory::PROCESSOR_KEYS()) EXPECT_TRUE(keys.contains(key)) << key;
    for (const std::string& key : keys)
        EXPECT_TRUE(engine::SpriteRegistry::Exists(velmora::IslandBuildingLayout::PictureOf(key))) << key;
    for (int region = 0; region < velmora::IslandBuildingLayout::REGIONS; ++region) {
        EXPECT_TRUE(engine::SpriteRegistry::Exists("island/ground_" + std::to_string(region)));
        EXPECT_TRUE(engine::SpriteRegistry::Exists("island/bridge_" + std::to_string(region)));
    }
}

// ---- the docking ship ----

TEST(DockingShipChoiceTest, AShipWithoutItsOwnDockingShipGetsTheNearestSize) {
    using S = ShipData::SHIP_TYPE;
    const auto all = velmora::DockingShipLayout::Ships();
    // Every ship type a player can own has its docking ship.
    for (S type : {S::VERY_SMOL, S::SMOL, S::MEDIUM, S::LARGE, S::YUGE, S::STARTER, S::TINY, S::YELLOWZONE, S::REDZONE,
                   S::LIGHTBLUEZONE, S::TURTLE}) {
        const auto* chosen = velmora::LocalMapScene::ChooseDockingShip(all, type);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->dockingShipType, type);
    }
    // Scene data that lacks a type falls back to a neighbour in size, never to none.
    std::vector<velmora::LocalMapScene::DockingShipSelector> few;
    for (const auto& entry : all)
        if (entry.dockingShipType == S::TINY || entry.dockingShipType == S::LARGE) few.push_back(entry);
    EXPECT_EQ(velmora::LocalMapScene::ChooseDockingShip(few, S::VERY_SMOL)->dockingShipType, S::TINY);
    EXPECT_EQ(velmora::LocalMapScene::ChooseDockingShip(few, S::YUGE)->dockingShipType, S::LARGE);
    EXPECT_EQ(velmora::LocalMapScene::ChooseDockingShip({}, S::SMOL), nullptr);
}

TEST_F(IslandSceneTest, ASceneWhoseShipTypeIsMissingStillDocks) {
    AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_tradepost", "velmora_house"});
    // A type past the ones the scene data knows.
    Ship().shipType = static_cast<ShipData::SHIP_TYPE>(42);
    Load(false);
    ASSERT_NE(scene->dockingShip, nullptr);
    EXPECT_TRUE(Ship().docked);
    EXPECT_EQ(bus->Count("ship_docked"), 1);
}

// ---- every island type the generator makes ----

class GeneratedIslandTest : public IslandSceneTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(GeneratedIslandTest, LoadsDocksAndReturnsToSea) {
    const auto type = static_cast<Type>(GetParam());
    // Some types are rare: the first of a few seeded maps that has one.
    IslandMapStruct* found = nullptr;
    for (uint64_t seed = 1; seed <= 30 && !found; ++seed) {
        engine::Random::Seed(seed);
        velmora::GameMap::MapSettings settings;
        // The story's islands come with the campaign.
        if (seed % 2 == 1) settings.wincondition = std::make_shared<velmora::MultipleConditions>(4);
        session->currentMap = velmora::MapGenerator::Generate(10, 10, std::move(settings));
        for (const auto& island : Map().islands)
            if (island->islandType == type && !island->tiles.empty()) found = island.get();
    }
    ASSERT_NE(found, nullptr) << "no generated map had an island of this type";
    session->islandId = found->islandId;
    Ship().docked = false;
    Ship().currentFuel = 10.0f;
    Load(true);
    ASSERT_TRUE(host->StepUntil([this] { return Ship().docked; }, 200));
    EXPECT_EQ(bus->Count("ship_docked"), 1);
    EXPECT_EQ(Renderer()->islandList().size(), found->tiles.size());
    for (engine::GameObject* building : Renderer()->islandList()) EXPECT_NE(building, nullptr);
    EXPECT_EQ(session->currentScreen, GameSession::ISLAND);
    EXPECT_EQ(scene->sceneCaptain.Get() != nullptr, velmora::LocalMapScene::MustDock(*found));
    Settle();
    if (velmora::MenuManager::currentManager()->hasMenuOpen()) CloseDialog();
    controls->BackToNavigation();
    ASSERT_TRUE(host->StepUntil([this] { return AtSea(); }, 120));
}

INSTANTIATE_TEST_SUITE_P(EveryType, GeneratedIslandTest,
                         ::testing::Values(1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                           23, 24),
                         [](const auto& info) { return "Type" + std::to_string(info.param); });

}  // namespace
}  // namespace islandscenetest

namespace islandscenetest {
namespace {

// Effects fly on the interface canvas, which counts up from the bottom of the screen: a
// building's effect point is where the screen shows it, not mirrored top for bottom.
TEST_F(IslandSceneTest, ABuildingsEffectPointIsWhereTheScreenShowsIt) {
    AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_tradepost", "velmora_watertower"});
    Load(false);
    engine::GameObject* tower = Renderer()->DrawnBuilding(1);
    const engine::Vector2 screen = Camera()->WorldToScreenPoint(tower->GetTransform()->Position());
    const std::optional<engine::Vector3> point = scene->BuildingPosition(1);
    ASSERT_TRUE(point.has_value());
    EXPECT_FLOAT_EQ(point->x, screen.x);
    EXPECT_FLOAT_EQ(point->y, engine::Canvas::ScreenSize().y - screen.y);
    // The island stands in the lower half of the view, so its point is in the lower half too.
    EXPECT_LT(point->y, engine::Canvas::ScreenSize().y * 0.5f);
    EXPECT_FALSE(scene->BuildingPosition(5).has_value());
    ASSERT_TRUE(scene->DockedShipPosition().has_value());
}

}  // namespace
}  // namespace islandscenetest
