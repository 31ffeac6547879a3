/*
 * Gives the flour and dye lines named toggle and explain calls, each passing its position in
 * LINES() to the base class.
 */
#pragma once
// The windmill: wheat into flour, spices into dyes.
#include "buildings/processors/WorkshopProcessor.h"
#include "world/records/WindmillTileStruct.h"

namespace velmora {

class WindmillProcessor : public WorkshopProcessor {
public:
    explicit WindmillProcessor(IslandTileStruct* buildingTile)
        : WorkshopProcessor(buildingTile, LINES()), windmillTile(dynamic_cast<WindmillTileStruct*>(buildingTile)) {}

    void ToggleFlour() { Toggle(0); }
    void ExplainFlour() { Explain(0); }
    void ToggleDyes() { Toggle(1); }
    void ExplainDyes() { Explain(1); }

    static const std::vector<Line>& LINES();

    // Null for a record of another class; the pointer is fixed at construction.
    WindmillTileStruct* const windmillTile;
};

}  // namespace velmora
