/*
 * Switches a building's sprite between its normal and abandoned look, as the tile record behind
 * its icon says. Refresh can be called again whenever the record changes, but relies on Start
 * having stored the normal sprite. Without an icon or record the building counts as not abandoned.
 */
#include "island/displays/AbandonedProcessor.h"

#include "buildings/BuildingInteractionIcon.h"
#include "engine/render/SpriteRenderer.h"
#include "island/displays/StaticMobSpawner.h"
#include "world/IslandTileStruct.h"

namespace velmora {

bool AbandonedProcessor::ShowsAbandoned(const IslandTileStruct& record) {
    const std::string& key = record.buildingType;
    const bool townBuilding = key == IslandTileStruct::SHIP_SHOP_IDENTIFICATOR ||
                              key == IslandTileStruct::TRADEPOST_IDENTIFICATOR ||
                              key == IslandTileStruct::HOUSE_IDENTIFICATOR;
    return townBuilding && record.IsAbandoned();
}

void AbandonedProcessor::Start() {
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    // Read before Refresh, which may put the abandoned sprite in its place.
    if (sr) normalSprite = sr->GetSprite();
    Refresh();
}

void AbandonedProcessor::Refresh() {
    const IslandTileStruct* record = targetLookupIcon ? targetLookupIcon->islandTile() : nullptr;
    const bool abandoned = record && ShowsAbandoned(*record);
    if (abandoned && sms) sms->Clear();
    if (sr) sr->SetSprite(abandoned ? abandonedSprite : normalSprite);
}

}  // namespace velmora
