#pragma once
// The old lighthouse: restored in five paid steps toward the lighthouse goal. Each step is paid
// in goods from the ship's hold; the goal itself advances only through the "buildprogress"
// message, which the objective tracker applies, so the tower and the goal never disagree.
#include <optional>
#include <vector>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"
#include "core/ResourceCostHint.h"

namespace velmora {

class BuildLighthouseWincondition;

class LighthouseProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    using CostList = std::vector<ResourceCostHint::ResourceCostRecord>;

    explicit LighthouseProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    // What the step costs; none past the last step.
    static std::optional<CostList> getStepCosts(int32_t step);
    // The costs the card lists: the next step's while one remains, none otherwise.
    static std::optional<CostList> CardCosts();

    void UpgradeLighthouse();
    void ShowLighthouseCostTooltip();
    void Upgrade();

private:
    static BuildLighthouseWincondition* Goal();
};

}  // namespace velmora
