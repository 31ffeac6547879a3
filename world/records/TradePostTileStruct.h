#pragma once
// A trade post: the goods it deals in with their price levels, its stock, cash, tax and level.
// Prices follow how far the island lies from each good's cell of origin; the stock is renewed on
// the post's own weekday and the price levels drift once a month around their base.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/ResourceContainer.h"
#include "engine/math/Vector2.h"
#include "world/IslandTileStruct.h"

namespace velmora {

class GameSession;

class TradePostTileStruct : public IslandTileStruct {
public:
    struct ItemSaleRecord {
        std::string key;
        int32_t priceIndex = 0;  // into POSSIBLE_PRICE_RATIOS
        bool operator==(const ItemSaleRecord&) const = default;
    };

    static constexpr int32_t CONTAINER_SIZE = 6;
    static constexpr int32_t MIN_POSSIBLE_TAX = 15;
    static constexpr int32_t MAX_POSSIBLE_TAX = 25;  // exclusive
    static constexpr int32_t MAX_DISCOUNT_LEVEL = 2;
    static constexpr int32_t DISCOUNT_PERCENTAGE = 15;
    static constexpr int32_t MONEY_LEFT_PER_LEVEL = 500;
    static constexpr int32_t MIN_ITEMS_FOR_TRADE = 3;
    static constexpr int32_t MAX_ITEMS_FOR_TRADE = 5;
    static constexpr int32_t MONEY_PER_LEVEL = 1000;  // trade volume to the next level, per level
    static constexpr std::array<float, 5> POSSIBLE_PRICE_RATIOS = {0.5f, 0.75f, 1.f, 1.25f, 1.5f};
    static constexpr const char* NEW_STOCK_MESSAGE = "new_stock_map_warning";

    // Save versions that added fields.
    static constexpr int32_t VERSION_DISCOUNT = 6;
    static constexpr int32_t VERSION_LEVELS = 7;
    static constexpr int32_t VERSION_ABANDONED = 15;

    // The goods posts deal in; the map makes an origin for each.
    static const std::vector<std::string> possible_resource_ids;
    // Goods still to be dealt to new posts. Shared by every map made in this run, so neighbouring
    // posts deal different goods until the deck runs out.
    static std::vector<std::string> remainingItemsToSell;

    using OriginTable = OrderedMap<std::string, engine::Vector2>;

    // Used only before Load.
    TradePostTileStruct();
    // A new post on the island's cell (x, y): deals its goods and stocks up.
    TradePostTileStruct(std::string key, int32_t level, int32_t islandId, ResourceContainer stock, int32_t refreshDay,
                        const OriginTable& origins, int32_t x, int32_t y, int32_t region, bool capital,
                        bool isAbandoned);

    void Init(bool capital, const OriginTable& origins, int32_t x, int32_t y);
    // Renews the stock and the cash. extra widens the upper bound of each good's stock.
    void Refresh(float extra, bool capital);

    // Distance between two cells, rounded half to even.
    static int32_t DistanceRatio(int32_t baseX, int32_t baseY, int32_t targetX, int32_t targetY);
    // The price level a distance gives: climbing over the first cells, then rising and falling in
    // waves of ten, so far-off origins are not always dear.
    static int32_t calculateBasePriceIndex(int32_t distance);

    // -1 for a good not traded here.
    int32_t GetPriceIndex(const std::string& key) const;
    static float GetPriceMultiplier(int32_t index);
    // -1 for a good not traded here.
    float GetPriceRatio(const std::string& key) const;
    // The unit price in bronze coins before tax; -1 for a good not traded here.
    int32_t getPrice(const std::string& key) const;
    float getTaxRatio(const GameSession& session) const;
    // The range the monthly drift keeps a good in; the base level itself with stable prices.
    // -1 for a good without a base level here.
    int32_t GetMinPriceIndex(const std::string& key) const;
    int32_t GetMaxPriceIndex(const std::string& key) const;
    int32_t GetMoneyToNextLevel() const { return tradePostLevel * MONEY_PER_LEVEL; }
    // Counts a trade's value; true when it lifted the post a level.
    bool AddMoneySpent(int32_t sum);
    // Tells the sea map that a shop's stock is new, when the player knows the island.
    static void AnnounceNewStock(const IslandTileStruct& shop);

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;
    void NewDay(int32_t dayNum) override;
    void NewMonth(int32_t monthNum) override;
    bool IsAbandoned() const override { return abandoned; }

    ResourceContainer tileItems{CONTAINER_SIZE};
    int32_t refreshDay = 0;
    int32_t incomeTax = MIN_POSSIBLE_TAX;
    int32_t discountLevel = 0;
    int32_t tradePostLevel = 1;
    int32_t moneyleft = MONEY_LEFT_PER_LEVEL;
    int32_t tradeMoneySpent = 0;
    OrderedMap<std::string, int32_t> priceIndexTable;  // base price level per good
    bool abandoned = false;
    std::vector<ItemSaleRecord> tradeableItems;

private:
    // Deals the good of one slot from the shared deck; false when the deck holds nothing this
    // post does not already trade.
    bool DealSlot(size_t slot, bool capital, const OriginTable& origins, int32_t x, int32_t y);
    int32_t BaseIndexOf(const std::string& key) const;
    static bool StablePrices();
};

}  // namespace velmora
