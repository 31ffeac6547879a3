#pragma once
// What every built gatherer shares: it works by itself each day, so its menu holds only the
// production-limit slider of its one good.
#include <string>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"

namespace velmora {

class GathererProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    GathererProcessor(IslandTileStruct* buildingTile, std::string good);

    BuildingOptionList getBuildingOptions() override;
    // The good and how much of it the gatherer makes a day.
    engine::GameObject* getDescriptor() override;

    // Shared by every gatherer: the generic production card.
    static InfoCardTemplate cardTemplate;

    const std::string& good() const { return good_; }

private:
    std::string good_;
};

}  // namespace velmora
