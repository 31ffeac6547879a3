#pragma once
// The island's warehouse: the goods its producers make land here, and its workshops craft from it.
#include <string>

#include "core/ResourceContainer.h"
#include "world/IslandTileStruct.h"

namespace velmora {

class StorageTileStruct : public IslandTileStruct {
public:
    static constexpr int32_t START_SLOTS = 4;

    StorageTileStruct() = default;
    StorageTileStruct(std::string key, int32_t level, int32_t island)
        : IslandTileStruct(std::move(key), level, island, 0) {}

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;
    // Each level adds two slots.
    void Upgrade() override;

    ResourceContainer inventory{START_SLOTS};
};

}  // namespace velmora
