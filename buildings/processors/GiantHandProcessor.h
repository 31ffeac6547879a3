#pragma once
// The giant hands: abandoned until the captain plays the decoded tune on a duduk; restored, they
// hand out ten batteries every few days.
#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"

namespace velmora {

class GiantHandsTileStruct;

class GiantHandProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    static constexpr int32_t BATTERY_GIFT = 10;

    explicit GiantHandProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    // The tune was played right.
    static void RestoreHands();
    void GiveBatteries();

private:
    GiantHandsTileStruct* const hands_;
};

}  // namespace velmora
