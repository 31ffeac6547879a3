#pragma once
// The statues: the four character statues are restored by their tunes (three of them reveal the
// fourth tune, the fourth pays gold and the fifth seed), and every statue, the hub statue too,
// lets the captain challenge the skies, which wakes the octopus at sea.
#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"

namespace velmora {

class StatueTileStruct;

class HubStatueProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    static constexpr int32_t LAST_STATUE_GOLD = 3500;
    static constexpr int32_t REWARD_COINS = 7;
    static constexpr float REWARD_COIN_DELAY = 1.75f;

    explicit HubStatueProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    void ChallengeTheSkies();
    // The statue's tune was played right.
    static void RestoreStatue(const IslandTileStruct& record);
    // After each restoration: three statues reveal the fourth tune, all four pay the reward.
    static void CheckDecodeFourthScroll();

    // The restoration flag of a character statue's key; nullptr for the hub statue and others.
    static const char* StatueFlag(const std::string& key);

private:
    StatueTileStruct* const statue_;
};

}  // namespace velmora
