#pragma once
// The rules of buying a ship: the shipwrights' discount, the trade-in value of the old ship, the
// caravan office that can keep a ship, and the three ways a purchase ends (trade the old ship in,
// keep the new one at the office, keep the old one there).
//
// Each way pays for the new ship and replaces ships in one step, so a save taken while the
// player is still choosing holds the old ship and the money, never neither.
#include <cstdint>
#include <memory>

namespace velmora {

class GameMap;
class GameSession;
class ShipData;
class ShippingOfficeTileStruct;

class ShipPurchase {
public:
    static constexpr const char* SHIPWRIGHTS_FACTION = "velmora_shipshop";
    static constexpr const char* CARAVAN_OFFICE = "velmora_caravan_office";
    static constexpr float LEVEL_ONE_SHARE = 0.85f;
    static constexpr float LEVEL_TWO_SHARE = 0.70f;
    static constexpr float TRADE_IN_SHARE = 0.4f;

    // The session's world map; nullptr without a session or a world map.
    static GameMap* MapOf(GameSession* session);

    // The ship's price after the shipwrights' discount (single precision, half to even).
    static int32_t DiscountedPrice(const ShipData& ship, const GameMap* map);
    // 40 % of the old ship's discounted price, in single precision, half to even.
    static int32_t TradeInValue(const ShipData& oldShip, const GameMap* map);

    struct Offices {
        bool any = false;                             // the map has a caravan office at all
        ShippingOfficeTileStruct* chosen = nullptr;   // the last one in island order with a free berth
    };
    static Offices FindOffices(GameMap* map);

    // A fresh ship of the offered kind for the player: crew as far as it takes them, half a tank,
    // the price paid, an empty hold and empty module slots.
    static std::unique_ptr<ShipData> MakeNewShip(const ShipData& offered, const ShipData& current, int32_t pricePaid);

    // Whether the new hold cannot take all the goods of the old one.
    static bool LosesGoods(const ShipData& oldShip, const ShipData& newShip);

    // The player's ship becomes the new one with the goods moved over (what does not fit is
    // lost) and the modules copied as far as the new slots go; gold changes by tradeIn - price.
    static void TradeIn(GameSession& session, std::unique_ptr<ShipData> newShip, int32_t price, int32_t tradeIn);
    // The new ship goes to the office; the player keeps the old one with its goods and modules.
    static void KeepNewAtOffice(GameSession& session, std::unique_ptr<ShipData> newShip, int32_t price,
                                ShippingOfficeTileStruct& office);
    // The new ship becomes the player's with the goods that fit and the modules moved over; the
    // old one goes to the office with whatever did not fit aboard the new one.
    static void KeepOldAtOffice(GameSession& session, std::unique_ptr<ShipData> newShip, int32_t price,
                                ShippingOfficeTileStruct& office);
};

}  // namespace velmora
