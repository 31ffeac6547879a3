#pragma once
// What every built gatherer shares: it works by itself each day, so its menu holds only the
// production-limit slider of its one good.
#include <string>

#include "buildings/BuildingProcessor.h"

namespace velmora {

class GathererProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    GathererProcessor(IslandTileStruct* buildingTile, std::string good)
        : BuildingProcessor(buildingTile), good_(std::move(good)) {}

    BuildingOptionList getBuildingOptions() override;
    // The production cards are not in the game yet.
    engine::GameObject* getDescriptor() override { return nullptr; }

    const std::string& good() const { return good_; }

private:
    std::string good_;
};

}  // namespace velmora
