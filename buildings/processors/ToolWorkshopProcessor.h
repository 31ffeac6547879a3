/*
 * Maps the named toggle and explain calls onto positions in the LINES() table, which the base
 * class receives at construction.
 */
#pragma once
// The tool workshop: bottles from glass, gears from iron ingots.
#include "buildings/processors/WorkshopProcessor.h"
#include "world/records/ToolWorkshopTileStruct.h"

namespace velmora {

class ToolWorkshopProcessor : public WorkshopProcessor {
public:
    explicit ToolWorkshopProcessor(IslandTileStruct* buildingTile)
        : WorkshopProcessor(buildingTile, LINES()), toolWorkshopTile(dynamic_cast<ToolWorkshopTileStruct*>(buildingTile)) {}

    void ToggleBottleProduction() { Toggle(0); }
    void ExplainBottleProduction() { Explain(0); }
    void ToggleGearProduction() { Toggle(1); }
    void ExplainGearProduction() { Explain(1); }

    static const std::vector<Line>& LINES();

    // Null when the record is of another class, so test it before use.
    ToolWorkshopTileStruct* const toolWorkshopTile;
};

}  // namespace velmora
