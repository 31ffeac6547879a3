#pragma once
// The oven: bricks from sand and stone, bread from flour.
#include "buildings/processors/WorkshopProcessor.h"
#include "world/records/OvenTileStruct.h"

namespace velmora {

class OvenProcessor : public WorkshopProcessor {
public:
    explicit OvenProcessor(IslandTileStruct* buildingTile)
        : WorkshopProcessor(buildingTile, LINES()), ovenTile(dynamic_cast<OvenTileStruct*>(buildingTile)) {}

    void ToggleBricks() { Toggle(0); }
    void ExplainBricks() { Explain(0); }
    void ToggleBread() { Toggle(1); }
    void ExplainBread() { Explain(1); }

    static const std::vector<Line>& LINES();

    OvenTileStruct* const ovenTile;
};

}  // namespace velmora
