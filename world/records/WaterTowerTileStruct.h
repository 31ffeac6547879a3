#pragma once
// A water tower: once it has had water it waters the island's gardens for good, and uses water
// every day while there are gardens to water.
#include <string>

#include "world/IslandTileStruct.h"

namespace velmora {

class WaterTowerTileStruct : public IslandTileStruct {
public:
    WaterTowerTileStruct() = default;
    WaterTowerTileStruct(std::string key, int32_t level, int32_t island)
        : IslandTileStruct(std::move(key), level, island, 0) {}

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;
    void NewDay(int32_t dayNum) override;

    // 60 x (L + 1) squared.
    int32_t getMaxWater() const;
    // (L + 1) squared.
    int32_t getWaterPerDay() const;
    // The gardens' production factor: 1 + 0.5 x (L + 1) once functional, else 1.
    float getBonus() const;

    bool functional = false;
    int32_t waterLeft = 0;
};

}  // namespace velmora
