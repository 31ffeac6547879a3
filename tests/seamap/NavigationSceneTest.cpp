// The sea scene on the headless host: it loads from generated games of every size, the ship
// sails a clicked route to an island and visits it, and the scene saves when it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/Profile.h"
#include "engine/platform/Files.h"
#include "engine/platform/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "seamap/FogOfWar.h"
#include "seamap/display/MapIcon.h"
#include "tests/seamap/SeaSceneFixture.h"
#include "ui/MenuManager.h"

namespace velmora::testing {
namespace {

class SeaSceneSizes : public SeaSceneTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(SeaSceneSizes, LoadsAtSeaWithAnIconPerIslandAndTheCameraInItsLimits) {
    engine::LogCapture log;
    MakeSession(GetParam());
    session->currentScreen = GameSession::ISLAND;
    LoadSea(30);
    EXPECT_EQ(session->currentScreen, GameSession::NAVIGATION);
    EXPECT_TRUE(window->GetGameObject()->IsActiveInHierarchy());
    EXPECT_TRUE(window->IsTopMenu());
    int32_t shown = 0;
    for (const auto& island : Map().islands) {
        engine::GameObject* icon = window->getIslandWithid(island->islandId);
        if (island->islandType == IslandMapStruct::IslandType::HiddenTreasure) {
            EXPECT_EQ(icon, nullptr);
            continue;
        }
        ASSERT_NE(icon, nullptr) << island->islandId;
        EXPECT_EQ(icon->GetComponent<MapIcon>()->id, island->islandId);
        ++shown;
    }
    EXPECT_GT(shown, GetParam());
    const MapCamera& camera = window->camera;
    EXPECT_GE(camera.position.x, camera.rightBorder);
    EXPECT_LE(camera.position.x, camera.leftBorder);
    EXPECT_GE(camera.position.y, camera.topBorder);
    EXPECT_LE(camera.position.y, camera.bottomBorder);
    // A new game's fog record is made and the water around the ship is seen.
    ASSERT_NE(Map().revealMap, nullptr);
    EXPECT_EQ(Map().revealMap->w, Map().GetMapW());
    const engine::Vector2 ship = ShipAt();
    EXPECT_TRUE(window->fogOfWar->IsRevealed(ship));
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(MapSizes, SeaSceneSizes, ::testing::Values(6, 8, 12, 16));

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// The island icon's centre on the map.
engine::Vector2 IconCentre(MapWindow& window, int32_t id) {
    auto* rect = dynamic_cast<engine::RectTransform*>(window.getIslandWithid(id)->GetTransform());
    const engine::Vector2 size = rect->SizeDelta();
    return rect->AnchoredPosition() + engine::Vector2{size.x / 2.f, -size.y / 2.f};
}

// The islands nearest the ship first, leaving out the one it lies at.
std::vector<int32_t> NeighboursByDistance(GameMap& map, engine::Vector2 from, int32_t except) {
    std::vector<int32_t> ids;
    for (const auto& island : map.islands)
        if (island->islandId != except && island->islandType != IslandMapStruct::IslandType::HiddenTreasure)
            ids.push_back(island->islandId);
    std::stable_sort(ids.begin(), ids.end(), [&](int32_t a, int32_t b) {
        return engine::Vector2::Distance(map.islands[a]->mapPos, from) < engine::Vector2::Distance(map.islands[b]->mapPos, from);
    });
    return ids;
}

class SeaRouteTest : public SeaSceneTest {
protected:
    // The nearest island whose icon the pointer can reach where it stands on screen.
    int32_t ClickableNeighbour() {
        for (int32_t id : NeighboursByDistance(Map(), ShipAt(), session->islandId)) {
            const engine::Vector3 world =
                window->mapDisplay->TransformPoint({IconCentre(*window, id).x, IconCentre(*window, id).y, 0.f});
            engine::GameObject* top = engine::EventSystem::Current().Raycast({world.x, world.y});
            if (top == window->getIslandWithid(id)) return id;
        }
        return -1;
    }
};

TEST_F(SeaRouteTest, AClickedIslandIsSailedToAndVisitedOnce) {
    MakeSession(8);
    // Past the scene's fade-in, which holds the pointer while it runs.
    LoadSea(70);
    const int32_t home = session->islandId;
    const int32_t target = ClickableNeighbour();
    ASSERT_NE(target, -1);
    const float fuelBefore = Ship().currentFuel;

    ClickMap(IconCentre(*window, target));
    ASSERT_TRUE(window->ConfirmMovementButton->GetGameObject()->IsActiveSelf()) << "the route waits for its confirmation";
    EXPECT_FALSE(window->sailing.isMovingTo);
    const engine::Vector2 pin = window->ConfirmMovementButton->AnchoredPosition();
    ClickMap(pin + engine::Vector2{0.f, 24.f});
    ASSERT_TRUE(window->sailing.isMovingTo);

    ASSERT_TRUE(host.StepUntil([&] { return window->activeSelection == target && !window->sailing.isMovingTo; }, 3000));
    EXPECT_TRUE(window->visitButton->GetGameObject()->IsActiveSelf());
    EXPECT_LT(Ship().currentFuel, fuelBefore);
    EXPECT_GT(session->timer.day * InGameTimer::SECONDS_IN_A_DAY + session->timer.currentDayTime, 1.f);
    EXPECT_EQ(session->islandId, home) << "nothing is decided before the visit";

    // Confirm twice during the fade: the island scene is asked for once.
    engine::ScriptedInput::TapAction("Confirm");
    host.Step(2);
    engine::ScriptedInput::TapAction("Confirm");
    ASSERT_TRUE(host.StepUntil([&] { return islandLoads > 0; }, 200));
    host.Step(10);
    EXPECT_EQ(islandLoads, 1);
    EXPECT_EQ(session->islandId, target);
    EXPECT_TRUE(Map().islands[target]->visited);
}

TEST_F(SeaRouteTest, TheSceneSavesWhenItEnds) {
    engine::Files::Remove(Profile::SAVE_FILE);
    Profile profile;
    profile.PrepareNewSession(0, true, GameSession::SessionSettings{});
    MakeSession(6);
    // The profile saves its own slot; the scene sails this game.
    profile.sessions[0]->AssignMap(MapGenerator::Generate(6, 6, GameMap::MapSettings{}));
    ISaveService::SetActive(&profile);
    profile.lastSaveTime = -1000.f;
    ASSERT_TRUE(profile.CanSave());
    LoadSea(5);
    engine::SceneManager::RegisterScene("Elsewhere", [] {});
    ASSERT_TRUE(host.LoadScene("Elsewhere"));
    engine::SceneManager::UnregisterScene("Elsewhere");
    profile.WaitForSave();  // the file is written on the save's worker
    EXPECT_TRUE(engine::Files::Exists(Profile::SAVE_FILE));
    EXPECT_FALSE(profile.CanSave()) << "the save was just made";
    ISaveService::SetActive(nullptr);
}

}  // namespace
}  // namespace velmora::testing
