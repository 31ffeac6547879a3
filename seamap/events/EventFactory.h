#pragma once
// Keeps a handful of sea events alive around the player's ship. The map window asks it once a
// frame while it is in navigation mode; every 1.5 s it tops the events up to at most four,
// scattered in sectors around the ship between 132 and 264 map units away, and lets those that
// drifted out of reach (the ship sailed on) fade away. Events live only as long as the scene.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "seamap/events/MapRandomEvent.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace velmora {

class MapWindow;

class EventFactory : public engine::Component {
public:
    static constexpr int32_t SPAWNED_OBJECT_TRESHOLD = 3;
    static constexpr float SPAWN_CHECK_TIME = 1.5f;
    static constexpr float ALLOWED_EVENT_DISTANCE = 396.0f;
    // A check fills up to this many attempts.
    static constexpr int32_t SPAWN_TARGET = 4;
    static constexpr float MIN_SPAWN_DISTANCE = 132.0f;
    static constexpr float MAX_SPAWN_DISTANCE = 264.0f;
    // Nothing spawns this close to the map's edge.
    static constexpr float BORDER = 48.0f;

    // ship: the rectangle of the ship's picture, in the map's space as the events are.
    void EvaluateSpawnNecessity(MapWindow& window, engine::RectTransform* ship);
    void SpawnAround(MapWindow& window, engine::Vector2 position, int32_t amount);
    // One event of a template from the pool, activated and on the live list, its picture's
    // upper-left corner at a map position; nullptr when the template makes no event.
    MapRandomEvent* SpawnAt(MapWindow& window, const engine::Prefab& prefab, MapRandomEvent::RandomEventType type,
                            engine::Vector2 at);
    // The removal callback of every event: off the live list, back to the pool.
    void RemoveRequest(MapRandomEvent* mapEvent);
    void RequestRemoval() {}

    // The live events, in spawn order.
    std::vector<engine::Handle<engine::GameObject>> spawnedObjectsRemaining;
    engine::Prefab stormEventPrefab;
    std::vector<engine::Prefab> windEventPrefabs;
    std::vector<engine::Prefab> resourceEventPrefabs;
    std::vector<engine::Prefab> scrapEventPrefabs;
    // The first check runs on the first frame.
    float lastSpawnCheckTime = SPAWN_CHECK_TIME;
};

}  // namespace velmora
