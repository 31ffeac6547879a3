/*
 * Describes the lumberjack to the raw producer base, which does the daily work.
 */
#pragma once
// Cuts wood on a forest island.
#include <string>

#include "world/records/RawProducerTileStruct.h"

namespace velmora {

class LumberjackTileStruct : public RawProducerTileStruct {
public:
    static constexpr const char* RES_PRODUCED = "res_wood";
    static constexpr int32_t WORKERS = 2;

    LumberjackTileStruct() = default;
    LumberjackTileStruct(std::string key, int32_t level, int32_t island)
        : RawProducerTileStruct(std::move(key), level, island, WORKERS) {}

protected:
    // One wood per level step, so level 2 makes 1 x (2 + 1) = 3, with neither water nor supervisor
    // bonus.
    Output GetOutput() const override { return {"res_wood", 1, false, false}; }
};

}  // namespace velmora
