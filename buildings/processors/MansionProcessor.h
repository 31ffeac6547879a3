#pragma once
// The mansion on an island the player can own. Once the island is the player's, it offers the
// mansion designer, paid expansions of its grounds, the exchange of goods with its store and a
// free refuel; before that only the purchase of the island.
#include <vector>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"
#include "core/ResourceCostHint.h"

namespace velmora {

class MansionTileStruct;

class MansionProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    using CostList = std::vector<ResourceCostHint::ResourceCostRecord>;

    static constexpr const char* UPDATES_CHANNEL = "mansion_updates";
    static constexpr const char* EXPANDED_KEY = "mansion_expanded";
    static constexpr int32_t GOLD_PER_PART = 5000;
    static constexpr float BORDER_PER_PART = 32.0f;
    // Fuel icons flown for the free refill: more than a paid full tank at a depot.
    static constexpr int32_t FUEL_ICONS = 8;

    explicit MansionProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    // The gold for the expansion asked with this many parts bought: step x 5000.
    static CostList getStepCosts(int32_t step);

    void BuildMansion();
    void UpgradeMansion();
    void StartExchange();
    void Refuel();
    void ShowBuildMansionTooltip();
    void ShowMansionUpgradeCostTooltip();
    void Upgrade();

    // The same record as tile; nullptr when the record is not a mansion record.
    MansionTileStruct* const mansionTile;

private:
    bool OwnedByPlayer() const;
};

}  // namespace velmora
