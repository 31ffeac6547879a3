#pragma once
// The gem seam; only steel or sturdy pickaxes bite into it.
#include "buildings/processors/ResourceSiteProcessor.h"

namespace velmora {

class GemMineProcessor : public ResourceSiteProcessor {
public:
    static constexpr ShipData::SHIP_ADDON necessaryModule = ShipData::SHIP_ADDON::STEEL_PICKAXES;
    static constexpr float DURABILITY_TAKEN = 0.17f;

    explicit GemMineProcessor(IslandTileStruct* buildingTile) : ResourceSiteProcessor(buildingTile, SITE()) {}

    void StartChopping() { Gather(); }

    static const Site& SITE();
};

}  // namespace velmora
