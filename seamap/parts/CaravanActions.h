#pragma once
// What a caravan does at a route point: sell to or buy from the island's trade post, sell to the
// bazaar's customers, load from and unload to the island's storage (or mansion), supply an inn,
// feed the shipwreck's chicken, take and deliver water. Everything acts on the building records
// of the active session's map, the player's gold and the caravan's hold; the money and goods
// that change hands are announced through the records so the sea map can show them over the
// island. The operations that return a bool tell whether the caravan may sail on.
//
// A point whose building is gone (or was never there, or its post was abandoned) has nothing to
// do and lets the caravan sail on; only the two trade-post sells keep their usual rule, since
// the goods they wait to sell are still in the hold.
#include <cstdint>
#include <string_view>

#include "core/ShipRoute.h"

namespace velmora {

class ResourceContainer;
class ShipData;

class CaravanActions {
public:
    using PointType = ShipRoute::PointType;
    using RoutePoint = ShipRoute::RoutePoint;

    // day is the day within the week; each sell point tries once per value of it.
    static bool CaravanSell(int32_t day, ShipData& ship, RoutePoint& trp, PointType pointType);
    static bool CaravanBazaarSell(int32_t day, ShipData& ship, RoutePoint& trp);
    static bool CaravanBuy(ShipData& ship, RoutePoint& trp, PointType purchaseType);
    static bool CaravanTake(ShipData& ship, RoutePoint& trp);
    static void CaravanStore(ShipData& ship, RoutePoint& trp);
    static void CaravanStoreSpecific(ShipData& ship, RoutePoint& trp);
    static void CaravanSupplyInn(ShipData& ship, RoutePoint& trp);
    static void CaravanSupplyChicken(ShipData& ship, RoutePoint& trp);
    static void CaravanTakeWater(ShipData& ship, RoutePoint& trp);
    static void CaravanDeliverWater(ShipData& ship, RoutePoint& trp);

    // Runs the action of the point's type; true when the caravan sails on to its next point.
    static bool ActAtPoint(int32_t day, ShipData& ship, RoutePoint& point);

    // How many more units of a good the container takes, filling stacks the way Add does.
    static int32_t RoomFor(const ResourceContainer& container, std::string_view key, int32_t stackLimit);
    // Whether the hold has at least the point's listed total of every listed good.
    static bool HoldsOrder(const ResourceContainer& hold, const ResourceContainer& order);
};

}  // namespace velmora
