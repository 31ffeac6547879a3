#include "seamap/layout/FogOfWarLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Graphics.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "world/GameMap.h"

namespace velmora {

namespace {

constexpr int32_t kCell = GameMap::TILE_W;
// The pattern repeats every two cells both ways.
constexpr int32_t kPeriod = 2 * kCell;

// A fixed lattice value in 0..1 for a wrapped lattice point of one octave.
float LatticeValue(int32_t x, int32_t y, int32_t octave) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
                 static_cast<uint32_t>(octave + 1) * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Value noise over the period with `cells` lattice cells across it, wrapping at the edges.
float PeriodicNoise(int32_t px, int32_t py, int32_t cells, int32_t octave) {
    const float fx = static_cast<float>(px) * static_cast<float>(cells) / static_cast<float>(kPeriod);
    const float fy = static_cast<float>(py) * static_cast<float>(cells) / static_cast<float>(kPeriod);
    const int32_t x0 = static_cast<int32_t>(std::floor(fx));
    const int32_t y0 = static_cast<int32_t>(std::floor(fy));
    const float tx = Smooth(fx - static_cast<float>(x0));
    const float ty = Smooth(fy - static_cast<float>(y0));
    const auto at = [&](int32_t x, int32_t y) { return LatticeValue(((x % cells) + cells) % cells, ((y % cells) + cells) % cells, octave); };
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Shadowed bank (deep sea mixed toward cream), open mist (open sea toward cream) and the lit
// tops of the clouds (foam toward cream).
constexpr Rgb kShadow{109.0f, 148.0f, 169.0f};
constexpr Rgb kMist{172.0f, 201.0f, 207.0f};
constexpr Rgb kLight{240.0f, 245.0f, 234.0f};

// The fog colour at a point of the repeating pattern (y growing upward, as the map's).
Rgb FogColour(int32_t px, int32_t py) {
    // The puffs are pushed around by a slow field so the banks curl instead of sitting on the
    // noise lattice's squares; the push repeats with the pattern, so tiles still join.
    const float wx = 40.0f * (PeriodicNoise(px, py, 3, 4) - 0.5f);
    const float wy = 40.0f * (PeriodicNoise(px, py, 3, 5) - 0.5f);
    const int32_t qx = px + static_cast<int32_t>(std::floor(wx));
    const int32_t qy = py + static_cast<int32_t>(std::floor(wy));
    // Broad banks, then smaller puffs riding on them.
    const float n = 0.5f * PeriodicNoise(qx, qy, 4, 0) + 0.3f * PeriodicNoise(qx, qy, 9, 1) +
                    0.2f * PeriodicNoise(qx, qy, 18, 2);
    const float t = std::clamp((n - 0.3f) / 0.42f, 0.0f, 1.0f);
    if (t < 0.5f) return Mix(kShadow, kMist, Smooth(t * 2.0f));
    return Mix(kMist, kLight, Smooth(t * 2.0f - 1.0f));
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

}  // namespace

engine::Prefab FogOfWarLayout::TilePrefab() {
    return engine::Prefab::Register("FogTile", [](engine::Transform* parent) -> engine::GameObject* {
        engine::RectTransform* rect = engine::RectTransform::Create("FogTile", parent);
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetSizeDelta({static_cast<float>(kCell), static_cast<float>(kCell)});
        auto* image = rect->GetGameObject()->AddComponent<engine::RawImage>();
        // The fog is looked through, never clicked.
        image->SetRaycastTarget(false);
        return rect->GetGameObject();
    });
}

std::vector<FogOfWar::TextureRow> FogOfWarLayout::MakeArt() {
    std::vector<FogOfWar::TextureRow> rows(2);
    std::vector<uint8_t> rgba(static_cast<size_t>(kCell) * static_cast<size_t>(kCell) * 4u);
    for (int32_t a = 0; a < 2; ++a) {
        for (int32_t b = 0; b < 2; ++b) {
            // Texture rows are stored top first; the fog tile (a, b) shows map y upward.
            for (int32_t ty = 0; ty < kCell; ++ty) {
                for (int32_t tx = 0; tx < kCell; ++tx) {
                    const Rgb c = FogColour(kCell * a + tx, kCell * b + kCell - 1 - ty);
                    uint8_t* p = &rgba[(static_cast<size_t>(ty) * static_cast<size_t>(kCell) + static_cast<size_t>(tx)) * 4u];
                    p[0] = Byte(c.r);
                    p[1] = Byte(c.g);
                    p[2] = Byte(c.b);
                    p[3] = 255;
                }
            }
            engine::TexturePtr texture =
                engine::Graphics::Device().CreateTexture(kCell, kCell, rgba, engine::TextureFilter::Point);
            if (texture) texture->SetDebugName("fog art");
            rows[static_cast<size_t>(a)].textures.push_back(std::move(texture));
        }
    }
    return rows;
}

FogOfWar* FogOfWarLayout::Build(engine::RectTransform* mapContent, GameMap* map) {
    engine::BuildScope build;
    engine::RectTransform* container = engine::RectTransform::Create("FogOfWar", mapContent ? mapContent->GetGameObject() : nullptr);
    container->StretchToParent();
    container->SetAsLastSibling();
    auto* fog = container->GetGameObject()->AddComponent<FogOfWar>();
    fog->map = map;
    fog->fogTileTexturePrefab = TilePrefab();
    fog->fogTileContainer = container;
    fog->originalTextures = MakeArt();
    return fog;
}

}  // namespace velmora
