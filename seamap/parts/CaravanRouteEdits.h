#pragma once
// The changes the route editor makes to a caravan's route, without the panel: new points with
// their empty goods order, inserting and deleting points within the fifteen a route may have,
// the repeat switch and restarting a finished route. Changes apply to the route at once; a
// caravan under way carries on with whatever point then stands at its target position.
#include <cstdint>
#include <memory>
#include <string>

#include "core/ShipRoute.h"

namespace velmora {

class IslandMapStruct;
class ShipData;

class CaravanRouteEdits {
public:
    using PointType = ShipRoute::PointType;
    static constexpr int32_t MAX_ROUTE_POINTS = 15;

    static bool IsFull(const ShipRoute& route) {
        return static_cast<int32_t>(route.routePoints.size()) >= MAX_ROUTE_POINTS;
    }
    // Puts the point before position index (the end for an index past it); false, and nothing
    // changes, on a full route.
    static bool InsertPoint(ShipRoute& route, int32_t index, std::unique_ptr<ShipRoute::RoutePoint> point);
    // Removes the point at index (nothing outside the list). An emptied route starts again at its
    // first point, and so does a repeating one whose target fell off its end, which would
    // otherwise stop for good.
    static void DeletePoint(ShipRoute& route, int32_t index);
    // Switching repeat on for a route that ran to its end restarts it.
    static void SetRepeating(ShipRoute& route, bool repeating);
    static void Restart(ShipRoute& route) { route.currentPointTarget = 0; }

    // A new point of a type at an island, with its empty goods order: one slot per good the
    // island's post trades for the trade-post types, as many slots as the caravan's hold for
    // loading and unloading listed goods. nullptr, with failure set to the log line, when the
    // type needs a building the island lacks (a post with goods, a storage or mansion).
    static std::unique_ptr<ShipRoute::RoutePoint> MakePoint(PointType type, const IslandMapStruct& island,
                                                           const ShipData& caravan, std::string& failure);
    // The text key of a point type's name ("" for an unknown type), with "_desc" for its hint.
    static std::string ActionKey(PointType type, bool desc);
};

}  // namespace velmora
