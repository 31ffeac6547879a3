/*
 * Gives the mill's single production line named calls on top of the general workshop, which does
 * the switching and explaining.
 */
#pragma once
// The lumber mill: wood into lumber.
#include "buildings/processors/WorkshopProcessor.h"
#include "world/records/LumberMillTileStruct.h"

namespace velmora {

class LumbermillProcessor : public WorkshopProcessor {
public:
    explicit LumbermillProcessor(IslandTileStruct* buildingTile)
        : WorkshopProcessor(buildingTile, LINES()), lumberTile(dynamic_cast<LumberMillTileStruct*>(buildingTile)) {}

    // 0 is the line's position in LINES(); a line inserted ahead of it would shift the index here
    // and in ExplainLumber.
    void ToggleLumber() { Toggle(0); }
    void ExplainLumber() { Explain(0); }

    static const std::vector<Line>& LINES();

    // The same record as the one passed in, or nullptr when it is of another class.
    LumberMillTileStruct* const lumberTile;
};

}  // namespace velmora
