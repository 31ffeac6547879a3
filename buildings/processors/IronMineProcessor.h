/*
 * Passes the record and SITE() to the base class, which does the gathering; StartMining is just
 * another name for Gather.
 */
#pragma once
// The iron seam; better pickaxes wear less.
#include "buildings/processors/ResourceSiteProcessor.h"

namespace velmora {

class IronMineProcessor : public ResourceSiteProcessor {
public:
    static constexpr ShipData::SHIP_ADDON necessaryModule = ShipData::SHIP_ADDON::IRON_PICKAXES;
    // SITE() writes the same 0.2f for IRON_PICKAXES as a literal of its own, so a change here does
    // not reach it.
    static constexpr float DURABILITY_TAKEN = 0.2f;

    explicit IronMineProcessor(IslandTileStruct* buildingTile) : ResourceSiteProcessor(buildingTile, SITE()) {}

    void StartMining() { Gather(); }

    static const Site& SITE();
};

}  // namespace velmora
