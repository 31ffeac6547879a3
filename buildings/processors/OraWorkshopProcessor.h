#pragma once
// Yvo's story workshop: once Yvo's quest reaches it, the player builds it for wood and stone;
// built, it fits the basic modules.
#include <vector>

#include "buildings/BuildingProcessor.h"

namespace velmora {

class OraWorkshopProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit OraWorkshopProcessor(IslandTileStruct* record) : BuildingProcessor(record) {}

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override { return nullptr; }

    static const std::vector<ShipData::SHIP_ADDON>& MODULES();

private:
    static void Build(IslandTileStruct* record);
};

}  // namespace velmora
