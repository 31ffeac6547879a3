#pragma once
// The crate pile beside the bazaar stall: carriers passing its waypoint put their crates down
// here, rows filling left to right and stacking upwards, and the goods in them are booked into
// the stall's container. Buyers take crates off the top again.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/ResourceContainer.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "island/Waypoint.h"

namespace engine {
class GameObject;
}

namespace velmora {

class CrateStorage : public engine::Component {
public:
    // The reach callback of the pile's waypoint.
    void PutCrate(engine::GameObject* visitingObject);
    // The newest crate, off the pile; nullptr when the pile is empty. It stays where it is
    // drawn until the caller moves it.
    engine::GameObject* TakeCrate();

    int32_t cratesPerRow = 4;
    std::vector<engine::Handle<engine::GameObject>> crates;
    engine::Handle<Waypoint> activeWaypoint;
    engine::Vector3 baseCratePos;
    ResourceContainer* relevantContainer = nullptr;
    // Which figures may put their crates here; everyone carrying something when not set. The
    // stall takes only its own carriers' crates, so goods carried past by other crews stay theirs.
    std::function<bool(engine::GameObject*)> accepts;

protected:
    void Start() override;
};

}  // namespace velmora
