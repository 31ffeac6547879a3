/*
 * Ties the stone site's data to the shared gathering code of ResourceSiteProcessor; StartMining
 * just forwards to Gather.
 */
#pragma once
// The stone outcrop; better pickaxes wear less.
#include "buildings/processors/ResourceSiteProcessor.h"

namespace velmora {

class StoneMineProcessor : public ResourceSiteProcessor {
public:
    static constexpr ShipData::SHIP_ADDON necessaryModule = ShipData::SHIP_ADDON::IRON_PICKAXES;
    // Matches the iron pickaxe entry in SITE(), which has its own literal; change both together.
    static constexpr float DURABILITY_TAKEN = 0.17f;

    explicit StoneMineProcessor(IslandTileStruct* buildingTile) : ResourceSiteProcessor(buildingTile, SITE()) {}

    void StartMining() { Gather(); }

    static const Site& SITE();
};

}  // namespace velmora
