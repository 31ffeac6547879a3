/*
 * A point's position is read live from its object's transform.
 */
#include "island/Waypoint.h"

#include "engine/scene/Transform.h"

namespace velmora {

engine::Vector3 Waypoint::Position() const { return GetTransform()->Position(); }

}  // namespace velmora
