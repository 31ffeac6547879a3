#pragma once
// The ship shop's comparison panel: each stat of the offered ship, green where it beats the ship
// it is compared with and red where it falls short, that ship's value after it in brackets, and
// the price with the shipwrights' discount.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class ShipData;

class ShipStatsDisplay : public engine::Component {
public:
    static constexpr const char* WORSE_COLOR = "<color=#c1354b>";
    static constexpr const char* BETTER_COLOR = "<color=#298757>";

    // compareWith may be null; an adjusted price of -1 shows the ship's own price.
    void Set(const ShipData& offered, const ShipData* compareWith, int32_t adjustedPrice);

    // The value coloured by whether newValue is below or above oldValue.
    static std::string Compared(const std::string& value, int64_t oldValue, int64_t newValue);
    // x 100, half to even, / 100, printed without trailing zeros.
    static std::string TwoDecimals(float value);
    static int32_t Whole(float value);
    // The price line: the plain price, "price_x_off" or "price_normal".
    static std::string PriceText(int32_t shipPrice, int32_t adjustedPrice);

    engine::Label* shipSize = nullptr;
    engine::Label* maxShipFuel = nullptr;
    engine::Label* fuelConsumption = nullptr;
    engine::Label* storageSize = nullptr;
    engine::Label* necessaryCrewSize = nullptr;
    engine::Label* maxCrewSize = nullptr;
    engine::Label* maxUpgradeSlots = nullptr;
    engine::Label* maxSpeed = nullptr;
    engine::Label* goldCost = nullptr;
};

}  // namespace velmora
