#pragma once
// A small walking test bed: a crew template, the point at the ship where crew step ashore and
// the scene's drawing-order counter, reached through activeScene while it is loaded.
#include "core/SpriteOrderingGenerator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace velmora {

class ResourceLoader;

class MapScene : public engine::Component {
public:
    static constexpr int32_t ORDER_GAP = 3;

    // Empty when no such scene is loaded.
    static inline engine::Handle<MapScene> activeScene;

    engine::Handle<engine::GameObject> baseShipWaypoint;
    engine::Prefab humanTemplate;
    SpriteOrderingGenerator humanOrderingGenerator{ORDER_GAP};
    const ResourceLoader* resourceLoader = nullptr;
    engine::Canvas* canvas = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace velmora
