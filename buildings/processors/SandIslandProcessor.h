/*
 * Binds the shared resource site behaviour to the sand pit's Site; scouting, menu and gathering
 * all come from the base class.
 */
#pragma once
// The sand pit dug with shovels.
#include "buildings/processors/ResourceSiteProcessor.h"

namespace velmora {

class SandIslandProcessor : public ResourceSiteProcessor {
public:
    // SITE() writes this kind and the wear out again, and Gather reads those, so change both
    // places together.
    static constexpr ShipData::SHIP_ADDON necessaryModule = ShipData::SHIP_ADDON::SHOVELS;
    static constexpr float DURABILITY_TAKEN = 0.17f;

    explicit SandIslandProcessor(IslandTileStruct* buildingTile) : ResourceSiteProcessor(buildingTile, SITE()) {}

    void StartDigging() { Gather(); }

    static const Site& SITE();
};

}  // namespace velmora
