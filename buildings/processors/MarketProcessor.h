#pragma once
// The market: the crew open a stall and sell goods to passers-by.
#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"

namespace velmora {

class MarketProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    static constexpr const char* TRADE_FLAG = "TRADING";
    explicit MarketProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    void StartTrade();

private:
    static bool StallRunning();
};

}  // namespace velmora
