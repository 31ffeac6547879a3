/*
 * Finds the building record at start and switches the crate stacks to match its level; a changed
 * level shows only after another refresh.
 */
#include "trade/TradePost.h"

#include "buildings/BuildingInteractionIcon.h"
#include "engine/scene/GameObject.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

void TradePost::Start() {
    if (!tile)
        if (auto* icon = GetGameObject()->GetComponentInChildren<BuildingInteractionIcon>(true))
            tile = dynamic_cast<TradePostTileStruct*>(icon->islandTile());
    RefreshStorageTiles();
}

void TradePost::RefreshStorageTiles() {
    const int32_t level = tile ? tile->buildingLevel : 0;
    // At level 2 stacks 0, 1 and 2 are shown. Without a record the level counts as 0.
    for (size_t i = 0; i < storageTiles.size(); ++i)
        if (storageTiles[i]) storageTiles[i]->SetActive(i == 0 || level >= static_cast<int32_t>(i));
}

}  // namespace velmora
