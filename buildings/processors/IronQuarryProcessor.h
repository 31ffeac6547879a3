#pragma once
// A built gatherer producing res_iron by itself every day; the player only sets its limit.
#include "buildings/processors/GathererProcessor.h"

namespace velmora {

class IronQuarryProcessor : public GathererProcessor {
public:
    static constexpr const char* GOOD = "res_iron";
    explicit IronQuarryProcessor(IslandTileStruct* buildingTile) : GathererProcessor(buildingTile, GOOD) {}
};

}  // namespace velmora
