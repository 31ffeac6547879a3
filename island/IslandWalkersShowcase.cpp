/*
 * Builds a small walking scene: a ship, four huts in a row, the paths that join them, and figures
 * sent along those paths. Build creates the objects and registers each path with the connector,
 * ship first and then the huts from left to right. It also fills in WalkersStarter, whose Start
 * places the standing figures and prepares the timed launches. Update then runs each launch once
 * its time has come. The starter's pointers must all be set before its Start runs, since it checks
 * none of them.
 */
#include "island/IslandWalkersShowcase.h"

#include <functional>
#include <vector>

#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "island/CrewRenderer.h"
#include "island/MultipathConnector.h"
#include "island/PixelUnits.h"
#include "island/WaypointPath.h"
#include "island/WaypointPathHolder.h"
#include "island/layout/FigureLayout.h"

namespace velmora {

namespace {

constexpr const char* kSceneName = "island_walkers";
// Both the ship's exit and the huts' stretches end at this height, so figures pass from one to the
// next without a step up or down.
constexpr float kGround = -62.0f;  // the walking line in front of the buildings
constexpr float kBuildingBase = -40.0f;
constexpr float kBuildingXs[] = {-130.0f, 20.0f, 170.0f, 320.0f};
constexpr float kShipX = -275.0f;

// The one string serves as both the object's name and the key of its picture.
engine::GameObject* Picture(const char* sprite, engine::GameObject::ParentRef parent, engine::Vector3 at, int order,
                            engine::Color color = engine::Color::White()) {
    engine::GameObject* object = engine::GameObject::Create(sprite, parent);
    // The position is set after parenting, and callers pass scene coordinates: a hut's pictures
    // get the hut's own x, not an offset of zero.
    object->GetTransform()->SetPosition(at);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get(sprite));
    renderer->SetSortingOrder(order);
    renderer->SetColor(color);
    return object;
}

// Points must come in walking order. The guides are drawn at -5, above the huts at -20 and their
// roofs at -19.
WaypointPathHolder* AddPaths(engine::GameObject* owner, const std::vector<engine::Vector3>& points,
                             const engine::Color& guideColor) {
    auto* path = owner->AddComponent<WaypointPath>();
    path->rayColor = guideColor;
    for (const engine::Vector3& point : points) path->AddWaypoint(point);
    path->ShowGuides(true, -5);
    auto* holder = owner->AddComponent<WaypointPathHolder>();
    holder->path = path;
    return holder;
}

// Sends the figures off one after another, so they are spread along the paths.
class WalkersStarter : public engine::Component {
public:
    CrewRenderer* crew = nullptr;
    MultipathConnector* connector = nullptr;
    engine::GameObject* ship = nullptr;
    // In the order of kBuildingXs; the launches pick buildings by index, up to 3, so at least four
    // are needed.
    std::vector<engine::GameObject*> buildings;

protected:
    void Start() override {
        const auto walk = [this](engine::GameObject* from, engine::GameObject* to, bool back) {
            return connector->GetPathTo(from, to, back, "");
        };
        // A missing or empty path, or one whose first point is null, gives the origin, so a figure
        // is still created when no way was found.
        const auto firstPoint = [](const std::optional<WaypointList>& path) {
            return path && !path->empty() && (*path)[0] ? (*path)[0]->Position() : engine::Vector3();
        };
        // Standing figures: a customer at the second building, a pack animal by the third.
        crew->CreateCustomer(std::nullopt, {95.0f, kGround + 4.0f, 0.0f}, nullptr);
        crew->CreatePackAnimal({236.0f, kGround + 8.0f, 0.0f});

        // Each launch looks up its path when it runs, not now. The lambdas outlive Start, so they
        // copy walk and firstPoint; capturing those locals by reference would leave them dangling.
        launches = {
            {0.0f, [=, this] {
                 auto path = walk(ship, buildings[3], true);
                 // Starting at the path's own first point keeps the figure from having to cross
                 // the scene to reach it.
                 crew->CreateHuman(path, firstPoint(path), ResourceContainer::StoredItem("res_wood", 5), nullptr);
             }},
            {0.0f, [=, this] {
                 auto path = walk(buildings[3], ship, false);
                 crew->CreateCustomer(path, firstPoint(path), nullptr);
             }},
            {0.7f, [=, this] {
                 auto path = walk(ship, buildings[1], false);
                 crew->CreateCaptain(firstPoint(path), path, [](engine::GameObject* captain) {
                     captain->GetComponent<WaypointFollower>()->Stop();
                 });
             }},
            {1.1f, [=, this] {
                 auto path = walk(buildings[2], ship, false);
                 crew->CreateHuman(path, firstPoint(path), ResourceContainer::StoredItem("res_fish", 3), nullptr);
             }},
            {1.5f, [=, this] {
                 auto path = walk(ship, buildings[3], false);
                 // With no item, this one walks empty-handed, beside the two carrying goods.
                 crew->CreateHuman(path, firstPoint(path), std::nullopt, nullptr);
             }},
        };
    }

    // Clearing start makes a launch run only once. Launches at 0 go off in the first update, and
    // one long frame can release several in list order: reaching 1.2 seconds covers both 0.7 and
    // 1.1.
    void Update() override {
        elapsed += engine::Time::DeltaTime();
        for (Launch& launch : launches) {
            if (launch.start && elapsed >= launch.at) {
                launch.start();
                launch.start = nullptr;
            }
        }
    }

private:
    struct Launch {
        float at;
        std::function<void()> start;
    };
    std::vector<Launch> launches;
    float elapsed = 0.0f;
};

void Build() {
    engine::GameObject* root = engine::GameObject::Create("Walkers");
    root->AddComponent<PixelUnits>()->Apply();

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(200.0f);
    camera->SetBackgroundColor(engine::Color::FromBytes(0x2f, 0x86, 0xb5));
    cameraObject->GetTransform()->SetPosition({40.0f, 0.0f, 0.0f});

    // At -30 the ground lies behind the ship and huts at -20.
    engine::GameObject* ground = Picture("buildings/island_ground", root, {90.0f, kBuildingBase, 0.0f}, -30);
    ground->GetTransform()->SetLocalScale({0.4f, 0.4f, 1.0f});

    auto* connector = root->AddComponent<MultipathConnector>();
    auto* starter = root->AddComponent<WalkersStarter>();
    starter->connector = connector;

    // The ship's exit path leads from the deck down the gangway onto the sand.
    engine::GameObject* ship = Picture("ships/ship_sloop", root, {kShipX, -70.0f, 0.0f}, -20);
    const engine::Color white = engine::Color::White();
    // With kShipX at -275 the points run through x -255, -225 and -195. The last lies on the
    // walking line, 13 units left of where the first hut's stretch begins at -182.
    connector->connectedPaths.emplace_back(AddPaths(
        ship, {{kShipX + 20.0f, -38.0f, 0.0f}, {kShipX + 50.0f, -50.0f, 0.0f}, {kShipX + 80.0f, kGround, 0.0f}},
        white));
    starter->ship = ship;

    const engine::Color roofs[] = {engine::Color::FromBytes(0xc9, 0x47, 0x2b), engine::Color::FromBytes(0x7c, 0xc6, 0xe6),
                                   engine::Color::FromBytes(0xe3, 0xc1, 0x4b), engine::Color::FromBytes(0x3f, 0x9a, 0x4a)};
    const engine::Color guide = engine::Color::FromBytes(0xe3, 0xc1, 0x4b);
    // The roof colours are read with the same index, so a fifth x needs a fifth colour or the read
    // runs past the array.
    for (size_t i = 0; i < std::size(kBuildingXs); ++i) {
        const float x = kBuildingXs[i];
        engine::GameObject* building = engine::GameObject::Create("Building", root);
        building->GetTransform()->SetPosition({x, kBuildingBase, 0.0f});
        Picture("buildings/showcase_hut", building, {x, kBuildingBase, 0.0f}, -20);
        Picture("buildings/showcase_roof", building, {x, kBuildingBase, 0.0f}, -19, roofs[i]);
        // Each building's stretch of the walk: along its front, dipping towards its door.
        connector->connectedPaths.emplace_back(AddPaths(
            building, {{x - 52.0f, kGround, 0.0f}, {x, kGround - 6.0f, 0.0f}, {x + 52.0f, kGround, 0.0f}}, guide));
        starter->buildings.push_back(building);
    }

    auto* crew = engine::GameObject::Create("CrewRenderer", root)->AddComponent<CrewRenderer>();
    // The renderer is filled before the starter receives it, because Start creates figures from it
    // right away.
    FigureLayout::Fill(*crew);
    starter->crew = crew;
}

}  // namespace

void IslandWalkersShowcase::Register() { engine::SceneManager::RegisterScene(kSceneName, Build); }

}  // namespace velmora
