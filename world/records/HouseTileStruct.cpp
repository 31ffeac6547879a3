/*
 * Restores and saves a house and adds people on its growth day. Load must read the fields in
 * exactly the order Save writes them.
 */
#include "world/records/HouseTileStruct.h"

#include <algorithm>

#include "engine/platform/Random.h"

namespace velmora {

void HouseTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    costToHire = reader.ReadByte();
    growthDay = reader.ReadInt32();
    peoplePresent = reader.ReadInt32();
    // Older saves hold no flag here; reading one anyway would shift every later read.
    abandoned = saveVer >= VERSION_ABANDONED ? reader.ReadBool() : false;
}

void HouseTileStruct::Save(engine::BinaryWriter& writer) const {
    IslandTileStruct::Save(writer);
    writer.WriteByte(costToHire);
    writer.WriteInt32(growthDay);
    writer.WriteInt32(peoplePresent);
    writer.WriteBool(abandoned);
}

void HouseTileStruct::NewDay(int32_t dayNum) {
    // Only an exact match counts, so dayNum has to be a weekday and not a running day count.
    if (dayNum != growthDay) return;
    peoplePresent = std::min(MAX_PEOPLE, peoplePresent + engine::Random::Range(1, 3));
}

}  // namespace velmora
