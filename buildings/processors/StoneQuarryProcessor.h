#pragma once
// A built gatherer producing res_stone by itself every day; the player only sets its limit.
#include "buildings/processors/GathererProcessor.h"

namespace velmora {

class StoneQuarryProcessor : public GathererProcessor {
public:
    static constexpr const char* GOOD = "res_stone";
    explicit StoneQuarryProcessor(IslandTileStruct* buildingTile) : GathererProcessor(buildingTile, GOOD) {}
};

}  // namespace velmora
