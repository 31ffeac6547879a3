#pragma once
// A house: hire crew for the player's ship, take a tourist aboard, or meet Ian for his story.
#include <cstdint>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"
#include "buildings/QuestOfferSlot.h"
#include "world/records/HouseTileStruct.h"

namespace velmora {

class HouseProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit HouseProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    void Hire();
    void HireAllYouCan();
    // Needs nothing of this processor: the row may be pressed after the panel dropped it.
    static void OfferQuest();
    void ExplainHumans();
    void IanQuestIntro();

    // Ian's story quest can start at this house.
    static bool IanQuestAvailable(const IslandTileStruct& record);
    // The tourist on offer, shared by every house for the whole run.
    static QuestOfferSlot& Offers();

    // One crew member's price after the recruiter skill, truncated.
    int32_t HirePrice() const;
    // Berths free on the player ship.
    static int32_t FreeBerths();

private:
    HouseTileStruct* house() const { return dynamic_cast<HouseTileStruct*>(tile); }
    // The new crew walk from this house to the docked ship.
    void SendToShip(int32_t hired) const;
};

}  // namespace velmora
