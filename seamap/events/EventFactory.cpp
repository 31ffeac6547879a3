/*
 * Runs the life of the sea events around the ship. A timed check drops dead handles, tops up
 * through SpawnAround and lets go of events that are too far off. SpawnAt takes an object from the
 * pool, enters it in the live list and gives it a callback to RemoveRequest, which takes it off
 * the list and returns it to the pool. The distance pass takes events off the list itself, and
 * RemoveRequest copes with an object that is no longer there.
 */
#include "seamap/events/EventFactory.h"

#include <cmath>
#include <numbers>
#include <sstream>

#include "core/VelmoraPoolManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "seamap/MapWindow.h"
#include "seamap/events/MapRandomEvent.h"
#include "world/GameMap.h"

namespace velmora {

namespace {

using Type = MapRandomEvent::RandomEventType;

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}

const engine::Prefab* Pick(const std::vector<engine::Prefab>& prefabs) {
    // An empty list yields nullptr, and SpawnAround then skips that attempt.
    if (prefabs.empty()) return nullptr;
    return &prefabs[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(prefabs.size())))];
}

}  // namespace

void EventFactory::EvaluateSpawnNecessity(MapWindow& window, engine::RectTransform* ship) {
    if (lastSpawnCheckTime < SPAWN_CHECK_TIME) {
        lastSpawnCheckTime += engine::Time::DeltaTime();
        return;
    }
    // Events only leave the list through it; a scene torn down around them leaves empty handles.
    std::erase_if(spawnedObjectsRemaining, [](const auto& handle) { return !handle; });
    const engine::Vector2 shipAt = ship ? ship->AnchoredPosition() : engine::Vector2{};
    const int32_t live = static_cast<int32_t>(spawnedObjectsRemaining.size());
    // Three live events are left alone; with two, two more attempts are made, which can bring the
    // count to four.
    if (live < SPAWNED_OBJECT_TRESHOLD) SpawnAround(window, shipAt, SPAWN_TARGET - live);
    // Walks backwards so that an erase does not shift entries still to be visited. Events spawned
    // just above are at most 264 away, inside the limit of 396, so they stay.
    for (size_t i = spawnedObjectsRemaining.size(); i-- > 0;) {
        engine::GameObject* object = spawnedObjectsRemaining[i].Get();
        engine::RectTransform* rect = RectOf(object);
        if (!rect) continue;
        const float distance = engine::Vector2::Distance(rect->AnchoredPosition(), shipAt);
        if (distance <= ALLOWED_EVENT_DISTANCE) continue;
        std::ostringstream line;
        line << "Making spawned object disappear due to distance " << distance;
        engine::Log::Info(line.str());
        if (auto* mapEvent = object->GetComponent<MapRandomEvent>()) mapEvent->Disappear();
        spawnedObjectsRemaining.erase(spawnedObjectsRemaining.begin() + static_cast<std::ptrdiff_t>(i));
    }
    lastSpawnCheckTime = 0.0f;
}

void EventFactory::SpawnAround(MapWindow& window, engine::Vector2 position, int32_t amount) {
    // Also guards the division by amount below.
    if (amount <= 0) return;
    GameMap* map = window.Map();
    const float mapW = map ? static_cast<float>(map->GetMapW()) : 0.0f;
    const float mapH = map ? static_cast<float>(map->GetMapH()) : 0.0f;
    // For four events a sector is 90 degrees, the start lies in -45 to 0 and the jitter within
    // 22.5 either way, so the second event falls between 21.5 and 111.5 degrees. The division is
    // in whole numbers: seven events get 51 degrees each.
    const float sector = static_cast<float>(360 / amount);
    const float start = engine::Random::Range(-sector / 2.0f, 0.0f);
    for (int32_t i = 0; i < amount; ++i) {
        const float jitter = engine::Random::Range(-sector / 4.0f, sector / 4.0f);
        const float theta = start + static_cast<float>(i) * sector - 1.0f + jitter;
        const float r = engine::Random::Range(MIN_SPAWN_DISTANCE, MAX_SPAWN_DISTANCE);
        const float radians = theta * std::numbers::pi_v<float> / 180.0f;
        // Angles run from the map's upward axis toward its right.
        const float x = position.x + r * std::sin(radians);
        const float y = position.y + r * std::cos(radians);
        // A point outside the border is given up, not drawn again, so fewer events than asked may
        // appear. Without a map both sides are 0 and each point fails here.
        if (!(x >= BORDER && x < mapW - BORDER && y >= BORDER && y < mapH - BORDER)) continue;
        const int32_t kind = engine::Random::Range(0, 4);
        const engine::Prefab* prefab = nullptr;
        switch (kind) {
            case 0: prefab = &stormEventPrefab; break;
            case 1: prefab = Pick(resourceEventPrefabs); break;
            case 2: prefab = Pick(scrapEventPrefabs); break;
            default: prefab = Pick(windEventPrefabs); break;
        }
        // Crates and scrap differ only in their template; both count as ResourceCrate.
        const Type type = kind == 0 ? Type::Storm : kind == 3 ? Type::Wind : Type::ResourceCrate;
        if (prefab) SpawnAt(window, *prefab, type, {x, y});
    }
}

MapRandomEvent* EventFactory::SpawnAt(MapWindow& window, const engine::Prefab& prefab, Type type, engine::Vector2 at) {
    engine::GameObject* object = VelmoraPoolManager::Create(prefab, {}, 0.0f);
    auto* mapEvent = object ? object->GetComponent<MapRandomEvent>() : nullptr;
    engine::RectTransform* rect = RectOf(object);
    if (!mapEvent || !rect) {
        engine::Log::Error("EventFactory.SpawnAt - An event template made no map event");
        if (object) VelmoraPoolManager::Return(object);
        return nullptr;
    }
    mapEvent->Activate();
    // The callback holds a handle instead of a bare pointer, so an event that outlives the factory
    // finds it gone and does nothing.
    engine::Handle<EventFactory> self(this);
    mapEvent->Init(&window, type, [self](MapRandomEvent* removed) {
        if (EventFactory* factory = self.Get()) factory->RemoveRequest(removed);
    });
    // The parent is set before scale and position, since both are relative to it.
    rect->SetParent(GetTransform(), false);
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    rect->SetAnchoredPosition(at);
    spawnedObjectsRemaining.emplace_back(object);
    return mapEvent;
}

void EventFactory::RemoveRequest(MapRandomEvent* mapEvent) {
    if (!mapEvent) return;
    engine::GameObject* object = mapEvent->GetGameObject();
    // Matched by object, since the list holds handles to objects and not to events. The entry goes
    // before the object returns to the pool, so a reused object cannot be listed twice.
    std::erase_if(spawnedObjectsRemaining, [object](const auto& handle) { return handle.Get() == object; });
    VelmoraPoolManager::Return(object);
}

}  // namespace velmora
