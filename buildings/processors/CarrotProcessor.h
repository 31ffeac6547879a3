#pragma once
// The singing carrot: a song every few days, and the fourth seed once the carrot counts the
// captain among its closest friends.
#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"

namespace velmora {

class CarrotTileStruct;

class CarrotProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    static constexpr int16_t SONG_RELOAD_DAYS = 3;

    explicit CarrotProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    // Every friendship tier of the carrot's faction has been passed.
    static bool FriendshipComplete();
    void GiveFriendshipAward();
    void StartSong();

private:
    CarrotTileStruct* const carrot_;
};

}  // namespace velmora
