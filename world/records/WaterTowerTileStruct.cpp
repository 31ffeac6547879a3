/*
 * Tracks a tower's water and whether it works. Each day that starts with water marks it
 * functional, which raises getBonus, and then drains it if the island has a spice, tea or apple
 * gatherer.
 */
#include "world/records/WaterTowerTileStruct.h"

#include <algorithm>

#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"

namespace velmora {

void WaterTowerTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    functional = reader.ReadBool();
    waterLeft = reader.ReadInt32();
}

void WaterTowerTileStruct::Save(engine::BinaryWriter& writer) const {
    IslandTileStruct::Save(writer);
    writer.WriteBool(functional);
    writer.WriteInt32(waterLeft);
}

int32_t WaterTowerTileStruct::getMaxWater() const { return 60 * getWaterPerDay(); }

// Level 1 uses 4 units a day and holds 240, enough for 60 days; its bonus is 2 once functional.
int32_t WaterTowerTileStruct::getWaterPerDay() const { return (buildingLevel + 1) * (buildingLevel + 1); }

float WaterTowerTileStruct::getBonus() const {
    return functional ? 1.f + 0.5f * static_cast<float>(buildingLevel + 1) : 1.f;
}

void WaterTowerTileStruct::NewDay(int32_t /*dayNum*/) {
    // Returns without clearing functional, so an empty tower keeps its bonus.
    if (waterLeft < 1) return;
    // A tower that ran dry keeps watering: only the first fill matters for the bonus.
    functional = true;
    const GameMap* map = ActiveSession::Map();
    const IslandMapStruct* island = map ? map->GetIslandWithId(islandId) : nullptr;
    if (!island) return;
    if (island->HasTile(SPICE_GATHERER_IDENTIFICATOR) || island->HasTile(TEA_GATHERER_IDENTIFICATOR) ||
        island->HasTile(APPLE_GATHERER_IDENTIFICATOR)) {
        // Stops at 0 when less than a day's use is left.
        waterLeft = std::max(0, waterLeft - getWaterPerDay());
    }
}

}  // namespace velmora
