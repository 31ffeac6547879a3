/*
 * Saves the island's warehouse and widens it on an upgrade.
 */
#include "world/records/StorageTileStruct.h"

namespace velmora {

void StorageTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    inventory = ResourceContainer(reader, saveVer);
}

void StorageTileStruct::Save(engine::BinaryWriter& writer) const {
    IslandTileStruct::Save(writer);
    inventory.Save(writer);
}

void StorageTileStruct::Upgrade() {
    // Runs first so that the size below uses the new level: level 1 gives 2 x 1 + 4 = 6 slots.
    IslandTileStruct::Upgrade();
    inventory.Expand(2 * buildingLevel + 4);
}

}  // namespace velmora
