#pragma once
// The water tower and the fresh-water lake: they fill the ship's water barrel; the tower also
// takes water back into store.
#include <cstdint>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"
#include "world/records/WaterTowerTileStruct.h"

namespace velmora {

class WaterTowerProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit WaterTowerProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    void TakeWater();
    void GiveWater();

    WaterTowerTileStruct* const waterTower;
};

}  // namespace velmora
