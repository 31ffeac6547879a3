#include "island/AutochargerRefuel.h"

#include <cmath>

namespace velmora {

std::optional<AutochargerRefuel::Charge> AutochargerRefuel::For(float price, int32_t fuelNeeded, int32_t gold) {
    if (fuelNeeded < 1) return std::nullopt;
    if (price > static_cast<float>(gold)) return std::nullopt;
    const int32_t fullCost = static_cast<int32_t>(std::nearbyint(price * static_cast<float>(fuelNeeded)));
    if (fullCost <= gold) return Charge{fuelNeeded, fullCost};
    // Only whole units the gold covers: rounding the count up would charge more than the gold.
    const float affordable = std::floor(static_cast<float>(gold) / price);
    const int32_t units = static_cast<int32_t>(affordable);
    const int32_t cost = static_cast<int32_t>(std::nearbyint(price * affordable));
    return Charge{units + 1, cost};
}

}  // namespace velmora
