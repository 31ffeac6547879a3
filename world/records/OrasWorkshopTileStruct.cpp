/*
 * Adds one flag, whether the workshop is built, after the base block in the save, read and written
 * in the same place.
 */
#include "world/records/OrasWorkshopTileStruct.h"

namespace velmora {

void OrasWorkshopTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    isBuilt = reader.ReadBool();
}

void OrasWorkshopTileStruct::Save(engine::BinaryWriter& writer) const {
    IslandTileStruct::Save(writer);
    writer.WriteBool(isBuilt);
}

}  // namespace velmora
