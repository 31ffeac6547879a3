#pragma once
// The sea scene on the headless host, over a session made by the map generator: the real
// "NavigationScene" with a goods catalogue, a seeded random source, scripted input, and stand-ins
// for the island and encounter scenes that count how often each load was asked for.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <memory>
#include <string>

#include "core/ControllerEngine.h"
#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/GameScenes.h"
#include "seamap/MapWindow.h"
#include "seamap/NavigationSceneControls.h"
#include "seamap/layout/NavigationSceneLayout.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/MapGenerator.h"

namespace velmora::testing {

class SeaSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    SeaSceneTest() : host(kFrame) {}

    void SetUp() override {
        catalogue = std::make_unique<ResourceLoader>(ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath()));
        GameScenes::InstallServices();
        NavigationSceneLayout::Register();
        engine::SceneManager::RegisterScene(MapWindow::ISLAND_SCENE, [this] { ++islandLoads; });
        engine::SceneManager::RegisterScene(MapWindow::ENCOUNTER_SCENE, [this] { ++encounterLoads; });
    }

    void TearDown() override {
        ActiveSession::Set(nullptr);
        engine::SceneManager::UnloadAll();
        engine::SceneManager::UnregisterScene(MapWindow::ISLAND_SCENE);
        engine::SceneManager::UnregisterScene(MapWindow::ENCOUNTER_SCENE);
        // The real scenes come back for whatever runs next in this process.
        GameScenes::RegisterAll();
    }

    // A new game on a generated map of size x size cells, the ship's tank full.
    void MakeSession(int32_t size, GameMap::MapSettings settings = {}, uint32_t seed = 7) {
        engine::Random::Seed(seed);
        session = std::make_unique<GameSession>();
        session->init(true, GameSession::SessionSettings{});
        session->AssignMap(MapGenerator::Generate(size, size, std::move(settings)));
        session->gameStarted = true;
        Ship().currentFuel = Ship().maxFuel;
        ActiveSession::Set(session.get());
    }

    // Loads the sea scene and lets its fade-in and first reveal pass.
    void LoadSea(int frames = 5) {
        ASSERT_TRUE(host.LoadScene(NavigationSceneLayout::SCENE_NAME));
        host.Step(frames);
        window = host.FindObject<MapWindow>();
        ASSERT_NE(window, nullptr);
    }

    ShipData& Ship() { return *session->getPlayerShip(); }
    GameMap& Map() { return *static_cast<GameMap*>(session->currentMap.get()); }
    engine::Vector2 ShipAt() { return window->ShipPosition(); }

    // Puts the ship at a map point, as if it had sailed there.
    void PlaceShip(engine::Vector2 at) {
        dynamic_cast<engine::RectTransform*>(window->shipImage->GetTransform())->SetAnchoredPosition(at);
        Ship().mapPosition = at;
    }

    // The window pixel of a map point, with the camera as it stands.
    engine::Vector2 WindowPointOfMap(engine::Vector2 mapPoint) {
        const engine::Vector3 world = window->mapDisplay->TransformPoint({mapPoint.x, mapPoint.y, 0.f});
        return engine::EventSystem::UiToWindow({world.x, world.y});
    }

    // Moves the mouse there (one frame) and clicks (press one frame, release the next).
    void ClickWindowPoint(engine::Vector2 at) {
        engine::ScriptedInput::MoveMouse(at.x, at.y);
        host.Step(1);
        engine::ScriptedInput::PressMouseButton(engine::MouseButton::Left);
        host.Step(1);
        engine::ScriptedInput::ReleaseMouseButton(engine::MouseButton::Left);
        host.Step(1);
    }
    void ClickMap(engine::Vector2 mapPoint) { ClickWindowPoint(WindowPointOfMap(mapPoint)); }

    engine::HeadlessHost host;
    std::unique_ptr<ResourceLoader> catalogue;
    std::unique_ptr<GameSession> session;
    MapWindow* window = nullptr;
    int islandLoads = 0;
    int encounterLoads = 0;
};

}  // namespace velmora::testing
