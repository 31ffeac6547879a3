#pragma once
// A caravan office: the berths for the player's caravan ships, two more with each level.
#include <string>
#include <vector>

#include "core/ShipData.h"
#include "world/IslandTileStruct.h"

namespace velmora {

class ShippingOfficeTileStruct : public IslandTileStruct {
public:
    static constexpr int32_t WORKERS = 25;
    static constexpr int32_t SHIPS_PER_LEVEL = 2;

    ShippingOfficeTileStruct() = default;
    ShippingOfficeTileStruct(std::string key, int32_t level, int32_t island)
        : IslandTileStruct(std::move(key), level, island, WORKERS) {}

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;

    int32_t GetMaxShips() const { return SHIPS_PER_LEVEL * buildingLevel + 2; }
    int32_t GetFreeShipSlots() const { return GetMaxShips() - static_cast<int32_t>(availableShipList.size()); }
    void AddShip(ShipData ship) { availableShipList.push_back(std::move(ship)); }
    // Ignores an index outside the list.
    void RemoveShip(int32_t index);
    // Ships without a route.
    int32_t GetUnusedShips() const;

    std::vector<ShipData> availableShipList;
};

}  // namespace velmora
