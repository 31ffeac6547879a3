#pragma once
// An ordered list of waypoints on a building picture or a docking ship. Scene builders add the
// points with AddWaypoint; the guides draw the path in its colour (lines between the points and
// a ring round each) so a path can be checked by eye in a screenshot.
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "island/Waypoint.h"

namespace velmora {

class WaypointPath : public engine::Component {
public:
    static constexpr float GUIDE_RING_RADIUS = 10.0f;
    static constexpr const char* kGuidesName = "Guides";

    // The points in reverse order, made on the first request and kept; AddWaypoint drops the
    // kept copy so it never goes stale.
    const WaypointList& getFlippedWaypoints();

    // A new point at a world position, as a child of the path (a copy of waypointTemplate when
    // it is set and has a Waypoint, else a plain point object), appended to pathWaypoints.
    Waypoint* AddWaypoint(engine::Vector3 worldPosition);

    // Draws (again) or removes the guides under the child object "Guides".
    void ShowGuides(bool show, int sortingOrder = 1000);

    // Template for new points.
    engine::Prefab waypointTemplate;
    engine::Color rayColor = engine::Color::White();
    WaypointList pathWaypoints;

private:
    std::optional<WaypointList> flippedWaypoints;
};

}  // namespace velmora
