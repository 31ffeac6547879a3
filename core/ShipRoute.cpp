/*
 * Saves, restores and copies a caravan's route. A route writes its repeat flag, target index and
 * stop count, then each stop, and the reading constructor takes them in the same order, so both
 * sides must change together. IsTradeType decides for both whether goods follow a stop's type and
 * island.
 */
#include "core/ShipRoute.h"

#include <string>

namespace velmora {

namespace {

constexpr int32_t kNoDay = -1;

}  // namespace

bool ShipRoute::RoutePoint::IsTradeType(PointType type) {
    switch (type) {
        case PointType::LOAD:
        case PointType::SELL:
        case PointType::BUY:
        case PointType::BUY_UP_TO:
        case PointType::LOAD_WAIT_FOR_X:
        case PointType::SELL_DONT_WAIT:
        case PointType::UNLOAD_SPECIFIC:
            return true;
        default:
            return false;
    }
}

void ShipRoute::RoutePoint::Save(engine::BinaryWriter& writer) const {
    writer.WriteInt16(static_cast<int16_t>(pointType));
    writer.WriteInt32(targetIslandId);
    if (pointType == PointType::WAIT) {
        writer.WriteInt32(Day());
    } else if (IsTradeType(pointType)) {
        if (const ResourceContainer* goods = Goods()) {
            goods->Save(writer);
        } else {
            // A plain RoutePoint can hold a trade type yet has no goods; without this empty
            // container, Read would take the next stop's bytes as goods.
            ResourceContainer(0).Save(writer);
        }
    }
}

std::unique_ptr<ShipRoute::RoutePoint> ShipRoute::RoutePoint::Read(engine::BinaryReader& reader, int32_t version) {
    const int16_t rawType = reader.ReadInt16();
    // Checked before the cast, so -1 or 14 throws instead of becoming a stop without a payload.
    if (rawType < 0 || rawType >= POINT_TYPE_COUNT) {
        throw engine::ReadError("unknown route point type " + std::to_string(rawType));
    }
    const auto type = static_cast<PointType>(rawType);
    const int32_t island = reader.ReadInt32();
    std::unique_ptr<RoutePoint> point;
    if (type == PointType::WAIT) {
        point = std::make_unique<WaitPoint>(island, reader.ReadInt32());
    } else if (IsTradeType(type)) {
        point = std::make_unique<TradeRoutePoint>(island, type, ResourceContainer(reader, version));
    } else {
        point = std::make_unique<RoutePoint>(island, type);
    }
    point->lastDayChecked = kNoDay;
    return point;
}

ShipRoute::ShipRoute(engine::BinaryReader& reader, int32_t version) {
    repeating = reader.ReadBool();
    currentPointTarget = reader.ReadInt32();
    const int32_t count = reader.ReadCount(6);  // a point is at least its type and island
    routePoints.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) routePoints.push_back(RoutePoint::Read(reader, version));
}

ShipRoute::ShipRoute(const ShipRoute& other) : repeating(other.repeating), currentPointTarget(other.currentPointTarget) {
    routePoints.reserve(other.routePoints.size());
    // Clone keeps each stop's derived class, so goods and weekdays survive, and the copy owns its
    // own stops.
    for (const auto& p : other.routePoints) routePoints.push_back(p->Clone());
}

ShipRoute& ShipRoute::operator=(const ShipRoute& other) {
    // The copy is complete before it is moved in, so a throw while cloning leaves this route
    // unchanged. The temporary selects the move assignment, so this operator does not call itself.
    if (this != &other) *this = ShipRoute(other);
    return *this;
}

void ShipRoute::Save(engine::BinaryWriter& writer) const {
    writer.WriteBool(repeating);
    writer.WriteInt32(currentPointTarget);
    writer.WriteInt32(static_cast<int32_t>(routePoints.size()));
    for (const auto& p : routePoints) p->Save(writer);
}

}  // namespace velmora
