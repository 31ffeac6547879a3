#pragma once
// A built gatherer producing res_tea by itself every day; the player only sets its limit.
#include "buildings/processors/GathererProcessor.h"

namespace velmora {

class TeaGathererProcessor : public GathererProcessor {
public:
    static constexpr const char* GOOD = "res_tea";
    explicit TeaGathererProcessor(IslandTileStruct* buildingTile) : GathererProcessor(buildingTile, GOOD) {}
};

}  // namespace velmora
