/*
 * Keeps a shop's stock of ships together with its abandoned state. The stock is a public list that
 * Load replaces as a whole and Save writes out in order.
 */
#pragma once
// A ship shop and the ships it has for sale.
#include <string>
#include <vector>

#include "core/ShipData.h"
#include "world/IslandTileStruct.h"

namespace velmora {

class ShipVendorTileStruct : public IslandTileStruct {
public:
    // Lowering this would make Load read a flag that older saves don't have.
    static constexpr int32_t VERSION_ABANDONED = 15;

    ShipVendorTileStruct() = default;
    // The list is taken by value and moved in, so a caller can hand over its ships without a
    // second copy.
    ShipVendorTileStruct(std::string key, int32_t level, int32_t island, std::vector<ShipData> availableShipList,
                         bool abandoned)
        : IslandTileStruct(std::move(key), level, island, 0),
          availableShipList(std::move(availableShipList)),
          abandoned(abandoned) {}

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;
    bool IsAbandoned() const override { return abandoned; }

    std::vector<ShipData> availableShipList;
    bool abandoned = false;
};

}  // namespace velmora
