#pragma once
// A built gatherer producing res_spices by itself every day; the player only sets its limit.
#include "buildings/processors/GathererProcessor.h"

namespace velmora {

class SpiceGathererProcessor : public GathererProcessor {
public:
    static constexpr const char* GOOD = "res_spices";
    explicit SpiceGathererProcessor(IslandTileStruct* buildingTile) : GathererProcessor(buildingTile, GOOD) {}
};

}  // namespace velmora
