#pragma once
// Digs sand by the barrow, three times a quarry's output.
#include <string>

#include "world/records/RawProducerTileStruct.h"

namespace velmora {

class SandMineTileStruct : public RawProducerTileStruct {
public:
    static constexpr const char* RES_PRODUCED = "res_sand";
    static constexpr int32_t WORKERS = 2;

    SandMineTileStruct() = default;
    SandMineTileStruct(std::string key, int32_t level, int32_t island)
        : RawProducerTileStruct(std::move(key), level, island, WORKERS) {}

protected:
    Output GetOutput() const override { return {"res_sand", 3, false, true}; }
};

}  // namespace velmora
