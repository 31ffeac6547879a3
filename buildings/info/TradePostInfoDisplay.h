#pragma once
// The trade post's card: its name, the day its stock is renewed, one line per good it deals in
// with the price word the player believes, and the cash the post has left.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Label;
}

namespace velmora {

class PriceDiscovery;
class TradePostTileStruct;

class TradePostInfoDisplay : public engine::Component {
public:
    static constexpr float LINE_HEIGHT = 32.0f;
    static constexpr float FIXED_HEIGHT = 116.0f;
    static constexpr float LINE_X = 4.0f;
    // Follows a price word the player has not fully seen.
    static constexpr const char* UNSURE_MARK = "(?)";

    void Init(const TradePostTileStruct& tile, const PriceDiscovery& pd);

    // The text key of a price level 0 to 4; anything above reads as very expensive.
    static std::string getPricingText(int32_t index);
    // The card's title key and its stock-renewal line, shared with the exchange panel.
    static std::string TitleKey(const TradePostTileStruct& tile);
    static std::string RefreshText(const TradePostTileStruct& tile);

    engine::Label* name = nullptr;
    engine::Label* newItemsOn = nullptr;
    engine::Label* moneyLeft = nullptr;
    engine::Prefab lineTemplate;
};

}  // namespace velmora
