/*
 * Binds the shared resource-site behaviour to the record that SITE() returns and forwards digging
 * to the inherited Gather().
 */
#pragma once
// The wild tea land picked into baskets.
#include "buildings/processors/ResourceSiteProcessor.h"

namespace velmora {

class TeaFieldProcessor : public ResourceSiteProcessor {
public:
    static constexpr ShipData::SHIP_ADDON necessaryModule = ShipData::SHIP_ADDON::BASKETS;
    static constexpr float DURABILITY_TAKEN = 0.17f;

    explicit TeaFieldProcessor(IslandTileStruct* buildingTile) : ResourceSiteProcessor(buildingTile, SITE()) {}

    void StartDigging() { Gather(); }

    // Static because the constructor calls it before the base class exists.
    static const Site& SITE();
};

}  // namespace velmora
