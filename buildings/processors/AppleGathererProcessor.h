#pragma once
// A built gatherer producing res_apple by itself every day; the player only sets its limit.
#include "buildings/processors/GathererProcessor.h"

namespace velmora {

class AppleGathererProcessor : public GathererProcessor {
public:
    static constexpr const char* GOOD = "res_apple";
    explicit AppleGathererProcessor(IslandTileStruct* buildingTile) : GathererProcessor(buildingTile, GOOD) {}
};

}  // namespace velmora
