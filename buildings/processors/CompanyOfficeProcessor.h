#pragma once
// The caravan office: lists the caravans the office runs.
#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"

namespace velmora {

class CompanyOfficeProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit CompanyOfficeProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    void StartNavigation();
};

}  // namespace velmora
