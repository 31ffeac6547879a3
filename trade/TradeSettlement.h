#pragma once
// Settling an exchange: the model side of the confirm button, all or nothing.
//
// While an exchange is open the hold, the post's stock and the seller's goods are not touched:
// the windows show working copies and the pending windows hold what the player picked. Settling
// checks everything on copies first and only then changes the real containers, the gold, the
// post and the captain in one step, so a save taken at any moment of an exchange holds either
// the state before it or the state after it.
#include <cstdint>
#include <string>

#include "core/Economy.h"

namespace velmora {

class GameSession;
class ResourceContainer;
class TradePostTileStruct;

class TradeSettlement {
public:
    // What a settled trade-post exchange did; refusal is the notice key when nothing changed.
    struct Result {
        std::string refusal;
        int32_t sum = 0;      // the taxed balance: positive paid by the player, negative paid to them
        bool wash = false;    // both pending windows held the same goods
        int32_t revenue = 0;  // gross value of what the player sold
        int32_t volume = 0;   // gross value of what the player bought
        int32_t profit = 0;   // of the sales over the player's average purchase prices
        int32_t experience = 0;
        // The post's trade volume, shown on the growth panel when recorded.
        bool volumeRecorded = false;
        int32_t volumeBefore = 0;
        int32_t volumeAfter = 0;
        int32_t volumeNeeded = 0;
        bool levelUp = false;
        bool Settled() const { return refusal.empty(); }
    };

    // The pending balance as the windows booked it.
    struct Balance {
        int32_t sum = 0;
        const Economy::PricingTable* itemsSoldByPlayer = nullptr;
        const Economy::PricingTable* itemsSoldByAI = nullptr;
    };

    static constexpr int32_t PROFIT_PER_EXPERIENCE = 20;
    static constexpr const char* GOODS_CHANGED = "exchange_goods_changed";

    // selling and buying are the pending windows: goods still in the hold and in the stock.
    static Result SettleTradePost(ResourceContainer& hold, ResourceContainer& stock, const ResourceContainer& selling,
                                  const ResourceContainer& buying, const Balance& balance,
                                  TradePostTileStruct& post, GameSession& session);

    // The seller purchase: the basket's goods from the seller into the hold for the basket's sum.
    // Empty on success, else the refusal's notice key.
    static std::string SettlePurchase(ResourceContainer& hold, ResourceContainer& seller,
                                      const ResourceContainer& basket, int32_t sum, GameSession& session);

    // Takes every stack of goods out of the container, all or nothing; false when it lacks some.
    static bool RemoveAll(ResourceContainer& from, const ResourceContainer& goods);
    // Adds every stack of goods with the catalogue's stack limits; what finds no room is lost.
    static void AddAll(ResourceContainer& into, const ResourceContainer& goods);
};

}  // namespace velmora
