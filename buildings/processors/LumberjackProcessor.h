#pragma once
// A built gatherer producing res_wood by itself every day; the player only sets its limit.
#include "buildings/processors/GathererProcessor.h"

namespace velmora {

class LumberjackProcessor : public GathererProcessor {
public:
    static constexpr const char* GOOD = "res_wood";
    explicit LumberjackProcessor(IslandTileStruct* buildingTile) : GathererProcessor(buildingTile, GOOD) {}
};

}  // namespace velmora
