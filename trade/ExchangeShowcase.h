#pragma once
// A scene of the exchange screen in its storage mode: the ship's hold beside a building's stored
// goods over the dimmed island, a marked good and the hint of a selected one, for screenshot runs:
//   velmora --screenshot exchange.png --scene trade_exchange --frames 30
namespace velmora {

class ExchangeShowcase {
public:
    static void Register();
};

}  // namespace velmora
