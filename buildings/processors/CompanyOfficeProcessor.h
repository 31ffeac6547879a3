#pragma once
// The caravan office: lists the caravans the office runs.
#include "buildings/BuildingProcessor.h"

namespace velmora {

class CompanyOfficeProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit CompanyOfficeProcessor(IslandTileStruct* record) : BuildingProcessor(record) {}

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override { return nullptr; }

    void StartNavigation();
};

}  // namespace velmora
