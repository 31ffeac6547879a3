#pragma once
// The island scene's exchange panel over a trade post: its name, the stock-renewal day, a price
// picture for each good it deals in (marked while the player is unsure of it) and the income tax.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class GameSession;
class InfoDayDisplay;
class PriceDiscovery;
class TradePostTileStruct;

class TradePostMapSceneInfoDisplay : public engine::Component {
public:
    // The tax line reads the captain's skill from this session; the active one when unset.
    void Init(const TradePostTileStruct& tile, const PriceDiscovery& pd, const GameSession* session = nullptr);

    // The picture of a price level 0 to 4; anything above shows the very expensive one.
    engine::SpritePtr getPricingSprite(int32_t index) const;

    engine::Label* header = nullptr;
    engine::Label* taxDisplay = nullptr;
    engine::Label* newItemsOn = nullptr;
    // Cheap, below normal, normal, expensive, very expensive.
    std::array<engine::SpritePtr, 5> priceSprites{};
    std::vector<InfoDayDisplay*> itemDisplays;
};

}  // namespace velmora
