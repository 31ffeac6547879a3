#pragma once
// A fresh-water lake: it fills the ship's water barrel completely and never runs dry.
#include "buildings/BuildingProcessor.h"

namespace velmora {

class LakeIslandProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit LakeIslandProcessor(IslandTileStruct* record) : BuildingProcessor(record) {}

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override { return nullptr; }

    void TakeWater();
};

}  // namespace velmora
