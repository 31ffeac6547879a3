/*
 * Edits a caravan's list of route points and builds new points for it. MakePoint allocates a point
 * suited to its type and hands ownership to the caller, who can pass it to InsertPoint, after
 * which the list owns it. A route stores its progress as a position number, so deleting a point or
 * switching repeat on may have to set that number back to 0. ActionKey stands apart and maps a
 * type to a text key.
 */
#include "seamap/parts/CaravanRouteEdits.h"

#include <algorithm>

#include "core/ResourceContainer.h"
#include "core/ShipData.h"
#include "world/IslandMapStruct.h"
#include "world/IslandTileStruct.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

// The point is taken by value, so a refused one is destroyed and the caller can't try it again.
bool CaravanRouteEdits::InsertPoint(ShipRoute& route, int32_t index, std::unique_ptr<ShipRoute::RoutePoint> point) {
    if (!point || IsFull(route)) return false;
    const auto size = static_cast<int32_t>(route.routePoints.size());
    // The upper bound is size itself, since inserting at end() is valid: in a route of 4 points, 9
    // becomes 4 and appends, while -3 becomes 0.
    const int32_t at = std::clamp(index, 0, size);
    route.routePoints.insert(route.routePoints.begin() + at, std::move(point));
    return true;
}

void CaravanRouteEdits::DeletePoint(ShipRoute& route, int32_t index) {
    const auto size = static_cast<int32_t>(route.routePoints.size());
    if (index < 0 || index >= size) return;
    route.routePoints.erase(route.routePoints.begin() + index);
    // IsDone is asked after the erase so that it judges the shortened list. A route without repeat
    // keeps its target unless the list is now empty.
    if (route.routePoints.empty() || (route.repeating && route.IsDone())) route.currentPointTarget = 0;
}

void CaravanRouteEdits::SetRepeating(ShipRoute& route, bool repeating) {
    if (repeating && route.IsDone()) route.currentPointTarget = 0;
    route.repeating = repeating;
}

// failure is written only where nullptr is returned, so callers must test the pointer; the string
// may still hold an older message.
std::unique_ptr<ShipRoute::RoutePoint> CaravanRouteEdits::MakePoint(PointType type, const IslandMapStruct& island,
                                                                   const ShipData& caravan, std::string& failure) {
    const int32_t id = island.islandId;
    const int32_t holdSlots = caravan.mainShipContainer.storageCapacity;
    auto trade = [&](int32_t slots) {
        return std::make_unique<ShipRoute::TradeRoutePoint>(id, type, ResourceContainer(slots));
    };
    switch (type) {
        case PointType::BUY:
        case PointType::SELL:
        case PointType::SELL_DONT_WAIT:
        case PointType::BUY_UP_TO: {
            // The cast gives null both for a missing tile and for one of another class, so a
            // single test covers the two.
            const auto* post = dynamic_cast<const TradePostTileStruct*>(
                island.GetFirstTileWithType(IslandTileStruct::TRADEPOST_IDENTIFICATOR, false));
            if (!post || post->tradeableItems.empty()) {
                const char* name = type == PointType::BUY ? "BUY" : type == PointType::BUY_UP_TO ? "BUY_UP_TO" : "SELL";
                failure = std::string("CaravanMenu.getClickEvent - ") + name +
                          " - trade post ts seems to have no tradeable items";
                return nullptr;
            }
            return trade(static_cast<int32_t>(post->tradeableItems.size()));
        }
        case PointType::LOAD:
            if (!island.GetFirstTileWithType(IslandTileStruct::STORAGE_IDENTIFICATOR, false) &&
                !island.GetFirstTileWithType(IslandTileStruct::MANSION_IDENTIFICATOR, false)) {
                failure = "CaravanMenu.getClickEvent - LOAD - no storage or mansion to load from";
                return nullptr;
            }
            return trade(holdSlots);
        // These types are not checked against the island's buildings; only the hold's size
        // matters.
        case PointType::UNLOAD_SPECIFIC:
        case PointType::LOAD_WAIT_FOR_X:
            return trade(holdSlots);
        case PointType::WAIT:
            return std::make_unique<ShipRoute::WaitPoint>(id, 0);
        default:
            return std::make_unique<ShipRoute::RoutePoint>(id, type);
    }
}

std::string CaravanRouteEdits::ActionKey(PointType type, bool desc) {
    const char* key = "";
    switch (type) {
        case PointType::LOAD: key = "action_load"; break;
        case PointType::UNLOAD: key = "action_unload"; break;
        case PointType::SELL: key = "action_sell"; break;
        case PointType::BUY: key = "action_buy"; break;
        case PointType::WAIT: key = "action_wait"; break;
        case PointType::UNLOAD_BREAD_AND_JUICE: key = "action_deliver_inn_supplies"; break;
        case PointType::BAZAAR_SELL: key = "action_bazaar_sell"; break;
        case PointType::UNLOAD_WHEAT: key = "deliver_wheat"; break;
        case PointType::TAKE_WATER: key = "take_water"; break;
        case PointType::DELIVER_WATER: key = "store_water"; break;
        case PointType::BUY_UP_TO: key = "action_buy_up_to"; break;
        case PointType::LOAD_WAIT_FOR_X: key = "action_load_wait_for_x"; break;
        case PointType::SELL_DONT_WAIT: key = "action_sell_dont_wait"; break;
        case PointType::UNLOAD_SPECIFIC: key = "action_unload_specific"; break;
    }
    // Types without a case leave the key empty; returning here keeps a bare "_desc" from being
    // passed off as a key.
    if (*key == '\0') return "";
    return desc ? std::string(key) + "_desc" : std::string(key);
}

}  // namespace velmora
