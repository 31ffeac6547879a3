/*
 * Registers two scenes that show the sea map with a prepared game: in one the ship sets sail by
 * itself, in the other the quick navigation list opens. Loading either runs Build, which puts the
 * catalogue and session in place, lays out the scene and adds a ShowcaseVoyage that acts once the
 * window is active. Both scenes share one static session, so what happens in one, such as islands
 * marked visited, is still there in the other.
 */
#include "seamap/SailingShowcase.h"

#include <memory>

#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "engine/platform/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "seamap/MapQuickNavMenu.h"
#include "seamap/MapWindow.h"
#include "seamap/NavigationSceneControls.h"
#include "seamap/layout/NavigationSceneLayout.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/MapGenerator.h"
#include "world/RevealMap.h"
#include "world/goals/MultipleConditions.h"

namespace velmora {

namespace {

constexpr int32_t kMapSize = 12;
constexpr int32_t kSeenRadius = 150;

// The island the ship heads for: the nearest other island to the capital's east.
int32_t Destination(const GameMap& map, engine::Vector2 from) {
    int32_t best = -1;
    float bestDistance = 0.f;
    for (const auto& island : map.islands) {
        // The margin is strict and drops the island the ship lies at along with everything west of
        // it. With the ship at x 1000, an island at 1150 is skipped and one at 1151 is considered.
        if (!island || island->mapPos.x <= from.x + 150.f) continue;
        const float distance = engine::Vector2::Distance(island->mapPos, from);
        // A best of -1 means no candidate yet, so the first one is taken whatever its distance.
        // Equal distances keep the earlier island, and -1 is returned if none qualifies.
        if (best == -1 || distance < bestDistance) {
            best = island->islandId;
            bestDistance = distance;
        }
    }
    return best;
}

GameSession& Session() {
    static std::unique_ptr<GameSession> session = [] {
        // Seeded before anything draws random numbers here, so that map generation starts from the
        // same state on each run.
        engine::Random::Seed(2024);
        auto s = std::make_unique<GameSession>();
        s->init(true, GameSession::SessionSettings{});
        GameMap::MapSettings settings;
        settings.wincondition = std::make_shared<MultipleConditions>(5);
        s->AssignMap(MapGenerator::Generate(kMapSize, kMapSize, settings));
        s->gameStarted = true;
        auto* map = static_cast<GameMap*>(s->currentMap.get());
        ShipData* ship = s->getPlayerShip();
        if (map && ship) {
            // The capital is known, and the water the ship crossed from it to the west.
            if (map->capitalIsland) map->capitalIsland->visited = true;
            map->revealMap = std::make_unique<RevealMap>(map->GetMapW(), map->GetMapH());
            const engine::Vector2 home = ship->mapPosition;
            for (int32_t step = 0; step <= 4; ++step) {
                // Five discs form one continuous lane: each centre lies 65 units from the last,
                // well inside the radius of 150. From a home of (1000, 1000) the last centre is
                // (760, 900).
                const engine::Vector2 at{home.x - 60.f * static_cast<float>(step), home.y - 25.f * static_cast<float>(step)};
                for (int32_t x = -kSeenRadius; x <= kSeenRadius; ++x)
                    for (int32_t y = -kSeenRadius; y <= kSeenRadius; ++y)
                        if (x * x + y * y <= kSeenRadius * kSeenRadius)
                            map->revealMap->Reveal(static_cast<int32_t>(at.x) + x, static_cast<int32_t>(at.y) + y);
            }
            ship->docked = false;
            ship->currentFuel = ship->maxFuel;
        }
        return s;
    }();
    return *session;
}

// Once the scene stands, plots a route to the destination and sets sail; or opens the quick
// navigation list on the known cities.
class ShowcaseVoyage : public engine::Component {
public:
    MapWindow* window = nullptr;
    bool quickNavigation = false;

protected:
    void Update() override {
        if (started_ || !window || !window->GetGameObject()->IsActiveInHierarchy()) return;
        // Set before the work, so a missing map or destination ends the attempt and is not tried
        // again every frame.
        started_ = true;
        if (quickNavigation) {
            window->ShowQuickNavMenu();
            if (window->mapNavMenu) window->mapNavMenu->FilterByCities();
            return;
        }
        GameMap* map = window->Map();
        const int32_t target = map ? Destination(*map, window->ShipPosition()) : -1;
        if (target == -1) return;
        // The route has to be plotted first, because confirming acts on the route already drawn.
        window->DrawRouteTowards(target);
        window->OnConfirmMovement();
    }

private:
    bool started_ = false;
};

void Build(bool quickNavigation) {
    // Static so that a loader made here outlives this call; an already active one is used as it
    // is.
    static std::unique_ptr<ResourceLoader> catalogue;
    if (!ResourceLoader::activeLoader)
        catalogue = std::make_unique<ResourceLoader>(ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath()));
    // Must come before the layout is built, since the scene's controls read the active session
    // when they wake and start.
    ActiveSession::Set(&Session());
    NavigationSceneControls* controls = NavigationSceneLayout::Build();
    auto* voyage = engine::GameObject::Create("Voyage")->AddComponent<ShowcaseVoyage>();
    // If the layout gives no controls the window stays null, and the voyage's Update returns early
    // each frame.
    voyage->window = controls ? controls->mapWindow : nullptr;
    voyage->quickNavigation = quickNavigation;
    if (quickNavigation) {
        // Three cities near the capital are known.
        GameMap* map = ActiveSession::Map();
        ShipData* ship = Session().getPlayerShip();
        int known = 0;
        for (auto& island : map->islands) {
            if (known < 4 && island->islandType == IslandMapStruct::IslandType::City &&
                engine::Vector2::Distance(island->mapPos, ship->mapPosition) < 900.f) {
                island->visited = true;
                ++known;
            }
        }
    }
}

}  // namespace

// Only stores the builders under their names; no session or map is made until one of the scenes is
// loaded.
void SailingShowcase::Register() {
    engine::SceneManager::RegisterScene(kSceneName, [] { Build(false); });
    engine::SceneManager::RegisterScene(kQuickNavScene, [] { Build(true); });
}

}  // namespace velmora
