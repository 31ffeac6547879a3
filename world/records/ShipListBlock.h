#pragma once
// The ship lists of shipyards and caravan offices in save files: a count, then each ship's block.
#include <cstdint>
#include <vector>

#include "core/ShipData.h"

namespace velmora {

class ShipListBlock {
public:
    static std::vector<ShipData> Read(engine::BinaryReader& reader, int32_t saveVer);
    static void Write(engine::BinaryWriter& writer, const std::vector<ShipData>& ships);
};

}  // namespace velmora
