#pragma once
// A fresh-water lake: it fills the ship's water barrel completely and never runs dry.
#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"

namespace velmora {

class LakeIslandProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit LakeIslandProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    void TakeWater();
};

}  // namespace velmora
