#pragma once
// The choice after buying a ship while a caravan office has a free berth: sell the old ship, keep
// the old one and send the new one to the office, or keep the new one and send the old one there.
//
// Nothing is paid until a choice is made, and only the three buttons end the window (it takes no
// back key), so a save taken while it is open holds the old ship and the money.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/ShipData.h"
#include "engine/math/Vector2.h"
#include "ui/SingletonPanel.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

namespace velmora {

class GamepadMultiRowMenu;
class ShippingOfficeTileStruct;

class ShipPurchasedMenu : public SingletonPanel {
public:
    using OnShipReplacement = std::function<void()>;
    static inline engine::Vector2 HiddenPos{0.0f, -1500.0f};

    // price is what the new ship costs, paid with the choice (0 when it was paid already);
    // payOnChoice takes any other price (goods) then too, and a choice it refuses is not made.
    void Show(ShipData* oldShip, std::unique_ptr<ShipData> newShip, int32_t oldShipCost,
              ShippingOfficeTileStruct* shippingOffice, OnShipReplacement onShipReplacement, int32_t price = 0,
              std::function<bool()> payOnChoice = nullptr);
    void SellOldShip();
    void CaravanNewShip();
    void CaravanOldShip();
    void Close();

    bool IsChoosing() const { return static_cast<bool>(newShip) && !actionTaken; }

    engine::RectTransform* menuContainer = nullptr;
    GamepadMultiRowMenu* menu = nullptr;
    ShipData* oldShip = nullptr;
    std::unique_ptr<ShipData> newShip;
    OnShipReplacement onShipReplacement;
    int32_t oldShipPrice = 0;
    ShippingOfficeTileStruct* shippingOffice = nullptr;
    engine::Label* sellOldShipLabel = nullptr;
    engine::Label* sendOffNewLabel = nullptr;
    engine::Label* sendOffOldLabel = nullptr;
    engine::GameObject* menuOverlay = nullptr;
    int32_t pricePending = 0;
    std::function<bool()> payOnChoice;
    bool actionTaken = false;

private:
    // False when the choice cannot be made any more (made already, or the gold is gone).
    bool BeginChoice();
};

}  // namespace velmora
