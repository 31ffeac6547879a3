#pragma once
// What a tow costs and where it goes. A ship with an empty tank and no batteries is towed to
// the nearest island with a fuel depot, visited or not; on a map without depots it is towed to
// the capital, so the player is never left at sea with no way on.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace velmora {

class GameMap;

class TowRules {
public:
    static constexpr const char* FUEL_DEPOT_KEY = "velmora_fueldepot";

    // A tenth of the gold (toward zero) plus 10.
    static int32_t getTowCost(int32_t gold);
    // The island the tow goes to: the nearest with a working fuel depot (an island replaces the
    // best so far only when strictly nearer), else the capital; -1 on a map without islands.
    static int32_t TowTarget(const GameMap& map, engine::Vector2 shipPosition);
};

}  // namespace velmora
