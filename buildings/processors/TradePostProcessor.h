#pragma once
// The trade post: opens the exchange with the post's stock and sells up to two tax cuts for
// guild tickets.
#include <vector>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"
#include "core/ResourceCostHint.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

class TradePostProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit TradePostProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info cards, kept for the run.
    static InfoCardTemplate cardTemplate;
    static InfoCardTemplate abandonedTemplate;

    void StartTrade();
    // Asks first; the answer yes is ConfirmReduceTax.
    void ReduceTaxRate();
    void ConfirmReduceTax();
    void ReduceTaxRateHint();
    // The next tax step's price in guild tickets.
    std::vector<ResourceCostHint::ResourceCostRecord> getUpgradeCost() const;

private:
    TradePostTileStruct* post() const { return dynamic_cast<TradePostTileStruct*>(tile); }
};

}  // namespace velmora
