/*
 * Stages one fixed sea scene for a screenshot. Build makes the generated session active, lays out
 * the navigation window and adds a component that works from Update. The storm's place is chosen
 * once by OpenWater and is not stored: the ship is put at that point plus kShipStart, and Update
 * subtracts the same offset to find it again. Both sides must therefore use the same constant, and
 * the ship must stay where it was put until the sail-in frame.
 */
#include "seamap/SeaEventsShowcase.h"

#include <algorithm>
#include <memory>
#include <numbers>
#include <vector>

#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "engine/platform/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "seamap/MapWindow.h"
#include "seamap/NavigationSceneControls.h"
#include "seamap/events/EventFactory.h"
#include "seamap/layout/NavigationSceneLayout.h"
#include "seamap/layout/SeaEventsLayout.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/MapGenerator.h"
#include "world/RevealMap.h"
#include "world/goals/MultipleConditions.h"

namespace velmora {

namespace {

using engine::Vector2;
using Type = MapRandomEvent::RandomEventType;

constexpr int32_t kMapSize = 12;
// In map units around the storm's place. The ship starts about 155 units from it (150 across, 40
// down) and events are sought at most 250 away, so all of them lie within the cleared circle.
constexpr int32_t kSeenRadius = 330;
// The ship waits beside the storm's place and sails in once the events have faded in.
constexpr Vector2 kShipStart{-150.f, -40.f};
// Counted in updates during which the window is active, not from the moment the scene is built.
constexpr int kSailInFrame = 330;

// Open water in the middle half of the map: the point farthest from every island, on a coarse grid.
Vector2 OpenWater(const GameMap& map) {
    const float w = static_cast<float>(map.GetMapW());
    const float h = static_cast<float>(map.GetMapH());
    Vector2 best{w / 2.f, h / 2.f};
    float bestClearance = 0.f;
    // Samples the grid from one quarter up to, but not including, three quarters of each side: a
    // width of 1200 gives x = 300, 320 and so on to 880.
    for (float y = h / 4.f; y < 3.f * h / 4.f; y += 20.f) {
        for (float x = w / 4.f; x < 3.f * w / 4.f; x += 20.f) {
            float clearance = 1e9f;
            // Clearance is the distance to the nearest island, measured to a point 32 right of and
            // 32 below its mapPos.
            for (const auto& island : map.islands)
                if (island) clearance = std::min(clearance, Vector2::Distance(island->mapPos + Vector2{32.f, -32.f}, {x, y}));
            // The strict comparison keeps the first of equally clear points. Without islands each
            // point scores 1e9, so the first grid point wins, not the map's centre.
            if (clearance > bestClearance) {
                bestClearance = clearance;
                best = {x, y};
            }
        }
    }
    return best;
}

// Built on the first call and kept for the life of the program, so building the scene again gets
// the same session with whatever has changed in it since.
GameSession& Session() {
    static std::unique_ptr<GameSession> session = [] {
        // Seeding has to come before init and map generation, or their random draws would differ
        // from run to run.
        engine::Random::Seed(2025);
        auto s = std::make_unique<GameSession>();
        s->init(true, GameSession::SessionSettings{});
        GameMap::MapSettings settings;
        settings.wincondition = std::make_shared<MultipleConditions>(5);
        s->AssignMap(MapGenerator::Generate(kMapSize, kMapSize, settings));
        s->gameStarted = true;
        auto* map = static_cast<GameMap*>(s->currentMap.get());
        ShipData* ship = s->getPlayerShip();
        if (map && ship) {
            if (map->capitalIsland) map->capitalIsland->visited = true;
            const Vector2 at = OpenWater(*map);
            ship->mapPosition = at + kShipStart;
            map->revealMap = std::make_unique<RevealMap>(map->GetMapW(), map->GetMapH());
            // Tests each whole point of a 661 x 661 square and reveals those inside the circle:
            // (233, 233) is in, as 108578 <= 108900, while (234, 234) gives 109512 and is out.
            for (int32_t x = -kSeenRadius; x <= kSeenRadius; ++x)
                for (int32_t y = -kSeenRadius; y <= kSeenRadius; ++y)
                    if (x * x + y * y <= kSeenRadius * kSeenRadius)
                        map->revealMap->Reveal(static_cast<int32_t>(at.x) + x, static_cast<int32_t>(at.y) + y);
            ship->docked = false;
            ship->currentFuel = ship->maxFuel * 0.6f;
            // Slot 0 is assigned next, so it has to exist even on a ship that came without addon
            // slots.
            if (ship->addonSlots.empty()) ship->addonSlots.resize(1);
            ship->addonSlots[0] = {ShipData::SHIP_ADDON::LIGHTNING_CATCHER, 0.8f};
        }
        return s;
    }();
    return *session;
}

// Places the events once the window stands, then sails the ship into the storm.
class ShowcaseWeather : public engine::Component {
public:
    MapWindow* window = nullptr;

protected:
    void Update() override {
        // Until the window, its factory and its active state are all there, the frame count stands
        // still, so frame 1 is the first usable one.
        if (!window || !window->eventFactory || !window->GetGameObject()->IsActiveInHierarchy()) return;
        ++frame_;
        EventFactory& factory = *window->eventFactory;
        const Vector2 storm = window->ShipPosition() - kShipStart;
        if (frame_ == 1) {
            // The picture stays as staged: the factory neither adds nor lets go.
            window->SetMapMode(MapWindow::MapMode::Locked);
            Put(factory, SeaEventsLayout::STORM, Type::Storm, storm);
            // Clear of the storm, the ship and the button under the storm.
            std::vector<Vector2> taken{storm, storm + kShipStart, storm + Vector2{0.f, -110.f}};
            // ClearSpot adds each spot it finds to taken, so the order matters: the scrap keeps
            // away from the crate, and the wind from both. With no islands near, all three find
            // room at their first angle on the 210 ring.
            Put(factory, SeaEventsLayout::CrateTemplate("res_spices").c_str(), Type::ResourceCrate, ClearSpot(storm, 150.f, taken));
            Put(factory, SeaEventsLayout::SCRAP, Type::ResourceCrate, ClearSpot(storm, 60.f, taken));
            Put(factory, SeaEventsLayout::WIND_GALE, Type::Wind, ClearSpot(storm, 300.f, taken));
        }
        // Equality makes this a single move; the picture jumps straight to the storm's middle
        // without following a route.
        if (frame_ == kSailInFrame) {
            auto* rect = dynamic_cast<engine::RectTransform*>(window->shipImage->GetTransform());
            rect->SetAnchoredPosition(storm);
        }
    }

private:
    // The first point on a ring around the storm, from a starting angle, with open water around
    // it and clear of the events already placed.
    Vector2 ClearSpot(Vector2 centre, float fromDegrees, std::vector<Vector2>& taken) const {
        const GameMap* map = window->Map();
        // Tries 36 angles on the 210 ring, then on the wider one, then on the narrower, 108
        // candidates at most.
        for (float radius : {210.f, 250.f, 170.f}) {
            for (float step = 0.f; step < 360.f; step += 10.f) {
                const float a = (fromDegrees + step) * std::numbers::pi_v<float> / 180.f;
                // Angle 0 points up and angles grow clockwise, as in EventFactory::SpawnAround:
                // 150 degrees at radius 210 is 105 right and about 182 down.
                const Vector2 at = centre + Vector2{radius * std::sin(a), radius * std::cos(a)};
                bool clear = true;
                for (const Vector2 other : taken) clear = clear && Vector2::Distance(at, other) > 120.f;
                if (map)
                    for (const auto& island : map->islands)
                        clear = clear && (!island || Vector2::Distance(island->mapPos + Vector2{32.f, -32.f}, at) > 100.f);
                if (!clear) continue;
                taken.push_back(at);
                return at;
            }
        }
        // With no clear candidate the event lands on the storm itself, and taken is left
        // unchanged.
        return centre;
    }

    // An event with the middle of its picture at a map point.
    void Put(EventFactory& factory, const char* prefab, Type type, Vector2 centre) {
        // Spawned at the origin first, because the offset below needs the size of the finished
        // picture.
        MapRandomEvent* mapEvent = factory.SpawnAt(*window, engine::Prefab::Find(prefab), type, {});
        auto* rect = mapEvent ? dynamic_cast<engine::RectTransform*>(mapEvent->GetTransform()) : nullptr;
        if (!rect) return;
        // Event positions name the upper-left corner: a 64 x 48 picture centred on (500, 300) is
        // anchored at (468, 324).
        rect->SetAnchoredPosition(centre + Vector2{-rect->SizeDelta().x / 2.f, rect->SizeDelta().y / 2.f});
    }

    int frame_ = 0;
};

void Build() {
    static std::unique_ptr<ResourceLoader> catalogue;
    // A loader that is already active is reused; otherwise the new one is held in a static, so it
    // outlives this call.
    if (!ResourceLoader::activeLoader)
        catalogue = std::make_unique<ResourceLoader>(ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath()));
    ActiveSession::Set(&Session());
    NavigationSceneControls* controls = NavigationSceneLayout::Build();
    auto* weather = engine::GameObject::Create("Weather")->AddComponent<ShowcaseWeather>();
    // With no controls the window stays null and the component's Update does nothing.
    weather->window = controls ? controls->mapWindow : nullptr;
}

}  // namespace

void SeaEventsShowcase::Register() { engine::SceneManager::RegisterScene(kSceneName, [] { Build(); }); }

}  // namespace velmora
