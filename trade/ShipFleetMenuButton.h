#pragma once
// One caravan in the fleet list: its size and colour, and buttons to plan its route on the sea
// map, sell it, or look into its hold.
#include <cstdint>
#include <functional>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class ContainerControls;
class ShipData;
class ShippingOfficeTileStruct;

class ShipFleetMenuButton : public engine::Component {
public:
    using ActionCallback = std::function<void()>;

    // What plans a caravan's route: the sea-map window shown over the island scene, with the
    // caravan route editor.
    class CaravanRoutePlanner {
    public:
        virtual ~CaravanRoutePlanner() = default;
        virtual void PlanRoute(int32_t caravanIndex, ShipData& caravan) = 0;
    };

    static constexpr int32_t CARAVAN_HINT = 0;
    static constexpr int32_t SELL_HINT = 1;
    static constexpr int32_t STORAGE_HINT = 2;
    static constexpr float RESALE_SHARE = 0.4f;

    void Init(int32_t shipIndex, ShippingOfficeTileStruct* office, ActionCallback onSold, CaravanRoutePlanner* map,
              engine::SpritePtr sprite, engine::Color color);
    void OnClickSetRoutes();
    void OnClickSell();
    // The question's yes: the caravan is sold and the list rebuilt.
    void SellConfirmed();
    void OnClickStorage();
    void ShowCaravanRouteHint();
    void ShowSellHint();
    void ShowStorageHint();
    void HideHint(int32_t kind);

    // What a caravan sells for: 40 % of its price, single precision, half to even.
    static int32_t ResaleValue(const ShipData& ship);

    engine::Label* shipName = nullptr;
    engine::Image* shipImage = nullptr;
    int32_t id = 0;
    engine::Button* plotRouteButton = nullptr;
    engine::Button* sellButton = nullptr;
    engine::Button* seeStorageButton = nullptr;
    ShippingOfficeTileStruct* shippingOffice = nullptr;
    ActionCallback sellCallback;
    CaravanRoutePlanner* mapWindow = nullptr;
    ContainerControls* exchangeScreen = nullptr;
    int32_t hintMode = -1;

private:
    ShipData* Caravan() const;
    void ShowHint(int32_t kind, engine::Button* over, const char* header, const char* text);
};

}  // namespace velmora
