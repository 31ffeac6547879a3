/*
 * Gives the base class's index-based Toggle and Explain calls a name per product; the indexes must
 * follow the order of LINES().
 */
#pragma once
// The alchemist: apple juice and medicine, both bottled.
#include "buildings/processors/WorkshopProcessor.h"
#include "world/records/AlchemistTileStruct.h"

namespace velmora {

class AlchemistProcessor : public WorkshopProcessor {
public:
    explicit AlchemistProcessor(IslandTileStruct* buildingTile)
        : WorkshopProcessor(buildingTile, LINES()), alchemistTile(dynamic_cast<AlchemistTileStruct*>(buildingTile)) {}

    void ToggleJuice() { Toggle(0); }
    void ExplainJuice() { Explain(0); }
    void ToggleMedicine() { Toggle(1); }
    void ExplainMedicine() { Explain(1); }

    static const std::vector<Line>& LINES();

    // Null when the record is of another class, so test it before use.
    AlchemistTileStruct* const alchemistTile;
};

}  // namespace velmora
