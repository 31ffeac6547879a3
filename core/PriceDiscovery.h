#pragma once
// What the player knows of trade-post prices: which posts were seen, and which of the five price
// levels of each good were seen anywhere. Price displays read a good's level relative to that
// knowledge, so a player who has only seen a good cheap is not told it is cheap.
#include <cstdint>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace velmora {

class PriceDiscovery {
public:
    struct PriceInfo {
        std::vector<int32_t> discoveredIndexes;  // sorted ascending, no duplicates
    };
    // One good a trade post trades and the index of its current price ratio.
    struct TradedPrice {
        std::string key;
        int32_t priceIndex = 0;
    };

    static constexpr int32_t PRICE_LEVEL_COUNT = 5;

    PriceDiscovery() = default;
    PriceDiscovery(engine::BinaryReader& reader, int32_t version);

    // Records a trade post on the given island as seen with the prices it trades at now.
    // True when the island had not been seen before.
    bool Discover(int32_t islandId, const std::vector<TradedPrice>& tradedGoods);
    int32_t GetPerceivedPriceIndex(const std::string& key, int32_t actualIndex) const;

    void Save(engine::BinaryWriter& writer) const;

    std::vector<int32_t> discoveredTowns;
    OrderedMap<std::string, PriceInfo> discoveredPrices;
};

}  // namespace velmora
