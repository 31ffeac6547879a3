#pragma once
// The ruined botanical garden and how far its restoration has come.
#include <string>

#include "world/IslandTileStruct.h"

namespace velmora {

class BotanicalGardenTileStruct : public IslandTileStruct {
public:
    BotanicalGardenTileStruct() = default;
    BotanicalGardenTileStruct(std::string key, int32_t level, int32_t island)
        : IslandTileStruct(std::move(key), level, island, 0) {}

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;

    int32_t upgradeProgress = 0;
};

}  // namespace velmora
