#pragma once
// Gathers spices; the island's water tower makes them grow more.
#include <string>

#include "world/records/RawProducerTileStruct.h"

namespace velmora {

class SpiceGathererTileStruct : public RawProducerTileStruct {
public:
    static constexpr const char* RES_PRODUCED = "res_spices";
    static constexpr int32_t WORKERS = 6;

    SpiceGathererTileStruct() = default;
    SpiceGathererTileStruct(std::string key, int32_t level, int32_t island)
        : RawProducerTileStruct(std::move(key), level, island, WORKERS) {}

protected:
    Output GetOutput() const override { return {"res_spices", 2, true, false}; }
};

}  // namespace velmora
