#include "world/records/ShipListBlock.h"

namespace velmora {

std::vector<ShipData> ShipListBlock::Read(engine::BinaryReader& reader, int32_t saveVer) {
    // A ship block is far longer than this; the check only keeps a damaged count from allocating.
    const int32_t count = reader.ReadCount(16);
    std::vector<ShipData> ships;
    ships.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) ships.emplace_back(reader, saveVer);
    return ships;
}

void ShipListBlock::Write(engine::BinaryWriter& writer, const std::vector<ShipData>& ships) {
    writer.WriteInt32(static_cast<int32_t>(ships.size()));
    for (const ShipData& ship : ships) ship.Save(writer);
}

}  // namespace velmora
