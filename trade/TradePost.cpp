#include "trade/TradePost.h"

#include "engine/scene/GameObject.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

void TradePost::RefreshStorageTiles() {
    const int32_t level = tile ? tile->buildingLevel : 0;
    for (size_t i = 0; i < storageTiles.size(); ++i)
        if (storageTiles[i]) storageTiles[i]->SetActive(i == 0 || level >= static_cast<int32_t>(i));
}

}  // namespace velmora
