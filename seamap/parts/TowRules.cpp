/*
 * Prices a tow and picks its destination in one pass over the islands, falling back on the capital
 * and then on the first island.
 */
#include "seamap/parts/TowRules.h"

#include "world/GameMap.h"
#include "world/IslandMapStruct.h"

namespace velmora {

// Integer division: 95 gold gives 9 + 10 = 19.
int32_t TowRules::getTowCost(int32_t gold) { return gold / 10 + 10; }

int32_t TowRules::TowTarget(const GameMap& map, engine::Vector2 shipPosition) {
    int32_t best = -1;
    float bestDistance = 0.f;
    for (const auto& island : map.islands) {
        if (!island || !island->HasTile(FUEL_DEPOT_KEY)) continue;
        const float distance = engine::Vector2::Distance(island->mapPos, shipPosition);
        // A best of -1 means no depot found yet, so the starting distance of 0 is not compared.
        if (best == -1 || distance < bestDistance) {
            best = island->islandId;
            bestDistance = distance;
        }
    }
    if (best != -1) return best;
    if (map.capitalIsland) return map.capitalIsland->islandId;
    return map.islands.empty() || !map.islands.front() ? -1 : map.islands.front()->islandId;
}

}  // namespace velmora
