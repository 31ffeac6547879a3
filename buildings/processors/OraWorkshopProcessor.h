#pragma once
// Yvo's story workshop: once Yvo's quest reaches it, the player builds it for wood and stone;
// built, it fits the basic modules.
#include <vector>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"

namespace velmora {

class OraWorkshopProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit OraWorkshopProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    static const std::vector<ShipData::SHIP_ADDON>& MODULES();

private:
    static void Build(IslandTileStruct* record);
};

}  // namespace velmora
