// A frame of the island scene at its largest: the island with the most records the generator
// makes, docked, with a sailor walking to every building and back and the captain strolling,
// on the null device (the frame's logic) and drawn by the software rasteriser at 1920 x 1080.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "core/GameSession.h"
#include "core/Profile.h"
#include "engine/platform/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "engine/app/FrameStage.h"
#include "engine/testing/HeadlessHost.h"
#include "frontend/GameScenes.h"
#include "island/CrewRenderer.h"
#include "island/DockedShip.h"
#include "island/Docking.h"
#include "island/IslandChainRenderer.h"
#include "island/LocalMapScene.h"
#include "island/MultipathConnector.h"
#include "island/WaypointFollower.h"
#include "island/WaypointPathHolder.h"
#include "island/layout/IslandSceneLayout.h"
#include "ui/UiSession.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/MapGenerator.h"
#include "world/goals/MultipleConditions.h"

namespace {

using velmora::GameSession;

std::unique_ptr<velmora::GameMap> CampaignMap(uint64_t seed) {
    engine::Random::Seed(seed);
    velmora::GameMap::MapSettings settings;
    settings.extraBig = true;
    settings.wincondition = std::make_shared<velmora::MultipleConditions>(4);
    return velmora::MapGenerator::Generate(16, 16, std::move(settings));
}

struct Largest {
    uint64_t seed = 1;
    int32_t islandId = -1;
    size_t records = 0;
};

// Most maps' fullest city has five or six records and one map in twenty has seven; eight (fuel
// depot, trade post, guild, house, ship workshop, lighthouse, inn and ship shop) came up once in
// the first thousand seeds, so those are searched, once per process.
Largest LargestIsland() {
    static const Largest largest = [] {
        Largest best;
        size_t most = 0;
        for (uint64_t seed = 1; seed <= 1000; ++seed) {
            auto map = CampaignMap(seed);
            for (const auto& island : map->islands) {
                if (island->tiles.size() <= most) continue;
                most = island->tiles.size();
                best = {seed, island->islandId, most};
            }
        }
        return best;
    }();
    return largest;
}

// A campaign game on the island with the most records of the maps searched.
std::unique_ptr<GameSession> LargestIslandGame() {
    velmora::IslandSceneLayout::EnsureCatalogue();
    velmora::GameScenes::InstallServices();
    velmora::Profile::getInstance();
    auto session = std::make_unique<GameSession>();
    session->init(true, GameSession::SessionSettings());
    const Largest largest = LargestIsland();
    session->currentMap = CampaignMap(largest.seed);
    session->islandId = largest.islandId;
    session->SetStep(GameSession::TUTORIAL_OVER_COMPLETELY, false);
    session->gameStarted = true;
    session->getPlayerShip()->docked = true;
    return session;
}

// Every building gets a sailor who walks there from the ship and back, for ever.
void SendSailorsEverywhere() {
    velmora::LocalMapScene* scene = velmora::LocalMapScene::instance;
    auto* docked = scene->dockingShip->GetComponent<velmora::DockedShip>();
    for (engine::GameObject* building : scene->islandRenderer->islandList()) {
        std::optional<velmora::WaypointList> path = scene->islandRenderer->waypointConnector->GetPathTo(
            docked->exitPath->GetGameObject(), building, true, "");
        if (!path || path->empty()) continue;
        const velmora::WaypointList walk = *path;
        scene->crewRenderer->CreateHuman(walk, walk.front()->Position(), std::nullopt,
                                         [walk](engine::GameObject* sailor) {
                                             sailor->GetComponent<velmora::WaypointFollower>()->Init(walk, 80.0f, nullptr);
                                         });
    }
}

void Records(benchmark::State& state) {
    state.counters["records"] = static_cast<double>(LargestIsland().records);
    state.counters["buildings"] = static_cast<double>(velmora::LocalMapScene::instance->islandRenderer->islandList().size());
}

void Load(engine::HeadlessHost& host, GameSession& session) {
    velmora::ActiveSession::Set(&session);
    velmora::UiSession::source = [s = &session] { return s; };
    velmora::GameScenes::RegisterAll();
    host.LoadScene(velmora::IslandSceneLayout::SCENE_NAME);
    host.Step(60);
    SendSailorsEverywhere();
    host.Step(30);
}

// The host's end tears the scene down; no quit, since a benchmark runs several times.
void Done() {
    velmora::ActiveSession::Set(nullptr);
    velmora::UiSession::source = nullptr;
}

void BM_IslandFrameLogic(benchmark::State& state) {
    std::unique_ptr<GameSession> session = LargestIslandGame();
    engine::HeadlessHost host;
    Load(host, *session);
    for (auto _ : state) host.Step(1);
    Records(state);
    Done();
}
BENCHMARK(BM_IslandFrameLogic)->Unit(benchmark::kMillisecond);

// Argument: rasterising threads (0: the machine's cores, at most 8).
void BM_IslandFrameSoftware1080p(benchmark::State& state) {
    std::unique_ptr<GameSession> session = LargestIslandGame();
    engine::SoftwareRenderDevice device({1920, 1080}, static_cast<int>(state.range(0)));
    engine::Graphics::SetDevice(&device);
    {
        engine::HeadlessHost host;
        host.App().AddStageCallback(engine::FrameStage::Render, [&] { engine::RenderSystem::Draw(device); });
        host.App().AddStageCallback(engine::FrameStage::Present, [&] { device.EndFrame(); });
        Load(host, *session);
        for (auto _ : state) host.Step(1);
        Records(state);
        Done();
    }
    engine::Graphics::SetDevice(nullptr);
}
BENCHMARK(BM_IslandFrameSoftware1080p)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
