#pragma once
// The singing carrot; it sings again three days after a song.
#include <string>

#include "world/records/CountdownTileStruct.h"

namespace velmora {

class CarrotTileStruct : public CountdownTileStruct {
public:
    static constexpr int16_t RELOAD_TIME = 3;
    CarrotTileStruct() = default;
    CarrotTileStruct(std::string key, int32_t level, int32_t island) : CountdownTileStruct(std::move(key), level, island) {}
};

}  // namespace velmora
