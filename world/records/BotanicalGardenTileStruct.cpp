/*
 * Stores the restoration progress behind the common tile fields; Load and Save must keep that same
 * order.
 */
#include "world/records/BotanicalGardenTileStruct.h"

namespace velmora {

void BotanicalGardenTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    upgradeProgress = reader.ReadInt32();
}

void BotanicalGardenTileStruct::Save(engine::BinaryWriter& writer) const {
    IslandTileStruct::Save(writer);
    writer.WriteInt32(upgradeProgress);
}

}  // namespace velmora
