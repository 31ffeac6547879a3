#pragma once
// A point of a walking path. Walkers head for its object's world position; a point can call
// back when a walker reaches it (a stall's customer spot, a gathering site's work place).
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace velmora {

class Waypoint : public engine::Component {
public:
    // Receives the walker's object.
    using OnReached = std::function<void(engine::GameObject* walker)>;

    engine::Vector3 Position() const;

    OnReached reachWaypointCallback;
};

// A walk: the points in the order they are visited. Points whose building went away read empty
// and are skipped by walkers.
using WaypointList = std::vector<engine::Handle<Waypoint>>;

}  // namespace velmora
