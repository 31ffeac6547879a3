/*
 * Remembers which trade posts and price levels the player has seen, and translates a real price
 * level into the one to show. Discover collects the knowledge, GetPerceivedPriceIndex reads it,
 * and saving keeps the order in which towns and goods were first added.
 */
#include "core/PriceDiscovery.h"

#include <algorithm>

namespace velmora {

PriceDiscovery::PriceDiscovery(engine::BinaryReader& reader, int32_t /*version*/) {
    const int32_t townCount = reader.ReadCount(4);
    discoveredTowns.reserve(static_cast<size_t>(townCount));
    for (int32_t i = 0; i < townCount; ++i) discoveredTowns.push_back(reader.ReadInt32());
    // Smallest good: empty key (1 byte) + int32 index count.
    const int32_t goodCount = reader.ReadCount(5);
    for (int32_t i = 0; i < goodCount; ++i) {
        std::string key = reader.ReadString();
        const int32_t indexCount = reader.ReadCount(4);
        PriceInfo info;
        info.discoveredIndexes.reserve(static_cast<size_t>(indexCount));
        for (int32_t j = 0; j < indexCount; ++j) info.discoveredIndexes.push_back(reader.ReadInt32());
        // A key that occurs twice keeps its first position and takes the later indexes. These are
        // not sorted again, since Save writes them ascending.
        discoveredPrices.Set(key, std::move(info));
    }
}

// The result concerns the island only: a repeat visit returns false but still adds new price
// levels.
bool PriceDiscovery::Discover(int32_t islandId, const std::vector<TradedPrice>& tradedGoods) {
    const bool isNew =
        std::find(discoveredTowns.begin(), discoveredTowns.end(), islandId) == discoveredTowns.end();
    if (isNew) discoveredTowns.push_back(islandId);
    for (const auto& good : tradedGoods) {
        auto& seen = discoveredPrices.GetOrAdd(good.key, PriceInfo{}).discoveredIndexes;
        if (std::find(seen.begin(), seen.end(), good.priceIndex) == seen.end()) {
            seen.push_back(good.priceIndex);
            // GetPerceivedPriceIndex uses a level's position as its rank, so the list must stay
            // ascending.
            std::sort(seen.begin(), seen.end());
        }
    }
    return isNew;
}

// Ranks the level among those seen, pushed to the top of the scale. With levels 1 and 3 seen, k is
// 2: level 3 gives 1 + 5 - 2 = 4, level 1 gives 3 and an unseen level gives 2. A good never seen
// reads as the middle, 5 / 2 = 2, and once all five are known the real level is returned.
int32_t PriceDiscovery::GetPerceivedPriceIndex(const std::string& key, int32_t actualIndex) const {
    const PriceInfo* info = discoveredPrices.Find(key);
    if (!info || info->discoveredIndexes.empty()) return PRICE_LEVEL_COUNT / 2;
    const auto& seen = info->discoveredIndexes;
    const auto k = static_cast<int32_t>(seen.size());
    if (k >= PRICE_LEVEL_COUNT) return actualIndex;
    // The seen levels sit at the top of the scale; an unseen level reads just below them.
    const auto it = std::find(seen.begin(), seen.end(), actualIndex);
    const int32_t position = it == seen.end() ? -1 : static_cast<int32_t>(it - seen.begin());
    return position + PRICE_LEVEL_COUNT - k;
}

void PriceDiscovery::Save(engine::BinaryWriter& writer) const {
    writer.WriteInt32(static_cast<int32_t>(discoveredTowns.size()));
    for (int32_t town : discoveredTowns) writer.WriteInt32(town);
    writer.WriteInt32(static_cast<int32_t>(discoveredPrices.size()));
    for (const auto& [key, info] : discoveredPrices) {
        writer.WriteString(key);
        writer.WriteInt32(static_cast<int32_t>(info.discoveredIndexes.size()));
        for (int32_t index : info.discoveredIndexes) writer.WriteInt32(index);
    }
}

}  // namespace velmora
