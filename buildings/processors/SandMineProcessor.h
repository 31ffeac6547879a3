#pragma once
// A built gatherer producing res_sand by itself every day; the player only sets its limit.
#include "buildings/processors/GathererProcessor.h"

namespace velmora {

class SandMineProcessor : public GathererProcessor {
public:
    static constexpr const char* GOOD = "res_sand";
    explicit SandMineProcessor(IslandTileStruct* buildingTile) : GathererProcessor(buildingTile, GOOD) {}
};

}  // namespace velmora
