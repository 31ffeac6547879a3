#pragma once
// The look of the exchange screen: the dimming layer, the info panel above the windows, the
// bazaar price dialog and the two price hints with the average purchase price and the demand
// bar. The windows themselves are the container window template.
namespace engine {
class Canvas;
}

namespace velmora {

class ContainerControls;
class EffectDirector;

class ExchangeScreenLayout {
public:
    static constexpr const char* HINT_PRICE_AVERAGE = "trade/hint_price_average";
    static constexpr const char* HINT_PRICE_DEMAND = "trade/hint_price_demand";

    // Registers the hint templates (again is harmless).
    static void RegisterTemplates();
    // The screen under the canvas, wired to the scene's effect director (whose two price hints it
    // sets to this screen's templates).
    static ContainerControls* Build(engine::Canvas* canvas, EffectDirector* director);
};

}  // namespace velmora
