#pragma once
// The special workshop: fits the advanced modules.
#include <vector>

#include "buildings/BuildingProcessor.h"

namespace velmora {

class SpecialShipWorkshopProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit SpecialShipWorkshopProcessor(IslandTileStruct* record) : BuildingProcessor(record) {}

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override { return nullptr; }

    static const std::vector<ShipData::SHIP_ADDON>& MODULES();
};

}  // namespace velmora
