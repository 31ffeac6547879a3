/*
 * Stores a shop's ships and its abandoned flag after the base block.
 */
#include "world/records/ShipVendorTileStruct.h"

#include "world/records/ShipListBlock.h"

namespace velmora {

void ShipVendorTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    availableShipList = ShipListBlock::Read(reader, saveVer);
    // Saves before VERSION_ABANDONED end this record at the ship list, so nothing more may be
    // read.
    abandoned = saveVer >= VERSION_ABANDONED ? reader.ReadBool() : false;
}

void ShipVendorTileStruct::Save(engine::BinaryWriter& writer) const {
    IslandTileStruct::Save(writer);
    ShipListBlock::Write(writer, availableShipList);
    writer.WriteBool(abandoned);
}

}  // namespace velmora
