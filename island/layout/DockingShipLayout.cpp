/*
 * Turns a table of ship types into registered prefabs, each of which assembles a complete docking
 * ship when instantiated. Ships() builds the list once, pairing each prefab with its type and the
 * shared water line, and the stored lambda later calls BuildShip with that row's picture.
 * BuildShip creates the parts as children of the ship and then hands them to the Docking and
 * DockedShip components that use them. Most positions are shares of the sprite's world size, so
 * one builder fits hulls of different sizes.
 */
#include "island/layout/DockingShipLayout.h"

#include <string>

#include "engine/assets/SpriteRegistry.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "island/DockedShip.h"
#include "island/Docking.h"
#include "island/ExtraDockingAnim.h"
#include "island/ParticleDropper.h"
#include "island/Waypoint.h"
#include "island/WaypointPath.h"
#include "island/WaypointPathHolder.h"
#include "island/layout/IslandBuildingLayout.h"

namespace velmora {

namespace {

using Ship = ShipData::SHIP_TYPE;

// One row of the ship table. The type also supplies the number in the prefab's name, so each type
// should have a single row.
struct ShipLook {
    Ship type;
    const char* sprite;
};

// The row order is the order of the list from Ships(). A type without a row gets no docking
// prefab, while SpriteOf still answers with the sloop.
constexpr ShipLook kShips[] = {
    {Ship::VERY_SMOL, "ships/ship_very_small"}, {Ship::SMOL, "ships/ship_small"},
    {Ship::MEDIUM, "ships/ship_medium"},        {Ship::LARGE, "ships/ship_large"},
    {Ship::YUGE, "ships/ship_huge"},            {Ship::STARTER, "ships/ship_sloop"},
    {Ship::TINY, "ships/ship_tiny"},            {Ship::YELLOWZONE, "ships/ship_yellowzone"},
    {Ship::REDZONE, "ships/ship_redzone"},      {Ship::LIGHTBLUEZONE, "ships/ship_bluezone"},
    {Ship::TURTLE, "ships/ship_turtle"},
};

// A hull's deck stands about this share of the picture's height above the water line.
constexpr float DECK_SHARE = 0.3f;

// Offsets below are local to the ship, whose origin is taken to lie on the water line. The turtle
// flag adds the eye and its animation and changes nothing else.
engine::GameObject* BuildShip(engine::Transform* parent, const char* spriteName, bool turtle) {
    engine::BuildScope scope;
    engine::GameObject* ship = engine::GameObject::Create("DockingShip", parent);
    auto* picture = ship->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get(spriteName));
    picture->SetSortingOrder(DockingShipLayout::SHIP_ORDER);
    const engine::Vector2 size = picture->GetSprite()->WorldSize();
    // A picture 100 units high gives a deck at 30, so the deck waypoints below lie at 52 and the
    // gangway at 32.
    const float deck = size.y * DECK_SHARE;
    // The shore is where the walking surface meets the water line's height difference.
    const float shore = -DockingShipLayout::WATER_LINE + IslandBuildingLayout::WALK_Y;
    // For a hull 160 wide this is 60 - 12 = 48. The same 12 units go to Docking as
    // extraAdjustment, so change both through the constant.
    const float shoreX = 0.375f * size.x - DockingShipLayout::DETACH_ADJUSTMENT;

    auto* docking = ship->AddComponent<Docking>();
    docking->flightTime = DockingShipLayout::FLIGHT_TIME;
    docking->extraAdjustment = DockingShipLayout::DETACH_ADJUSTMENT;

    engine::GameObject* exit = engine::GameObject::Create("ExitPath", ship);
    auto* path = exit->AddComponent<WaypointPath>();
    // Waypoints are added in walking order, from the deck to the gangway and then the beach. At
    // width 160 their x values are -16, 48 and 54.
    path->AddWaypoint({-0.1f * size.x, deck + 22.0f, 0.0f});
    path->AddWaypoint({0.3f * size.x, deck + 22.0f, 0.0f});
    // The beach height is 30 + WALK_Y in ship space, which comes out at WALK_Y in the scene once
    // the ship rests at -30.
    Waypoint* beach = path->AddWaypoint({shoreX + 6.0f, shore, 0.0f});
    // Sand kicked up behind each figure stepping off the gangway onto the beach.
    engine::ParticleEmitter::Settings sand;
    sand.lifetimeMin = 0.3f;
    sand.lifetimeMax = 0.6f;
    sand.gravity = {0.0f, -12.0f};
    // Start and end share one colour and differ in alpha alone, so the grains fade out without
    // changing hue.
    sand.startColor = engine::Color(0.86f, 0.76f, 0.55f, 0.9f);
    sand.endColor = engine::Color(0.86f, 0.76f, 0.55f, 0.0f);
    sand.startSize = 2.5f;
    sand.endSize = 1.0f;
    // The emitter sits on the beach waypoint's own object and so stays at that point. Its order is
    // -8, in front of the gangway at -9 and the hull at -10.
    auto* sandKick = beach->GetGameObject()->AddComponent<engine::ParticleEmitter>(sand);
    sandKick->SetSortingOrder(DockingShipLayout::SHIP_ORDER + 2);
    auto* dropper = beach->GetGameObject()->AddComponent<ParticleDropper>();
    dropper->activeWaypoint = engine::Handle<Waypoint>(beach);
    dropper->particleSystem = sandKick;
    // DockedShip reaches the route through this holder rather than holding the path itself.
    auto* holder = exit->AddComponent<WaypointPathHolder>();
    holder->path = engine::Handle<WaypointPath>(path);
    ship->AddComponent<DockedShip>()->exitPath = holder;

    engine::GameObject* gangway = engine::GameObject::Create("Gangway", ship);
    gangway->GetTransform()->SetLocalPosition({0.3f * size.x, deck + 2.0f, 0.0f});
    gangway->GetTransform()->SetLocalRotation(-8.0f);
    gangway->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get("island/ship_gangway"))
        ->SetSortingOrder(DockingShipLayout::SHIP_ORDER + 1);
    // The gangway starts hidden. Docking keeps a handle to it as trap, so it can still be reached
    // while inactive.
    gangway->SetActive(false);
    docking->trap = engine::Handle<engine::GameObject>(gangway);

    engine::GameObject* sprayObject = engine::GameObject::Create("Spray", ship);
    // Placed near the picture's left edge, at x -72 for a hull 160 wide, and sorted one step
    // behind the hull.
    sprayObject->GetTransform()->SetLocalPosition({-0.45f * size.x, 6.0f, 0.0f});
    engine::ParticleEmitter::Settings settings;
    settings.lifetimeMin = 0.4f;
    settings.lifetimeMax = 0.9f;
    settings.speedMin = 20.0f;
    settings.speedMax = 45.0f;
    settings.direction = 170.0f;
    settings.spread = 40.0f;
    settings.gravity = {0.0f, -30.0f};
    settings.startSize = 5.0f;
    settings.endSize = 2.0f;
    auto* spray = sprayObject->AddComponent<engine::ParticleEmitter>(settings);
    spray->SetSprite(engine::SpriteRegistry::Get("island/spray"));
    spray->SetSortingOrder(DockingShipLayout::SHIP_ORDER - 1);
    docking->ps = spray;

    // The eye object and its animation component both start switched off. Other ships leave
    // extraDockingAnimation at its default, so code using that field must allow for ships without
    // one.
    if (turtle) {
        engine::GameObject* eye = engine::GameObject::Create("Eye", ship);
        eye->GetTransform()->SetLocalPosition({0.42f * size.x, 0.25f * size.y, 0.0f});
        eye->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get("island/turtle_eye"))
            ->SetSortingOrder(DockingShipLayout::SHIP_ORDER + 1);
        eye->SetActive(false);
        auto* idle = ship->AddComponent<ExtraDockingAnim>();
        idle->eye = engine::Handle<engine::GameObject>(eye);
        idle->SetEnabled(false);
        docking->extraDockingAnimation = idle;
    }
    return ship;
}

}  // namespace

// A linear search in which the first matching row wins. Unlisted types fall back to the sloop, so
// the result is never null.
const char* DockingShipLayout::SpriteOf(ShipData::SHIP_TYPE type) {
    for (const ShipLook& look : kShips)
        if (look.type == type) return look.sprite;
    return "ships/ship_sloop";
}

// The list is built and its prefabs registered on the first call. Later calls return a copy of the
// same list, so a caller may change its own.
std::vector<LocalMapScene::DockingShipSelector> DockingShipLayout::Ships() {
    static const std::vector<LocalMapScene::DockingShipSelector> ships = [] {
        std::vector<LocalMapScene::DockingShipSelector> list;
        for (const ShipLook& look : kShips) {
            const char* sprite = look.sprite;
            const bool turtle = look.type == Ship::TURTLE;
            const std::string name = "island/docking/" + std::to_string(static_cast<int32_t>(look.type));
            // The lambda outlives this loop, so it captures by value. The sprite pointer stays
            // valid because it points to a string literal.
            engine::Prefab prefab = engine::Prefab::Register(
                name, [sprite, turtle](engine::Transform* parent) { return BuildShip(parent, sprite, turtle); });
            list.push_back({prefab, look.type, WATER_LINE});
        }
        return list;
    }();
    return ships;
}

}  // namespace velmora
