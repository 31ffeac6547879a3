#pragma once
// A scene of the trade-post exchange: the ship's hold, the post's stock, the buying and selling
// windows with a few goods picked and the taxed balance, over the dimmed island, for screenshot
// runs:
//   velmora --screenshot trade.png --scene trade_post_exchange --frames 30
// and of the seller purchase ("trade_purchase"): the wise men's wares, a basket and its price.
namespace velmora {

class TradePostExchangeShowcase {
public:
    static void Register();
};

}  // namespace velmora
