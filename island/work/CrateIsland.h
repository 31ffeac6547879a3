#pragma once
// A heap of crates lying about a building's display; each figure that passes its waypoint picks
// one up, the last crate first, until the heap is gone. The crates only show: they carry no goods.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "island/Waypoint.h"

namespace engine {
class GameObject;
}

namespace velmora {

class CrateIsland : public engine::Component {
public:
    // The reach callback of the heap's waypoint.
    void RequestCrate(engine::GameObject* human);

    std::vector<engine::Handle<engine::GameObject>> crates;
    int32_t crateIdx = -1;
    engine::Handle<Waypoint> activeWaypoint;

protected:
    void Start() override;
};

}  // namespace velmora
