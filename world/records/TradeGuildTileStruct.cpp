/*
 * Stores a guild hall's region and its mailbox flag, which starts set only in region 0.
 */
#include "world/records/TradeGuildTileStruct.h"

namespace velmora {

TradeGuildTileStruct::TradeGuildTileStruct(std::string key, int32_t level, int32_t island, int32_t region)
    : IslandTileStruct(std::move(key), level, island, 0), hasMailbox(region == 0) {
    biome = region;
}

void TradeGuildTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    // Files before version 15 hold no flag, so none is read; biome decides instead, which is why
    // the base part loads first.
    hasMailbox = saveVer >= VERSION_MAILBOX ? reader.ReadBool() : biome == 0;
}

void TradeGuildTileStruct::Save(engine::BinaryWriter& writer) const {
    IslandTileStruct::Save(writer);
    writer.WriteBool(hasMailbox);
}

}  // namespace velmora
