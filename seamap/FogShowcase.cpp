/*
 * Builds a demo scene of a fogged sea map and sets a ship moving across it. Register hands Build
 * to the scene manager, and Build creates the camera, canvas, sea, islands, ship and fog, then
 * ties them together with a ShowcaseVoyage component. ShowcaseMap supplies one shared map whose
 * reveal record is already filled in: Build takes the map's size from it and gives it to the fog,
 * and ShowcaseVoyage loads its record in Start. After that Update only moves the ship, which
 * carries the revealer that the fog lists.
 */
#include "seamap/FogShowcase.h"

#include <memory>

#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "seamap/FogOfWar.h"
#include "seamap/Revealer.h"
#include "seamap/layout/FogOfWarLayout.h"
#include "world/GameMap.h"

namespace velmora {

namespace {

constexpr int32_t kCellsWide = 5;
constexpr int32_t kCellsHigh = 3;
// Serves both as the radius of the discs recorded along the route and as the live revealer's
// sight, so the old track and the newly cleared water have the same width.
constexpr int32_t kShipSight = 110;
// Map units a second; enough that the clearing edge ahead of the ship shows its fade.
constexpr float kShipSpeed = 90.0f;

// The route already sailed, from the home island to where the ship is now.
constexpr engine::Vector2 kRoute[] = {{120.f, 140.f}, {220.f, 200.f}, {320.f, 250.f}, {420.f, 270.f}, {500.f, 330.f}};
constexpr engine::Vector2 kShipStart{520.f, 340.f};
constexpr engine::Vector2 kIslands[] = {{110.f, 120.f}, {330.f, 300.f}, {620.f, 420.f},
                                        {780.f, 160.f}, {900.f, 480.f}, {200.f, 470.f}};

// A map whose record shows the discs seen along the route.
GameMap& ShowcaseMap() {
    // Built on the first call and kept for the rest of the run, so Build and ShowcaseVoyage::Start
    // work on the same map and the same record.
    static std::unique_ptr<GameMap> map = [] {
        auto m = std::make_unique<GameMap>(kCellsWide, kCellsHigh, GameMap::MapSettings{});
        m->revealMap = std::make_unique<RevealMap>(m->GetMapW(), m->GetMapH());
        for (const engine::Vector2& at : kRoute) {
            // Tests the square around the point and keeps what lies within the radius. For the
            // first point, (120, 140), x runs from 10 to 230 and y from 30 to 250. A route point
            // closer than 110 to the left or lower edge would give negative coordinates.
            for (int32_t x = -kShipSight; x <= kShipSight; ++x)
                for (int32_t y = -kShipSight; y <= kShipSight; ++y)
                    if (x * x + y * y <= kShipSight * kShipSight)
                        m->revealMap->Reveal(static_cast<int32_t>(at.x) + x, static_cast<int32_t>(at.y) + y);
        }
        return m;
    }();
    return *map;
}

// Takes the record into the fog as the sea-map window does when it opens, then sails east.
class ShowcaseVoyage : public engine::Component {
public:
    // Both pointers are assigned only after AddComponent has returned, so Start and Update check
    // them for null.
    FogOfWar* fog = nullptr;
    engine::RectTransform* ship = nullptr;

protected:
    void Start() override {
        if (fog) fog->LoadRevealMap(ShowcaseMap().revealMap);
    }
    void Update() override {
        if (!ship) return;
        const engine::Vector2 at = ship->AnchoredPosition();
        // Scaling by the frame time keeps the speed independent of the frame rate: a 0.1 second
        // frame moves the ship 9 map units, and y stays as it was.
        ship->SetAnchoredPosition({at.x + kShipSpeed * engine::Time::DeltaTime(), at.y});
    }
};

// Both anchors sit at the parent's origin, so the position is measured from that corner and the
// size delta is the full size.
engine::RectTransform* Place(const char* name, engine::RectTransform* parent, engine::Vector2 at, engine::Vector2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent->GetGameObject());
    rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

void Build() {
    engine::BuildScope build;
    GameMap& map = ShowcaseMap();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::FromBytes(0x1b, 0x2a, 0x3a));

    engine::Canvas* canvas = engine::Canvas::CreateRoot("Canvas");
    engine::RectTransform* content = engine::RectTransform::Create("Map", canvas->GetGameObject());
    // One unit of content is one map unit, which lets route, island and ship coordinates be used
    // unchanged. The enlargement is left to the scale below, where a sight of 110 covers 192.5
    // canvas units.
    content->SetSizeDelta({static_cast<float>(map.GetMapW()), static_cast<float>(map.GetMapH())});
    content->SetLocalScale({1.75f, 1.75f, 1.f});

    engine::RectTransform* sea = engine::RectTransform::Create("Sea", content->GetGameObject());
    sea->StretchToParent();
    sea->GetGameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(0x2f, 0x86, 0xb5));
    for (const engine::Vector2& at : kIslands) {
        // The same sprite is placed twice at one point. The tinted copy is 30 wider and 24 taller,
        // so it shows as a rim around the island.
        engine::RectTransform* shallows = Place("Shallows", content, at, {120.f, 80.f});
        auto* water = shallows->GetGameObject()->AddComponent<engine::Image>();
        water->SetSprite(engine::SpriteRegistry::Get("buildings/island_ground"));
        water->SetColor(engine::Color::FromBytes(0x6c, 0xc3, 0xd5));
        Place("Island", content, at, {90.f, 56.f})
            ->GetGameObject()
            ->AddComponent<engine::Image>()
            ->SetSprite(engine::SpriteRegistry::Get("buildings/island_ground"));
    }
    engine::RectTransform* ship = Place("Ship", content, kShipStart, {64.f, 44.f});
    auto* shipImage = ship->GetGameObject()->AddComponent<engine::Image>();
    shipImage->SetSprite(engine::SpriteRegistry::Get("ships/ship_sloop"));
    shipImage->SetPreserveAspect(true);
    auto* revealer = ship->GetGameObject()->AddComponent<Revealer>();
    revealer->sight = kShipSight;

    FogOfWar* fog = FogOfWarLayout::Build(content, &map);
    fog->_revealers.push_back(revealer);
    auto* voyage = canvas->GetGameObject()->AddComponent<ShowcaseVoyage>();
    voyage->fog = fog;
    voyage->ship = ship;
}

}  // namespace

void FogShowcase::Register() { engine::SceneManager::RegisterScene(kSceneName, Build); }

}  // namespace velmora
