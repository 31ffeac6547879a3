#pragma once
// The island storage: goods move between it and the ship's hold.
#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"

namespace velmora {

class StorageProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit StorageProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    void StartExchange();
};

}  // namespace velmora
