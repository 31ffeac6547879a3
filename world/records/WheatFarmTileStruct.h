#pragma once
// Farms wheat; the island's water tower makes it grow more.
#include <string>

#include "world/records/RawProducerTileStruct.h"

namespace velmora {

class WheatFarmTileStruct : public RawProducerTileStruct {
public:
    static constexpr const char* RES_PRODUCED = "res_wheat";
    static constexpr int32_t WORKERS = 5;

    WheatFarmTileStruct() = default;
    WheatFarmTileStruct(std::string key, int32_t level, int32_t island)
        : RawProducerTileStruct(std::move(key), level, island, WORKERS) {}

protected:
    Output GetOutput() const override { return {"res_wheat", 4, true, false}; }
};

}  // namespace velmora
