#pragma once
// The small effects of the crew's work sites: the thinking bubble over a figure that stops to
// work or to consider a purchase, where a world position shows in the interface, for texts that
// rise from a figure, and where a walk begins, for the figure sent along it.
#include "engine/math/Vector3.h"
#include "island/Waypoint.h"

namespace velmora {

class WorkSiteEffects {
public:
    static void ThinkingBubble(engine::Vector3 worldPosition);
    // The interface point (origin at the bottom-left of the screen) over a world position; the
    // position itself when there is no camera.
    static engine::Vector3 InterfacePoint(engine::Vector3 worldPosition);
    // The first point of the walk that still stands; the origin for an empty walk.
    static engine::Vector3 WalkStart(const WaypointList& walk);
};

}  // namespace velmora
