#pragma once
// Breaks stone from the island's rock; a mine supervisor gets one more a day now and then.
#include <string>

#include "world/records/RawProducerTileStruct.h"

namespace velmora {

class StoneQuarryTileStruct : public RawProducerTileStruct {
public:
    static constexpr const char* RES_PRODUCED = "res_stone";
    static constexpr int32_t WORKERS = 2;

    StoneQuarryTileStruct() = default;
    StoneQuarryTileStruct(std::string key, int32_t level, int32_t island)
        : RawProducerTileStruct(std::move(key), level, island, WORKERS) {}

protected:
    Output GetOutput() const override { return {"res_stone", 1, false, true}; }
};

}  // namespace velmora
