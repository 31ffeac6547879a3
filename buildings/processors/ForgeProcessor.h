/*
 * Gives the forge's two lines named actions by forwarding to the shared Toggle and Explain with
 * fixed positions in LINES().
 */
#pragma once
// The forge: iron into ingots, sand into glass.
#include "buildings/processors/WorkshopProcessor.h"
#include "world/records/ForgeTileStruct.h"

namespace velmora {

class ForgeProcessor : public WorkshopProcessor {
public:
    explicit ForgeProcessor(IslandTileStruct* buildingTile)
        : WorkshopProcessor(buildingTile, LINES()), forgeTile(dynamic_cast<ForgeTileStruct*>(buildingTile)) {}

    void ToggleIron() { Toggle(0); }
    void ExplainIron() { Explain(0); }
    void ToggleGlass() { Toggle(1); }
    void ExplainGlass() { Explain(1); }

    static const std::vector<Line>& LINES();

    // Null when the record is not a ForgeTileStruct.
    ForgeTileStruct* const forgeTile;
};

}  // namespace velmora
