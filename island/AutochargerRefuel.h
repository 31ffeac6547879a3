#pragma once
// What an autocharger tops up at a fuel depot (three quarters of the depot's price a unit) or
// at the player's own mansion (free): the units added and the gold charged. Short of gold, the
// player gets the units the gold pays for, whole ones only, and one unit more on the house; the
// charge never comes to more than the gold there is.
#include <cstdint>
#include <optional>

namespace velmora {

class AutochargerRefuel {
public:
    static constexpr float DEPOT_PRICE_RATIO = 0.75f;

    struct Charge {
        int32_t units = 0;
        int32_t cost = 0;
        bool operator==(const Charge&) const = default;
    };

    // The price of one unit at a depot of this cost per fuel.
    static float DepotPrice(uint8_t costPerFuel) { return static_cast<float>(costPerFuel) * DEPOT_PRICE_RATIO; }
    // None when nothing is needed or the gold does not pay for one unit.
    static std::optional<Charge> For(float price, int32_t fuelNeeded, int32_t gold);
};

}  // namespace velmora
