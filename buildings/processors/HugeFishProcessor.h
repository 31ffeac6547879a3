#pragma once
// The huge fish: it eats the ship's water, toward the feed-the-monster goal. Once its name is
// known it goes by Sam.
#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"

namespace velmora {

class GameSession;

class HugeFishProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit HugeFishProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    // The fish has told its name.
    static bool NameRevealed(const GameSession* session);
    // How much one feeding gives: as much water as the ship has, no more than the goal still
    // wants, and at least 1.
    static int32_t FeedingAmount(GameSession& session);
    void StartFeeding();
};

}  // namespace velmora
