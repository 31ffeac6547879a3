// A frame of the sea scene on the largest map (16 x 16) while the ship sails across it and
// clears fog: the scene's logic with the null device, and the whole frame rendered at
// 1920 x 1080 by our software rasteriser. The second argument switches the fog off, so the
// difference is the fog's share.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "engine/platform/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/testing/HeadlessHost.h"
#include "frontend/GameScenes.h"
#include "seamap/FogOfWar.h"
#include "seamap/MapWindow.h"
#include "seamap/layout/NavigationSceneLayout.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/MapGenerator.h"

namespace {

using velmora::GameMap;
using velmora::GameSession;

std::unique_ptr<GameSession> SailingGame() {
    engine::Random::Seed(16);
    auto session = std::make_unique<GameSession>();
    session->init(true, GameSession::SessionSettings{});
    session->AssignMap(velmora::MapGenerator::Generate(16, 16, GameMap::MapSettings{}));
    velmora::ShipData* ship = session->getPlayerShip();
    // A tank that lasts the whole run.
    ship->maxFuel = 1e9f;
    ship->currentFuel = ship->maxFuel;
    ship->shipSpeed = 120.f;
    return session;
}

// Arguments: 0 null device (the scene's logic), 1 our rasteriser at 1920 x 1080; fog on (1) or
// off (0).
void BM_SeaSceneFrame16x16(benchmark::State& state) {
    const bool rasterise = state.range(0) == 1;
    const bool fog = state.range(1) == 1;
    const engine::SizeI size{1920, 1080};
    std::unique_ptr<engine::RenderDevice> device;
    if (rasterise) {
        device = std::make_unique<engine::SoftwareRenderDevice>(size);
    } else {
        device = std::make_unique<engine::NullRenderDevice>(size);
    }
    engine::Graphics::SetDevice(device.get());
    {
        velmora::ResourceLoader catalogue(velmora::ResourceLoader::ReadCatalogueFile(velmora::ResourceLoader::DefaultCataloguePath()));
        velmora::GameScenes::InstallServices();
        velmora::NavigationSceneLayout::Register();
        std::unique_ptr<GameSession> session = SailingGame();
        velmora::ActiveSession::Set(session.get());
        engine::HeadlessHost host;
        host.App().AddStageCallback(engine::FrameStage::Render, [&] { engine::RenderSystem::Draw(*device); });
        host.App().AddStageCallback(engine::FrameStage::Present, [&] { device->EndFrame(); });
        host.LoadScene(velmora::NavigationSceneLayout::SCENE_NAME);
        host.Step(70);
        auto* window = host.FindObject<velmora::MapWindow>();
        if (!window) {
            state.SkipWithError("no sea-map window");
            return;
        }
        if (!fog) window->fogOfWar->SetEnabled(false);
        auto* map = static_cast<GameMap*>(session->currentMap.get());
        const float w = static_cast<float>(map->GetMapW());
        const float h = static_cast<float>(map->GetMapH());
        int leg = 0;
        for (auto _ : state) {
            // Back and forth across the map in rows, so every reveal step meets fresh fog.
            if (!window->sailing.isMovingTo) {
                const float y = 150.f + static_cast<float>(leg % 10) * (h - 300.f) / 9.f;
                window->MoveTowardsWithRouteDrawn({leg % 2 == 0 ? w - 150.f : 150.f, y});
                ++leg;
            }
            // The week's summary would stop the clock; the bench stays within a week.
            if (session->timer.day >= 3) session->timer.day = 1;
            host.Step(1);
        }
        host.Quit();
        velmora::ActiveSession::Set(nullptr);
    }
    engine::Graphics::SetDevice(nullptr);
}
BENCHMARK(BM_SeaSceneFrame16x16)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
