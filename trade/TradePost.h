#pragma once
// The trade post's object in the island scene: the building record it stands for, the stacks of
// crates drawn beside it (one more per level), and the two containers the exchange screen uses
// for what the player is buying and selling there.
//
// The island scene's building layout puts this on every drawn trade post; when it starts it takes
// the record of the building's tap icon unless `tile` was set already. The exchange screen fills
// and empties the two containers while an exchange is open. They only ever hold goods that are
// still in the hold or the post's stock, so nothing is lost when the scene ends mid-exchange.
#include <cstdint>
#include <vector>

#include "core/ResourceContainer.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace velmora {

class TradePostTileStruct;

class TradePost : public engine::Component {
public:
    static constexpr int32_t EXCHANGE_SLOTS = 6;

    // Shows crate stack i exactly when the post's level is at least i (the first always).
    void RefreshStorageTiles();

    TradePostTileStruct* tile = nullptr;
    std::vector<engine::GameObject*> storageTiles;
    ResourceContainer exchangeContainerPlayerBuying{EXCHANGE_SLOTS};
    ResourceContainer exchangeContainerPlayerSelling{EXCHANGE_SLOTS};

protected:
    void Start() override;
};

}  // namespace velmora
