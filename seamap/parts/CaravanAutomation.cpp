/*
 * Moves caravans along their routes and lets CaravanActions do the work at each point. ListOffices
 * collects the offices, and Step walks them in order, handing each ship to StepCaravan, which
 * either sails for the step or acts at the point. Route progress is the route's
 * currentPointTarget, while pings and ended routes are gathered in the caller's StepOutcome.
 * Lookup ids are built from positions in the office list, so ids and lists have to match.
 */
#include "seamap/parts/CaravanAutomation.h"

#include <string>

#include "core/GameSession.h"
#include "core/ShipData.h"
#include "core/ShipRoute.h"
#include "engine/platform/Log.h"
#include "seamap/parts/CaravanActions.h"
#include "seamap/parts/SailingState.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"

namespace velmora {

std::vector<ShippingOfficeTileStruct*> CaravanAutomation::ListOffices(GameMap& map) {
    std::vector<ShippingOfficeTileStruct*> offices;
    for (IslandTileStruct* record : map.getAllBuildingsOfType(GameSession::CARAVAN_OFFICE_KEY)) {
        if (auto* office = dynamic_cast<ShippingOfficeTileStruct*>(record)) {
            offices.push_back(office);
        } else if (record) {
            engine::Log::Warning("CaravanAutomation.ListOffices - a caravan office record of another kind on island " +
                                 std::to_string(record->islandId) + ", left out");
        }
    }
    return offices;
}

// Caravans act one after another in list order, so an earlier one gets first pick of a shared
// store or post. The outcome is added to, not cleared, which lets a caller gather several steps
// before reading it.
void CaravanAutomation::Step(GameSession& session, const GameMap& map,
                             const std::vector<ShippingOfficeTileStruct*>& offices, float t, StepOutcome& outcome) {
    for (size_t i = 0; i < offices.size(); ++i) {
        ShippingOfficeTileStruct* office = offices[i];
        // A null entry is skipped but keeps its index, so the ids of later offices do not shift:
        // office 2's caravan 5 stays 205.
        if (!office) continue;
        auto& ships = office->availableShipList;
        for (size_t j = 0; j < ships.size(); ++j)
            StepCaravan(session, map, ships[j], caravanLookupId(static_cast<int32_t>(i), static_cast<int32_t>(j)), t,
                        outcome);
    }
}

void CaravanAutomation::StepCaravan(GameSession& session, const GameMap& map, ShipData& ship, int32_t lookupId, float t,
                                    StepOutcome& outcome) {
    if (!ship.HasRoute()) return;
    ShipRoute& route = *ship.activeCaravanRoute;
    // Indexes without a range check and relies on HasRoute having turned away a ship whose target
    // is not a valid point.
    ShipRoute::RoutePoint* point = route.routePoints[static_cast<size_t>(route.currentPointTarget)].get();
    const IslandMapStruct* island = point ? map.GetIslandWithId(point->targetIslandId) : nullptr;
    bool sailOn = true;
    if (!island) {
        // An island that is not on the map (a damaged save) cannot be reached; the caravan skips it.
        engine::Log::Warning("CaravanAutomation.StepCaravan - route point " + std::to_string(route.currentPointTarget) +
                             " names no island of the map, skipped");
    } else {
        // A step is spent either sailing or acting: a caravan that comes within range here does
        // its work in the next step. Fuel is counted in this branch alone, so waiting at a point
        // burns none.
        if (engine::Vector2::Distance(ship.mapPosition, island->mapPos) >= ARRIVAL_DISTANCE) {
            ship.mapPosition = SailingState::MoveTowards(ship.mapPosition, island->mapPos, ship.shipSpeed * t);
            session.caravanFuelConsumed += ship.getFuelConsumptionPerSecond(&session.captain) * t;
            return;
        }
        sailOn = CaravanActions::ActAtPoint(session.timer.day, ship, *point);
    }
    if (!sailOn) return;
    // Has to come before the increment, since the ping names the point just finished.
    outcome.pings.push_back({lookupId, route.currentPointTarget});
    route.currentPointTarget += 1;
    // On a route of 3 points, finishing index 2 gives 3: a repeating route returns to 0, another
    // keeps 3.
    if (route.currentPointTarget >= static_cast<int32_t>(route.routePoints.size())) {
        if (route.repeating) {
            route.currentPointTarget = 0;
        } else {
            // It stays where it is and counts as unused until it gets a route again.
            outcome.routeEnded = true;
        }
    }
}

int32_t CaravanAutomation::CountUnused(const std::vector<ShippingOfficeTileStruct*>& offices) {
    int32_t unused = 0;
    for (const ShippingOfficeTileStruct* office : offices) {
        if (!office) continue;
        for (const ShipData& ship : office->availableShipList)
            if (!ship.HasRoute()) ++unused;
    }
    return unused;
}

// Compares addresses, so ship must point at the element in the office's own list; a copy is not
// found. The two indices are left untouched on false.
bool CaravanAutomation::Find(const std::vector<ShippingOfficeTileStruct*>& offices, const ShipData* ship,
                             int32_t& officeIndex, int32_t& caravanIndex) {
    for (size_t i = 0; i < offices.size(); ++i) {
        if (!offices[i]) continue;
        const auto& ships = offices[i]->availableShipList;
        for (size_t j = 0; j < ships.size(); ++j) {
            if (&ships[j] != ship) continue;
            officeIndex = static_cast<int32_t>(i);
            caravanIndex = static_cast<int32_t>(j);
            return true;
        }
    }
    return false;
}

}  // namespace velmora
