#pragma once
// The shipwreck island: the rescue of the wreck's survivors, then a chicken the player feeds
// wheat, hatches from an egg, pets, and takes golden eggs from.
#include <vector>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"
#include "core/ResourceCostHint.h"

namespace velmora {

class GameSession;
class ShipWreckChickenTileStruct;

class ShipWreckProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    static constexpr int32_t WHEAT_FOR_EGG = 100;
    static constexpr int32_t RESCUE_CREW_ABOVE = 20;
    static constexpr int32_t PET_GROWTH_ABOVE = 3;
    static constexpr const char* GOLDEN_EGG = "res_golden_egg";
    static const std::vector<ResourceCostHint::ResourceCostRecord> costs;

    explicit ShipWreckProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info cards, kept for the run.
    static InfoCardTemplate cardTemplate;
    static InfoCardTemplate chickenTemplate;

    // The rescue can be offered: a campaign, room for a quest, a wreck still waiting and a ship
    // that carries more than twenty crew.
    static bool isShipwreckQuestAvailable(const GameSession& session, const ShipWreckChickenTileStruct& wreck);

    void OfferRescue();
    void DeliverWheat();
    void PutAnEgg();
    void TakeEggs();
    void PetChicken();
    void ProvideWheat();

    ShipWreckChickenTileStruct* const shipwreckTile;
};

}  // namespace velmora
