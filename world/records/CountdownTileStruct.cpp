/*
 * Counts the waiting days down by one each new day, stopping at zero.
 */
#include "world/records/CountdownTileStruct.h"

namespace velmora {

void CountdownTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    // Older files hold no count, so reading one would swallow two bytes of the next data.
    daysLeft = saveVer >= CountdownVersion() ? reader.ReadInt16() : int16_t{0};
}

void CountdownTileStruct::Save(engine::BinaryWriter& writer) const {
    IslandTileStruct::Save(writer);
    writer.WriteInt16(daysLeft);
}

void CountdownTileStruct::NewDay(int32_t /*dayNum*/) {
    if (daysLeft > 0) daysLeft -= 1;
}

}  // namespace velmora
