#pragma once
// Picks tea; the island's water tower makes it grow more.
#include <string>

#include "world/records/RawProducerTileStruct.h"

namespace velmora {

class TeaGathererTileStruct : public RawProducerTileStruct {
public:
    static constexpr const char* RES_PRODUCED = "res_tea";
    static constexpr int32_t WORKERS = 4;

    TeaGathererTileStruct() = default;
    TeaGathererTileStruct(std::string key, int32_t level, int32_t island)
        : RawProducerTileStruct(std::move(key), level, island, WORKERS) {}

protected:
    Output GetOutput() const override { return {"res_tea", 3, true, false}; }
};

}  // namespace velmora
