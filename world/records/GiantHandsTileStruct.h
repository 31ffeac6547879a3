#pragma once
// The giant hands; they help again five days after they last did.
#include <string>

#include "world/records/CountdownTileStruct.h"

namespace velmora {

class GiantHandsTileStruct : public CountdownTileStruct {
public:
    static constexpr int16_t RELOAD_TIME = 5;
    GiantHandsTileStruct() = default;
    GiantHandsTileStruct(std::string key, int32_t level, int32_t island) : CountdownTileStruct(std::move(key), level, island) {}
};

}  // namespace velmora
