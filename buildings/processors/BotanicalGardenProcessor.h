#pragma once
// The ruined botanical garden: once all six seeds and the newspaper story are in hand and the
// wise men have set the task, it is rebuilt, replanted, and finished with the garden's song.
#include <optional>
#include <vector>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"
#include "core/ResourceCostHint.h"

namespace velmora {

class BotanicalGardenTileStruct;
class GameSession;

class BotanicalGardenProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    using CostList = std::vector<ResourceCostHint::ResourceCostRecord>;

    explicit BotanicalGardenProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    // All six seeds and the newspaper story: the letter about the garden may come.
    static bool botanicalLetterAvailable(const GameSession* session);
    // ... and the wise men have given the final task.
    static bool botanicalBuildingAvailable(const GameSession* session);

    // The costs the card lists: the current stage's while the garden is available.
    std::optional<CostList> CardCosts() const;
    // Rebuilds (stage 0) or replants (stage 1).
    void RestoreStage();

    BotanicalGardenTileStruct* const botanicalTile;
    const CostList ARCHITECTURE_REQUIREMENTS;
    const CostList REPLANT_REQUIREMENTS;

private:
    const CostList* StageCosts() const;
};

}  // namespace velmora
