#pragma once
// Makes the island's figures from the object pool: crew who walk and carry goods, the captain,
// customers and pack animals. Every figure it makes is drawn in front of the ones made before.
#include <optional>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/SpriteOrderingGenerator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "island/Waypoint.h"
#include "island/WaypointFollower.h"

namespace engine {
class GameObject;
}

namespace velmora {

class CrewRenderer : public engine::Component {
public:
    static constexpr float WALK_SPEED = 80.0f;
    // A carried crate starts this far above the figure's position.
    static constexpr float CRATE_HEIGHT = 3.5f;
    static constexpr int32_t ORDER_GAP = 3;

    // A crew member at the position; with a path it walks it and calls back at the end, with
    // goods it carries them in a crate. nullptr while the pool is off.
    engine::GameObject* CreateHuman(const std::optional<WaypointList>& path, engine::Vector3 position,
                                    const std::optional<ResourceContainer::StoredItem>& goods,
                                    WaypointFollower::OnLastWaypointCallback callback);
    // The captain, the same way, without goods.
    engine::GameObject* CreateCaptain(engine::Vector3 position, const std::optional<WaypointList>& path,
                                      WaypointFollower::OnLastWaypointCallback callback);
    // A customer of a random look; with a path it walks (animated), without one it stands still.
    engine::GameObject* CreateCustomer(const std::optional<WaypointList>& path, engine::Vector3 position,
                                       WaypointFollower::OnLastWaypointCallback callback);
    // A pack animal of a random look, standing at the position.
    engine::GameObject* CreatePackAnimal(engine::Vector3 position);

    engine::Prefab crewTemplate;
    engine::Prefab captainTemplate;
    engine::Prefab crateTemplate;
    std::vector<engine::Prefab> customerTemplates;
    std::vector<engine::Prefab> packAnimalTemplates;
    SpriteOrderingGenerator humanOrderingGenerator{ORDER_GAP};

private:
    // A figure from the pool at the position, drawn at the next order, with what it did before
    // its last return (walk, hold-up, crate) forgotten.
    engine::GameObject* TakeFigure(const engine::Prefab& figureTemplate, engine::Vector3 position);
    static void StartWalk(engine::GameObject* figure, const std::optional<WaypointList>& path,
                          WaypointFollower::OnLastWaypointCallback callback);
    static const engine::Prefab* PickTemplate(const std::vector<engine::Prefab>& templates, const char* kind);
};

}  // namespace velmora
