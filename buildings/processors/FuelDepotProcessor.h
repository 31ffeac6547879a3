#pragma once
// The fuel depot: refuel the player's ship fully, by half, or with what gold is left; a player
// stranded with an empty tank and too little gold can only declare bankruptcy here.
#include <cstdint>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"
#include "world/records/FuelDepotTileStruct.h"

namespace velmora {

class FuelDepotProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    static constexpr int32_t FUEL_PARTICLE_AMOUNT = 6;

    explicit FuelDepotProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    void Refuel();
    void RefuelHalf();
    void RefuelAllYouCan();
    void DeclareBankrupcy();
    // The sound and flying fuel icons of a paid refuel.
    static void PlayRechargeAnim(int32_t particleAmount);

    // The price of the missing fuel, and of half of it (half to even).
    int32_t FullPrice() const;
    int32_t HalfPrice() const;

private:
    int32_t UnitPrice() const;
};

}  // namespace velmora
