#pragma once
// The statues of the trade hub and of Griette; each blesses again two weeks after it last did.
#include <string>

#include "world/records/CountdownTileStruct.h"

namespace velmora {

class StatueTileStruct : public CountdownTileStruct {
public:
    static constexpr int16_t RELOAD_TIME = 14;
    static constexpr int32_t VERSION_COUNTDOWN = 16;

    StatueTileStruct() = default;
    StatueTileStruct(std::string key, int32_t level, int32_t island) : CountdownTileStruct(std::move(key), level, island) {}

protected:
    int32_t CountdownVersion() const override { return VERSION_COUNTDOWN; }
};

}  // namespace velmora
