#pragma once
// Draws an island as a chain of building pictures, left to right in the order of its building
// records, joined by bridges: every drawn building gets its tap icon and its walking paths, and a
// building built during the visit rises into place at the chain's right end. Answers which
// building lies under an x and which one has a given key.
#include <cstdint>
#include <string>
#include <vector>

#include "buildings/IslandRenderer.h"
#include "core/SpriteOrderingGenerator.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Routine.h"

namespace engine {
class Canvas;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace velmora {

class IslandMapStruct;
class IslandTileStruct;
class MultipathConnector;

class IslandChainRenderer : public engine::Component, public IslandRenderer {
public:
    // The pictures of one building key, one per biome variant.
    struct IslandDisplay {
        std::string buildingType;  // compared without regard to case
        std::vector<engine::Prefab> buildingDisplay;
    };

    static constexpr float TILE_FLY_IN_TIME = 0.75f;
    static constexpr float TILE_REVEAL_TIME = 1.0f;
    // A building built during the visit starts this far below its place.
    static constexpr float FLY_IN_DEPTH = 200.0f;
    static constexpr float BRIDGE_Y = -11.0f;
    // A bridge laid during the visit is built over this long.
    static constexpr float BRIDGE_BUILD_TIME = 1.75f;
    // The mansion stands this far right of the chain's edge.
    static constexpr float MANSION_GAP = 60.0f;
    // Neighbouring pictures overlap by this much.
    static constexpr float PICTURE_OVERLAP = 2.0f;
    static constexpr int32_t ORDER_GAP = 2;

    // Draws the whole chain of the island. Called once, by the scene's root.
    void Init(IslandMapStruct* island);
    // A bridge and then the record's building at the chain's right end.
    void AddTile(IslandTileStruct* record, bool justBuilt);
    void AddTileToChain(IslandTileStruct* record, bool justBuilt);
    void AddBridge(bool justBuilt, int32_t biome);
    // The picture of the key (ignoring case) in the biome's variant, the last variant past the
    // end; invalid when the key has no pictures.
    engine::Prefab GetTileBuilding(const std::string& buildingKey, int32_t biome) const;
    // The first drawn building whose record has exactly this key; nullptr when none.
    engine::GameObject* getTileWithType(const std::string& buildingKey) const;
    // The first drawn building, in list order, whose x lies strictly within range of x; -1 when none.
    int32_t GetBuildingAt(float x, float range) const;
    // The one-colour reveal of a new building.
    engine::Routine BuildBuilding(engine::SpriteRenderer* sprite, float initialWait, float duration,
                                  engine::MaterialPtr initialMaterial, engine::MaterialPtr finalMaterial);

    std::vector<engine::GameObject*> islandList() const override;
    // The drawn building of a record id, nullptr when there is none.
    engine::GameObject* DrawnBuilding(int32_t index) const;
    // The sprite a drawn building is measured and coloured by: its own, or its first child's.
    static engine::SpriteRenderer* BuildingSprite(engine::GameObject* building);

    engine::Canvas* mainCanvas = nullptr;
    SpriteOrderingGenerator islandOrderGenerator{ORDER_GAP};
    engine::MaterialPtr buildingMaterial;
    engine::MaterialPtr normalMaterial;
    std::vector<IslandDisplay> possibleIslandSprites;
    std::vector<engine::Prefab> bridgeVariations;
    std::vector<engine::Handle<engine::GameObject>> drawnBuildings;
    MultipathConnector* waypointConnector = nullptr;
    IslandMapStruct* activeIsland = nullptr;
    float firstCalculatedCameraPos = 0.0f;
    float lastX = 0.0f;
    float rightBorder = 0.0f;
    // Drawn in place of a building whose key has no pictures, so record ids and list places
    // stay the same.
    engine::Prefab missingBuilding;
    std::vector<engine::Handle<engine::GameObject>> bridges;

private:
    void Sparkle(engine::SpriteRenderer* sprite, float& countdown);
};

}  // namespace velmora
