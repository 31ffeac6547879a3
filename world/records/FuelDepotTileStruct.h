/*
 * Extends the common island tile with a price that is given at construction and replaced on
 * loading.
 */
#pragma once
// A fuel depot and what its charge costs.
#include <cstdint>
#include <string>

#include "world/IslandTileStruct.h"

namespace velmora {

class FuelDepotTileStruct : public IslandTileStruct {
public:
    FuelDepotTileStruct() = default;
    FuelDepotTileStruct(std::string key, int32_t level, int32_t island, uint8_t costPerFuel)
        : IslandTileStruct(std::move(key), level, island, 0), costPerFuel(costPerFuel) {}

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;

    // Holds 0 to 255; a larger integer converted to this type wraps, so 256 becomes 0.
    uint8_t costPerFuel = 0;
};

}  // namespace velmora
