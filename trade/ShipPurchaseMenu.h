#pragma once
// The ship shop: the ships a shop sells, one at a time with its picture and its stats against the
// player's ship, the price after the shipwrights' discount, and buying. The old ship is traded in,
// or, when a caravan office has a free berth, the choice window asks what becomes of it; either
// way the island scene reloads with the new ship.
#include <cstdint>
#include <vector>

#include "core/ShipData.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "ui/SingletonPanel.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace velmora {

class GamepadMultiRowMenu;
class ShipPurchasedMenu;
class ShipStatsDisplay;

class ShipPurchaseMenu : public SingletonPanel {
public:
    struct ShipSpriteData {
        ShipData::SHIP_TYPE shipType = ShipData::SHIP_TYPE::STARTER;
        engine::SpritePtr sprite;
    };
    static inline engine::Vector2 HiddenPos{0.0f, -1024.0f};
    static constexpr const char* ISLAND_SCENE = "MapScene";
    static constexpr float RELOAD_FADE_TIME = 1.0f;

    void Show(ShipData* ship, const std::vector<ShipData>& ships);
    void Refresh();
    void GoLeft();
    void GoRight();
    void ConfirmPurchase();
    // The purchase question's yes.
    void ConfirmShipPurchase();
    void Close();

    int32_t getShipPriceFromStruct(const ShipData& ship) const;
    int32_t getShipPrice(int32_t idx) const;
    // The dialog text of a purchase: the price, and what becomes of the old ship and its goods.
    std::string PurchaseQuestion() const;

    // Fades the canvas to black and loads the island scene again, with the new ship.
    static void ReloadOnNewShipPurchase(engine::RectTransform* canvas);

    GamepadMultiRowMenu* shipMenu = nullptr;
    engine::Image* shipImage = nullptr;
    ShipStatsDisplay* shipStatsDisplay = nullptr;
    ShipPurchasedMenu* purchasedShipMenu = nullptr;
    int32_t inputHandler = -1;
    ShipData* activeShip = nullptr;
    int32_t index = 0;
    std::vector<ShipSpriteData> shipSprites;
    std::vector<ShipData> soldShips;
    bool actionTaken = false;
    engine::RectTransform* canvas = nullptr;
    engine::GameObject* menuOverlay = nullptr;

protected:
    void Update() override;

private:
    const ShipData* Shown() const;
};

}  // namespace velmora
