#pragma once
// Cuts gems out of the mine; a mine supervisor gets one more a day now and then.
#include <string>

#include "world/records/RawProducerTileStruct.h"

namespace velmora {

class GemQuarryTileStruct : public RawProducerTileStruct {
public:
    static constexpr int32_t WORKERS = 4;

    GemQuarryTileStruct() = default;
    GemQuarryTileStruct(std::string key, int32_t level, int32_t island)
        : RawProducerTileStruct(std::move(key), level, island, WORKERS) {}

protected:
    Output GetOutput() const override { return {"res_gem", 1, false, true}; }
};

}  // namespace velmora
