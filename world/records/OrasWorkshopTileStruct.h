#pragma once
// Ora's workshop, which the story has the player rebuild.
#include <string>

#include "world/IslandTileStruct.h"

namespace velmora {

class OrasWorkshopTileStruct : public IslandTileStruct {
public:
    OrasWorkshopTileStruct() = default;
    OrasWorkshopTileStruct(std::string key, int32_t level, int32_t island)
        : IslandTileStruct(std::move(key), level, island, 0) {}

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;

    bool isBuilt = false;
};

}  // namespace velmora
