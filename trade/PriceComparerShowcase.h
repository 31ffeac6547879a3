#pragma once
// A scene with the town price table open over a few towns, for screenshot runs:
//   velmora --screenshot prices.png --scene trade_price_table --frames 60
namespace velmora {

class PriceComparerShowcase {
public:
    static void Register();
};

}  // namespace velmora
