#pragma once
// The island storage: goods move between it and the ship's hold.
#include "buildings/BuildingProcessor.h"

namespace velmora {

class StorageProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit StorageProcessor(IslandTileStruct* record) : BuildingProcessor(record) {}

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override { return nullptr; }

    void StartExchange();
};

}  // namespace velmora
