#pragma once
// The wild apple grove; its first sweep also turns up wood.
#include "buildings/processors/ResourceSiteProcessor.h"

namespace velmora {

class AppleGardenProcessor : public ResourceSiteProcessor {
public:
    static constexpr ShipData::SHIP_ADDON necessaryModule = ShipData::SHIP_ADDON::BASKETS;
    static constexpr float DURABILITY_TAKEN = 0.17f;

    explicit AppleGardenProcessor(IslandTileStruct* buildingTile) : ResourceSiteProcessor(buildingTile, SITE()) {}

    void StartGathering() { Gather(); }

    static const Site& SITE();
};

}  // namespace velmora
