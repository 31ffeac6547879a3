#pragma once
// The ship workshop: fits the basic modules, and is where Yvo asks for help with the workshop
// of his own that leads the story on.
#include <vector>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"

namespace velmora {

class GameSession;

class ShipWorkshopProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit ShipWorkshopProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    // Yvo's quest can start: in the campaign, not done before, not running, and a free quest slot.
    static bool YvaOraQuestAvailable(GameSession& session);

    static const std::vector<ShipData::SHIP_ADDON>& MODULES();
};

}  // namespace velmora
