// The sea-map fog on a 16 x 16 map (256 tiles of 198 x 198 pixels). One reveal step: the circle
// around the ship, the record's flags under it and the fade and upload of the tiles it reaches;
// the ship sails on between steps so every step uncovers fresh fog. And the painting of a saved
// record, which runs each time the sea-map window opens.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "seamap/FogOfWar.h"
#include "seamap/Revealer.h"
#include "seamap/layout/FogOfWarLayout.h"
#include "world/GameMap.h"

namespace {

void BM_FogRevealStep16x16(benchmark::State& state) {
    // Frames longer than the update interval: every frame is a reveal step.
    engine::HeadlessHost host(0.15f);
    velmora::GameMap map(16, 16, velmora::GameMap::MapSettings{});
    engine::Canvas* canvas = engine::Canvas::CreateRoot("Canvas");
    engine::RectTransform* content = engine::RectTransform::Create("Map", canvas->GetGameObject());
    content->SetSizeDelta({static_cast<float>(map.GetMapW()), static_cast<float>(map.GetMapH())});
    velmora::FogOfWar* fog = velmora::FogOfWarLayout::Build(content, &map);
    fog->LoadRevealMap(map.revealMap);
    engine::RectTransform* ship = engine::RectTransform::Create("Ship", content->GetGameObject());
    ship->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    auto* revealer = ship->GetGameObject()->AddComponent<velmora::Revealer>();
    revealer->sight = static_cast<int32_t>(state.range(0));
    fog->_revealers.push_back(revealer);
    host.Step(1);  // the first frame touches every tile once

    const float width = static_cast<float>(map.GetMapW());
    float x = 150.f;
    float y = 150.f;
    for (auto _ : state) {
        // Sailing in rows across the map, 20 units a step.
        x += 20.f;
        if (x > width - 150.f) {
            x = 150.f;
            y += 300.f;
            if (y > width - 150.f) y = 150.f;
        }
        ship->SetAnchoredPosition({x, y});
        host.Step(1);
    }
    benchmark::DoNotOptimize(fog->IsRevealed(static_cast<int32_t>(x), static_cast<int32_t>(y)));
}
BENCHMARK(BM_FogRevealStep16x16)->Arg(100)->Arg(150)->Unit(benchmark::kMicrosecond);

void BM_FogLoadRecord16x16(benchmark::State& state) {
    engine::HeadlessHost host;
    velmora::GameMap map(16, 16, velmora::GameMap::MapSettings{});
    engine::Canvas* canvas = engine::Canvas::CreateRoot("Canvas");
    engine::RectTransform* content = engine::RectTransform::Create("Map", canvas->GetGameObject());
    velmora::FogOfWar* fog = velmora::FogOfWarLayout::Build(content, &map);
    // A game well under way: the left half of the sea seen.
    auto record = std::make_unique<velmora::RevealMap>(map.GetMapW(), map.GetMapH());
    for (int32_t x = 0; x < map.GetMapW() / 2; ++x)
        for (int32_t y = 0; y < map.GetMapH(); ++y) record->Reveal(x, y);
    for (auto _ : state) {
        fog->LoadRevealMap(record);
        host.Step(1);  // the painted tiles are uploaded
    }
    benchmark::DoNotOptimize(fog->FogAlpha(10, 10));
}
BENCHMARK(BM_FogLoadRecord16x16)->Unit(benchmark::kMillisecond);

}  // namespace
