#pragma once
// Joins the path holders of the island's chain, in order: the docked ship's exit paths first,
// then every drawn building from left to right. A walk from one object to another is the
// concatenation of the paths of every holder in between, reversed when walking left.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "island/Waypoint.h"
#include "island/WaypointPathHolder.h"

namespace engine {
class GameObject;
}

namespace velmora {

class MultipathConnector : public engine::Component {
public:
    // The points of a walk from `from` to `to` (both objects carrying a holder of the chain),
    // using each holder's path named `pathName`. With isReturnPath the walk comes back the same
    // way to where it started. None when either object has no holder in the chain.
    std::optional<WaypointList> GetPathTo(const engine::GameObject* from, const engine::GameObject* to,
                                          bool isReturnPath, const std::string& pathName = "") const;

    std::vector<engine::Handle<WaypointPathHolder>> connectedPaths;

private:
    // The index of the last holder on the object; -1 when none.
    int IndexOf(const engine::GameObject* object) const;
};

}  // namespace velmora
