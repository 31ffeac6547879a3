#pragma once
// The giant hands: abandoned until the captain plays the decoded tune on a duduk; restored, they
// hand out ten batteries every few days.
#include "buildings/BuildingProcessor.h"

namespace velmora {

class GiantHandsTileStruct;

class GiantHandProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    static constexpr int32_t BATTERY_GIFT = 10;

    explicit GiantHandProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    // The card templates are not in the game yet: no card.
    engine::GameObject* getDescriptor() override { return nullptr; }

    // The tune was played right.
    static void RestoreHands();
    void GiveBatteries();

private:
    GiantHandsTileStruct* const hands_;
};

}  // namespace velmora
