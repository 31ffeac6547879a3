#pragma once
// Makes a new ship of a type from the fixed stat tables: the first ship of a game, the ships the
// shipyards stock and the sages' turtle ship all come from here.
#include <cstdint>
#include <memory>

#include "core/ShipData.h"

namespace velmora {

class ShipGenerator {
public:
    // The fixed stats of one ship type, before upkeep and price are worked out from them.
    struct ShipStats {
        float speed = 30.0f;
        int32_t basePrice = 0;
        int32_t moduleSlots = 0;
        float maxFuel = 0.0f;
        float fuelPerSecond = 0.0f;
        int32_t maxCrew = 0;
        int32_t optimalCrew = 0;
        int32_t crew = 0;
        int32_t holdSlots = 0;
    };

    // The table row of a type; a type outside the table gives zeros with speed 30.
    static ShipStats GetStats(ShipData::SHIP_TYPE shipType);
    // Crew wages plus hold upkeep.
    static int32_t WeeklyUpkeep(const ShipStats& stats);
    // Bigger tanks and holds cost more, and more so for the larger types.
    static int32_t Price(ShipData::SHIP_TYPE shipType, const ShipStats& stats);

    static ShipData GenerateShip(ShipData::SHIP_TYPE shipType);
    static std::unique_ptr<ShipData> GenerateShipPtr(ShipData::SHIP_TYPE shipType);
};

}  // namespace velmora
