/*
 * Saves the price as a single byte behind the common tile fields, and Load reads it back there.
 */
#include "world/records/FuelDepotTileStruct.h"

namespace velmora {

void FuelDepotTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    costPerFuel = reader.ReadByte();
}

void FuelDepotTileStruct::Save(engine::BinaryWriter& writer) const {
    IslandTileStruct::Save(writer);
    writer.WriteByte(costPerFuel);
}

}  // namespace velmora
