#pragma once
// On the docking ship: the walking paths from the deck ashore, where every walk on the island
// starts once the ship has docked.
#include "engine/scene/Component.h"

namespace velmora {

class WaypointPathHolder;

class DockedShip : public engine::Component {
public:
    WaypointPathHolder* exitPath = nullptr;
};

}  // namespace velmora
