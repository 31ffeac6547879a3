/*
 * Turns building keys and regions into prefab templates and hands them to the island renderer.
 * Fill is the entry point: it collects the building templates, the bridges and the fallback
 * building, then adds the materials. A template stores only a build function, so objects come into
 * being when it is instantiated, not when it is registered. Building and bridge templates are
 * registered once, on first use, and later calls return copies of the same lists. Ordinary
 * buildings are centred on x = 0, while the mansion starts at x = 0 and grows to the right, so the
 * shared helpers take explicit left and right edges.
 */
#include "island/layout/IslandBuildingLayout.h"

#include "buildings/BuildingInteractionIcon.h"
#include "buildings/layout/BuildingIconLayout.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "island/Bridge.h"
#include "island/MansionDisplay.h"
#include "island/WaypointPath.h"
#include "island/WaypointPathHolder.h"
#include "island/layout/BuildingActionsLayout.h"
#include "island/layout/BuildingDisplayLayout.h"
#include "island/layout/MansionDisplayLayout.h"
#include "ui/animation/BasicAnimation.h"
#include "world/IslandTileStruct.h"

namespace velmora {

namespace {

using Tile = IslandTileStruct;

// Serves both as the name of the path's object and as its key in possiblePaths, so the two stay
// equal.
constexpr const char* VISIT_LEFT = "visitLeft";
// The mansion's body for the three parts a new mansion has, and the gap the chain leaves before it.
constexpr float MANSION_BODY = 124.0f;

std::string GroundSprite(int region) { return "island/ground_" + std::to_string(region); }

engine::SpriteRenderer* Picture(engine::GameObject* object, const std::string& sprite, const char* layer, int order) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get(sprite));
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
    return renderer;
}

// Waypoints are added in the order of the list, which therefore sets the direction of the walk:
// the callers here list them from left to right.
WaypointPath* PathOn(engine::GameObject* parent, const char* name, const std::vector<engine::Vector3>& points) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* path = object->AddComponent<WaypointPath>();
    for (const engine::Vector3& point : points) path->AddWaypoint(point);
    return path;
}

// The ground piece under a building, as wide as the building from `left` to `right`.
void Ground(engine::GameObject* building, int region, float left, float right) {
    engine::GameObject* ground = engine::GameObject::Create("Ground", building);
    // The piece is centred between the edges, so its picture has to be GROUND_WIDTH wide and
    // centred on its own origin to fit. For a building from -40 to 40 this gives x = 0 and a scale
    // of 80 / 160 = 0.5. Only the width is stretched; the height stays as drawn.
    ground->GetTransform()->SetLocalPosition({(left + right) * 0.5f, 0.0f, 0.0f});
    ground->GetTransform()->SetLocalScale({(right - left) / IslandBuildingLayout::GROUND_WIDTH, 1.0f, 1.0f});
    Picture(ground, GroundSprite(region), IslandBuildingLayout::GROUND_LAYER, 0);
}

// The walks along the building's front: across it, and to its middle for crews at work there.
void Paths(engine::GameObject* building, float left, float middle, float right) {
    // Both walks start 2 units inside the left edge. With WALK_Y at 18, the full walk dips to 16
    // at the middle and comes back to 18, while the visiting walk stays level at 18 and stops at
    // the middle.
    const float y = IslandBuildingLayout::WALK_Y;
    auto* holder = building->AddComponent<WaypointPathHolder>();
    holder->path = engine::Handle<WaypointPath>(
        PathOn(building, "Path", {{left + 2.0f, y, 0.0f}, {middle, y - 2.0f, 0.0f}, {right - 2.0f, y, 0.0f}}));
    holder->possiblePaths.push_back(
        {VISIT_LEFT, engine::Handle<WaypointPath>(PathOn(building, VISIT_LEFT, {{left + 2.0f, y, 0.0f}, {middle, y, 0.0f}}))});
}

// The tap icon above the building; the whole building answers a tap, not only the sign.
void Icon(engine::GameObject* building, float left, float right, float top) {
    BuildingInteractionIcon* icon = BuildingIconLayout::AddIcon(building, 0);
    engine::Transform* t = icon->GetTransform();
    const float scale = IslandBuildingLayout::ICON_SCALE;
    const float iconY = top + IslandBuildingLayout::ICON_GAP;
    t->SetLocalPosition({(left + right) * 0.5f, iconY, 0.0f});
    t->SetLocalScale({scale, scale, 1.0f});
    if (auto* renderer = icon->GetComponent<engine::SpriteRenderer>()) {
        renderer->SetSortingLayerName(IslandBuildingLayout::ICON_LAYER);
        const float signHeight = renderer->GetSprite() ? renderer->GetSprite()->WorldSize().y * scale : 0.0f;
        // Size and offset are divided by the scale because the collider sits on the scaled icon.
        // Take a building 80 wide and 60 high with a sign 40 high before scaling: iconY is 66, the
        // scaled sign is 20 high and the area 86 high. The size becomes 160 by 172 and the offset
        // -46, which reaches from the building's foot at 0 up to 86, the top of the sign.
        if (auto* area = icon->GetComponent<engine::BoxCollider2D>()) {
            const float height = iconY + signHeight;
            area->SetSize({(right - left) / scale, height / scale});
            area->SetOffset({0.0f, (height * 0.5f - iconY) / scale});
        }
    }
}

// Builds any building except the mansion. The size of its sprite decides the ground, the walks,
// the icon and the tap area, so the sprite must exist, and new art with another size moves all of
// them.
engine::GameObject* BuildStructure(engine::Transform* parent, const std::string& sprite, int region,
                                   const std::string& key) {
    engine::GameObject* building = engine::GameObject::Create("Building", parent);
    engine::SpriteRenderer* picture = Picture(building, sprite, IslandBuildingLayout::BUILDING_LAYER, 0);
    // World size depends on the registry's pixels per unit. The island scene sets that to 1, so
    // these numbers are art pixels there, like the constants in the header.
    const engine::Vector2 size = picture->GetSprite()->WorldSize();
    const float half = size.x * 0.5f;
    Ground(building, region, -half, half);
    Paths(building, -half, 0.0f, half);
    Icon(building, -half, half, size.y);
    BuildingDisplayLayout::Dress(key, building);
    // The point handed over matches the right end of the front walk: the same height, and 2 units
    // inside the edge.
    BuildingActionsLayout::Dress(building, key, {IslandBuildingLayout::WALK_Y, half - 2.0f});
    return building;
}

// The mansion brings its own display, so no sprite size is read and MANSION_BODY stands in for it.
// The ground and the walks also cover the gap on the left, but the middle of the walk is the
// middle of the body, at 62, and not that of the wider ground. The icon and its tap area span only
// the body, from 0 to 124, with 96 as the top.
engine::GameObject* BuildMansion(engine::Transform* parent, int region) {
    MansionDisplay* display = MansionDisplayLayout::Build(parent, {0.0f, 0.0f, 0.0f});
    engine::GameObject* mansion = display->GetGameObject();
    const float left = -IslandChainRenderer::MANSION_GAP;
    Ground(mansion, region, left, MANSION_BODY);
    Paths(mansion, left, MANSION_BODY * 0.5f, MANSION_BODY);
    Icon(mansion, 0.0f, MANSION_BODY, 96.0f);
    return mansion;
}

engine::Prefab BuildingTemplate(const std::string& key, int region) {
    const std::string name = "island/building/" + key + "/" + std::to_string(region);
    const std::string sprite = IslandBuildingLayout::PictureOf(key);
    const bool mansion = key == Tile::MANSION_IDENTIFICATOR;
    // The captures are copies because the function runs long after this call has returned. The
    // mansion branch leaves the sprite and the key unused.
    return engine::Prefab::Register(name, [sprite, region, mansion, key](engine::Transform* parent) {
        // The scope stays open until the building is complete, so its parts do not wake half
        // assembled.
        engine::BuildScope scope;
        return mansion ? BuildMansion(parent, region) : BuildStructure(parent, sprite, region, key);
    });
}

engine::Prefab BridgeTemplate(int region) {
    return engine::Prefab::Register("island/bridge/" + std::to_string(region), [region](engine::Transform* parent) {
        engine::BuildScope scope;
        engine::GameObject* bridge = engine::GameObject::Create("Bridge", parent);
        const std::string own = "island/bridge_" + std::to_string(region);
        auto* picture = Picture(bridge, own, IslandBuildingLayout::GROUND_LAYER, 0);
        auto* laying = bridge->AddComponent<Bridge>();
        laying->sr = picture;
        auto* animation = bridge->AddComponent<BasicAnimation>();
        // Three building frames and then the bridge's own picture make four parts, which is why
        // the build time is divided by 4. Changing the number of frames means changing that
        // divisor too. Ending on the own picture, without returning to the start, leaves the
        // finished bridge showing.
        for (int frame = 0; frame < 3; ++frame)
            animation->animationParts.push_back(engine::SpriteRegistry::Get("island/bridge_build_" + std::to_string(frame)));
        animation->animationParts.push_back(engine::SpriteRegistry::Get(own));
        animation->animTime = IslandChainRenderer::BRIDGE_BUILD_TIME / 4.0f;
        animation->loop = false;
        animation->returnOnFinish = false;
        animation->disableComponentOnFinish = true;
        // The animation starts switched off, so a bridge shows its finished picture until the
        // animation is enabled through buildAnimation.
        animation->SetEnabled(false);
        laying->buildAnimation = animation;
        return bridge;
    });
}

}  // namespace

// Both the renderer's templates and the build menu's pictures are made from this list, in this
// order. A key added here gets a template for every region, and needs a picture of the same name
// in ART_FOLDER.
const std::vector<std::string>& IslandBuildingLayout::BuildingKeys() {
    static const std::vector<std::string> keys = {
        Tile::MARKET_IDENTIFICATOR, Tile::GUILD_IDENTIFICATOR, Tile::POSTOFFICE_IDENTIFICATOR,
        Tile::LUMBERMILL_IDENTIFICATOR, Tile::LUMBERJACK_IDENTIFICATOR, Tile::FOREST_IDENTIFICATOR,
        Tile::STONE_MINE_IDENTIFICATOR, Tile::GEM_MINE_IDENTIFICATOR, Tile::IRON_MINE_IDENTIFICATOR,
        Tile::APPLE_GROVE_IDENTIFIER, Tile::APPLE_GATHERER_IDENTIFICATOR, Tile::OVEN_IDENTIFICATOR,
        Tile::FORGE_IDENTIFICATOR, Tile::TRADEPOST_IDENTIFICATOR, Tile::STORAGE_IDENTIFICATOR,
        Tile::GIANT_IDENTIFICATOR, Tile::HOUSE_IDENTIFICATOR, Tile::FUEL_DEPOT_IDENTIFICATOR,
        Tile::SHIP_SHOP_IDENTIFICATOR, Tile::SHIP_WORKSHOP_IDENTIFICATOR, Tile::LAKE_FISH_IDENTIFICATOR,
        Tile::HUGE_FISH_IDENTIFICATOR, Tile::STONE_QUARRY_IDENTIFICATOR, Tile::IRON_QUARRY_IDENTIFICATOR,
        Tile::GEM_QUARRY_IDENTIFICATOR, Tile::TOOL_WORKSHOP_IDENTIFICATOR, Tile::ALCHEMIST_IDENTIFICATOR,
        Tile::TAVERN_IDENTIFICATOR, Tile::INN_IDENTIFICATOR, Tile::SAND_PIT_IDENTIFICATOR,
        Tile::SAND_MINE_IDENTIFICATOR, Tile::WHEAT_FIELD_IDENTIFICATOR, Tile::WHEAT_FARM_IDENTIFICATOR,
        Tile::WINDMILL_IDENTIFICATOR, Tile::BANK_IDENTIFICATOR, Tile::LIGHTHOUSE_IDENTIFICATOR,
        Tile::CARROT_IDENTIFICATOR, Tile::GIANT_HAND_IDENTIFICATOR, Tile::SPECIAL_WORKSHOP_IDENTIFICATOR,
        Tile::TRADE_HUB_STATUE_IDENTIFICATOR, Tile::CARAVAN_OFFICE_IDENTIFICATOR, Tile::SPICE_FIELD_IDENTIFICATOR,
        Tile::SPICE_GATHERER_IDENTIFICATOR, Tile::TEA_FIELD_IDENTIFICATOR, Tile::TEA_GATHERER_IDENTIFICATOR,
        Tile::MANSION_IDENTIFICATOR, Tile::WISEMEN_IDENTIFICATOR, Tile::ORA_WORKSHOP_IDENTIFICATOR,
        Tile::GRIETTE_STATUE_EXPLORER_IDENTIFICATOR, Tile::GRIETTE_STATUE_MERCHANT_IDENTIFICATOR,
        Tile::GRIETTE_STATUE_BUILDER_IDENTIFICATOR, Tile::GRIETTE_STATUE_MUSICIAN_IDENTIFICATOR,
        Tile::SHIPWRECK_IDENTIFICATOR, Tile::WATER_TOWER_IDENTIFICATOR, Tile::BOTANICAL_GARDEN_IDENTIFICATOR,
    };
    return keys;
}

std::string IslandBuildingLayout::PictureOf(const std::string& buildingKey) { return ART_FOLDER + buildingKey; }

std::vector<IslandChainRenderer::IslandDisplay> IslandBuildingLayout::Displays() {
    static const std::vector<IslandChainRenderer::IslandDisplay> displays = [] {
        std::vector<IslandChainRenderer::IslandDisplay> list;
        for (const std::string& key : BuildingKeys()) {
            IslandChainRenderer::IslandDisplay display;
            display.buildingType = key;
            // The position in buildingDisplay is the region number, so entry 2 holds the template
            // with ground_2. The regions have to be added in rising order without gaps.
            for (int region = 0; region < REGIONS; ++region) display.buildingDisplay.push_back(BuildingTemplate(key, region));
            list.push_back(std::move(display));
        }
        return list;
    }();
    return displays;
}

std::vector<engine::Prefab> IslandBuildingLayout::Bridges() {
    static const std::vector<engine::Prefab> bridges = [] {
        std::vector<engine::Prefab> list;
        for (int region = 0; region < REGIONS; ++region) list.push_back(BridgeTemplate(region));
        return list;
    }();
    return bridges;
}

engine::Prefab IslandBuildingLayout::MissingBuilding() {
    static const engine::Prefab prefab = engine::Prefab::Register("island/building/unknown", [](engine::Transform* parent) {
        engine::BuildScope scope;
        // The fallback uses the ground of region 0 whatever the island's region is, and names its
        // sprite in full because no building key leads to it.
        return BuildStructure(parent, "island/buildings/unknown_building", 0, "");
    });
    return prefab;
}

// Unlike the templates, this list is made anew on every call, and its sprites are fetched right
// away.
std::vector<BuildTileMenu::BuildingSpriteStruct> IslandBuildingLayout::BuildMenuPictures() {
    std::vector<BuildTileMenu::BuildingSpriteStruct> pictures;
    for (const std::string& key : BuildingKeys()) pictures.push_back({key, engine::SpriteRegistry::Get(PictureOf(key))});
    return pictures;
}

void IslandBuildingLayout::Fill(IslandChainRenderer& renderer) {
    renderer.possibleIslandSprites = Displays();
    renderer.bridgeVariations = Bridges();
    renderer.missingBuilding = MissingBuilding();
    // Each call makes a new material, so setting a value on one renderer's material does not
    // change another renderer's.
    renderer.buildingMaterial = std::make_shared<engine::Material>("BuildingReveal");
    renderer.buildingMaterial->SetFloat(engine::Material::kOneColorStrength, 1.0f);
    renderer.normalMaterial = nullptr;
}

}  // namespace velmora
