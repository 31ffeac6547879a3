#pragma once
// A small world for caravan tests: a town with a trade post (wood at 10, stone at 15, 20 % tax),
// a storage, an inn, a bazaar and a shipwreck with its chicken, a bare island, a lake island and
// an island with a water tower, and a caravan office with caravans whose hold has two slots.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ShipData.h"
#include "core/ShipRoute.h"
#include "tests/world/WorldFixture.h"
#include "world/records/InnTileStruct.h"
#include "world/records/MansionTileStruct.h"
#include "world/records/MarketTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"
#include "world/records/StorageTileStruct.h"
#include "world/records/TradePostTileStruct.h"
#include "world/records/WaterTowerTileStruct.h"

namespace velmora::testing {

struct Stack {
    const char* key;
    int32_t amount;
};

inline ResourceContainer Goods(int32_t capacity, const std::vector<Stack>& stacks) {
    ResourceContainer container(capacity);
    for (const Stack& s : stacks) container.Add(s.key, s.amount, 20);
    return container;
}

// type, hold, crew, optimal, maximum, upkeep, fuel, max fuel, use, slots, price, speed
inline ShipData Caravan(float speed = 20.f, int32_t holdSlots = 2) {
    return ShipData(ShipData::SHIP_TYPE::SMOL, holdSlots, 2, 2, 2, 5, 0.f, 0.f, 0.5f, 0, 200, speed);
}

class CaravanWorld : public WorldTest {
protected:
    CaravanWorld() {
        town.name = "Town";
        post.buildingType = IslandTileStruct::TRADEPOST_IDENTIFICATOR;
        post.islandId = town.islandId;
        post.tradeableItems = {{"res_wood", 2}, {"res_stone", 4}};  // ratio 1 and 1.5 of the base price 10
        post.incomeTax = 20;
        post.moneyleft = 500;
        post.tileItems = ResourceContainer(TradePostTileStruct::CONTAINER_SIZE);
        storage = &AddStorage(town);
        inn = &AddRecord<InnTileStruct>(town, IslandTileStruct::INN_IDENTIFICATOR, 0);
        market = &AddRecord<MarketTileStruct>(town, IslandTileStruct::MARKET_IDENTIFICATOR, 0);
        wreck = &AddRecord<ShipWreckChickenTileStruct>(town, IslandTileStruct::SHIPWRECK_IDENTIFICATOR, 0);
        wreck->status = ShipWreckChickenTileStruct::CHICKEN;
        tower = &AddRecord<WaterTowerTileStruct>(towerIsland, IslandTileStruct::WATER_TOWER_IDENTIFICATOR, 0);
        AddRecord<IslandTileStruct>(lake, IslandTileStruct::LAKE_FISH_IDENTIFICATOR, 0, 0);
        office = &AddRecord<ShippingOfficeTileStruct>(home, IslandTileStruct::CARAVAN_OFFICE_IDENTIFICATOR, 1);
        // Tests hold on to caravans while adding more.
        office->availableShipList.reserve(32);
        session.economy.PopulateDemand(catalogue);
    }

    static TradePostTileStruct& AddPost(IslandMapStruct& island) {
        auto record = std::make_unique<TradePostTileStruct>();
        record->buildingType = IslandTileStruct::TRADEPOST_IDENTIFICATOR;
        record->islandId = island.islandId;
        TradePostTileStruct& ref = *record;
        island.AddTile(std::move(record));
        return ref;
    }

    // The money the map was told to show over islands since the recorder was last cleared.
    int32_t MoneyShown() const {
        int32_t shown = 0;
        for (const auto& entry : bus.entries)
            if (entry.key == IslandTileStruct::MONEY_MADE_MESSAGE)
                shown += entry.message.Get<int32_t>(IslandTileStruct::RESOURCE_AMOUNT_KEY);
        return shown;
    }

    void SetGold(int32_t gold) { session.resources.ChangeMoneyBy(gold - Gold()); }
    int32_t Gold() const { return session.resources.GetValue(ResourceHolder::GOLD); }

    // A caravan kept at the office, at a map position.
    ShipData& AddCaravan(engine::Vector2 at, float speed = 20.f) {
        office->AddShip(Caravan(speed));
        ShipData& ship = office->availableShipList.back();
        ship.mapPosition = at;
        ship.activeCaravanRoute = std::make_unique<ShipRoute>();
        return ship;
    }

    static ShipRoute::RoutePoint& AddPoint(ShipData& ship, std::unique_ptr<ShipRoute::RoutePoint> point) {
        ship.activeCaravanRoute->routePoints.push_back(std::move(point));
        return *ship.activeCaravanRoute->routePoints.back();
    }
    static std::unique_ptr<ShipRoute::RoutePoint> Trade(const IslandMapStruct& island, ShipRoute::PointType type,
                                                        const std::vector<Stack>& order) {
        return std::make_unique<ShipRoute::TradeRoutePoint>(island.islandId, type,
                                                            Goods(static_cast<int32_t>(order.size()) + 1, order));
    }
    static std::unique_ptr<ShipRoute::RoutePoint> Plain(const IslandMapStruct& island, ShipRoute::PointType type) {
        return std::make_unique<ShipRoute::RoutePoint>(island.islandId, type);
    }

    // The five islands lie along the x axis, 200 map units apart.
    IslandMapStruct& home = AddIsland(IslandMapStruct::Ownership::ByPlayer, IslandMapStruct::IslandType::None, {100.f, 100.f});
    IslandMapStruct& town = AddIsland(IslandMapStruct::Ownership::ByAiNonPurchasable, IslandMapStruct::IslandType::City,
                                      {300.f, 100.f});
    IslandMapStruct& bare = AddIsland(IslandMapStruct::Ownership::Purchasable, IslandMapStruct::IslandType::None,
                                      {500.f, 100.f});
    IslandMapStruct& lake = AddIsland(IslandMapStruct::Ownership::Purchasable, IslandMapStruct::IslandType::Lake,
                                      {700.f, 100.f});
    IslandMapStruct& towerIsland = AddIsland(IslandMapStruct::Ownership::ByPlayer, IslandMapStruct::IslandType::None,
                                             {900.f, 100.f});
    TradePostTileStruct& post = AddPost(town);
    StorageTileStruct* storage = nullptr;
    InnTileStruct* inn = nullptr;
    MarketTileStruct* market = nullptr;
    ShipWreckChickenTileStruct* wreck = nullptr;
    WaterTowerTileStruct* tower = nullptr;
    ShippingOfficeTileStruct* office = nullptr;
};

}  // namespace velmora::testing
