/*
 * Ties the spice site's data to the shared gathering code of ResourceSiteProcessor; StartDigging
 * just forwards to Gather.
 */
#pragma once
// The wild spice land cut with scythes.
#include "buildings/processors/ResourceSiteProcessor.h"

namespace velmora {

class SpiceFieldProcessor : public ResourceSiteProcessor {
public:
    static constexpr ShipData::SHIP_ADDON necessaryModule = ShipData::SHIP_ADDON::SCYTHES;
    // SITE() writes the same 0.17 as its own literal, so change both together.
    static constexpr float DURABILITY_TAKEN = 0.17f;

    explicit SpiceFieldProcessor(IslandTileStruct* buildingTile) : ResourceSiteProcessor(buildingTile, SITE()) {}

    void StartDigging() { Gather(); }

    static const Site& SITE();
};

}  // namespace velmora
