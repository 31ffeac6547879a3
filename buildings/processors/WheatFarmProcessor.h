#pragma once
// A built gatherer producing res_wheat by itself every day; the player only sets its limit.
#include "buildings/processors/GathererProcessor.h"

namespace velmora {

class WheatFarmProcessor : public GathererProcessor {
public:
    static constexpr const char* GOOD = "res_wheat";
    explicit WheatFarmProcessor(IslandTileStruct* buildingTile) : GathererProcessor(buildingTile, GOOD) {}
};

}  // namespace velmora
