#pragma once
// A built gatherer producing res_gem by itself every day; the player only sets its limit.
#include "buildings/processors/GathererProcessor.h"

namespace velmora {

class GemQuarryProcessor : public GathererProcessor {
public:
    static constexpr const char* GOOD = "res_gem";
    explicit GemQuarryProcessor(IslandTileStruct* buildingTile) : GathererProcessor(buildingTile, GOOD) {}
};

}  // namespace velmora
