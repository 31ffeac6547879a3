#pragma once
// The woodland where the crew cut wood with axes.
#include "buildings/processors/ResourceSiteProcessor.h"

namespace velmora {

class ForestProcessor : public ResourceSiteProcessor {
public:
    static constexpr ShipData::SHIP_ADDON necessaryModule = ShipData::SHIP_ADDON::AXES;
    static constexpr float CHOP_DURABILITY_AMOUNT_TAKEN = 0.34f;

    explicit ForestProcessor(IslandTileStruct* buildingTile) : ResourceSiteProcessor(buildingTile, SITE()) {}

    void StartChopping() { Gather(); }

    static const Site& SITE();
};

}  // namespace velmora
