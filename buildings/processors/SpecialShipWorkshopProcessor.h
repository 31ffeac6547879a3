#pragma once
// The special workshop: fits the advanced modules.
#include <vector>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"

namespace velmora {

class SpecialShipWorkshopProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit SpecialShipWorkshopProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    static const std::vector<ShipData::SHIP_ADDON>& MODULES();
};

}  // namespace velmora
