#pragma once
// A caravan's route: the stops it visits in order, what it does at each, and whether it starts
// over after the last one.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ResourceContainer.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace velmora {

class ShipRoute {
public:
    enum class PointType : int16_t {
        LOAD = 0,
        UNLOAD = 1,
        SELL = 2,
        BUY = 3,
        WAIT = 4,
        UNLOAD_BREAD_AND_JUICE = 5,
        BAZAAR_SELL = 6,
        UNLOAD_WHEAT = 7,
        TAKE_WATER = 8,
        DELIVER_WATER = 9,
        BUY_UP_TO = 10,
        LOAD_WAIT_FOR_X = 11,
        SELL_DONT_WAIT = 12,
        UNLOAD_SPECIFIC = 13,
    };
    static constexpr int16_t POINT_TYPE_COUNT = 14;

    // One stop. Trade stops carry the goods they handle, wait stops a weekday.
    class RoutePoint {
    public:
        RoutePoint(int32_t island, PointType type) : targetIslandId(island), pointType(type) {}
        virtual ~RoutePoint() = default;

        // Writes the type, the island and what the type is stored with: the goods for a trade
        // type, the weekday for WAIT. A record whose class lacks that part writes an empty one,
        // so the file always reads back in step.
        virtual void Save(engine::BinaryWriter& writer) const;
        // The goods of a trade point, the weekday of a wait point.
        virtual const ResourceContainer* Goods() const { return nullptr; }
        virtual int32_t Day() const { return 0; }
        virtual std::unique_ptr<RoutePoint> Clone() const { return std::make_unique<RoutePoint>(*this); }

        // Reads one point, making the record class its type is stored as.
        static std::unique_ptr<RoutePoint> Read(engine::BinaryReader& reader, int32_t version);
        // Whether a type is stored with a goods container, a weekday or nothing.
        static bool IsTradeType(PointType type);

        int32_t targetIslandId = 0;
        PointType pointType = PointType::UNLOAD;
        // The in-game day the caravan last acted here; not saved.
        int32_t lastDayChecked = -1;
    };

    class TradeRoutePoint : public RoutePoint {
    public:
        TradeRoutePoint(int32_t island, PointType type, ResourceContainer goods)
            : RoutePoint(island, type), resourcesInvolved(std::move(goods)) {}
        const ResourceContainer* Goods() const override { return &resourcesInvolved; }
        std::unique_ptr<RoutePoint> Clone() const override { return std::make_unique<TradeRoutePoint>(*this); }

        ResourceContainer resourcesInvolved;
    };

    class WaitPoint : public RoutePoint {
    public:
        WaitPoint(int32_t island, int32_t day) : RoutePoint(island, PointType::WAIT), waitDay(day) {}
        int32_t Day() const override { return waitDay; }
        std::unique_ptr<RoutePoint> Clone() const override { return std::make_unique<WaitPoint>(*this); }

        int32_t waitDay = 0;
    };

    ShipRoute() = default;
    ShipRoute(engine::BinaryReader& reader, int32_t version);
    ShipRoute(const ShipRoute& other);
    ShipRoute& operator=(const ShipRoute& other);
    ShipRoute(ShipRoute&&) noexcept = default;
    ShipRoute& operator=(ShipRoute&&) noexcept = default;

    bool IsDone() const { return currentPointTarget >= static_cast<int32_t>(routePoints.size()); }

    void Save(engine::BinaryWriter& writer) const;

    bool repeating = false;
    int32_t currentPointTarget = 0;
    std::vector<std::unique_ptr<RoutePoint>> routePoints;
};

}  // namespace velmora
