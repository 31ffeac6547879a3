/*
 * Keeps two sets of figures: the average price paid per good, and the bazaar's supply of each
 * good. Supply rises through IncreaseSupply and sinks back to its base through DriveDemandUp, and
 * GetDemandRatio turns a good's share of the total into a price factor. The price functions work
 * on whichever table the caller passes in. Save and the reading constructor must keep the same
 * field order.
 */
#include "core/Economy.h"

#include <cmath>

#include "core/ResourceLoader.h"

namespace velmora {

Economy::Economy(engine::BinaryReader& reader, int32_t /*version*/) {
    // Smallest entry: empty key (1 byte) + int32 amount + float price.
    const int32_t priceCount = reader.ReadCount(9);
    for (int32_t i = 0; i < priceCount; ++i) {
        std::string key = reader.ReadString();
        AveragePricingTableEntry entry;
        entry.amount = reader.ReadInt32();
        entry.averagePrice = reader.ReadFloat();
        averagePricingTablePlayer.Set(key, entry);
    }
    // The smallest entry here is an empty key (1 byte) and an int32 supply.
    const int32_t supplyCount = reader.ReadCount(5);
    for (int32_t i = 0; i < supplyCount; ++i) {
        std::string key = reader.ReadString();
        bazaarSupply.Set(key, reader.ReadInt32());
    }
}

void Economy::PopulateDemand(const ResourceLoader& catalogue) { PopulateDemand(catalogue.Keys()); }

void Economy::PopulateDemand(const std::vector<std::string>& catalogueKeys) {
    for (const auto& key : catalogueKeys) bazaarSupply.Set(key, BASE_DEMAND);
}

// The larger a good's share of the supply, the lower the factor. A supply of 20 in a total of 100
// is a share of 0.2 and gives 0.66; a missing good is added with 5, and against a total of 50 its
// 0.1 gives 1.0.
float Economy::GetDemandRatio(const std::string& key) {
    int64_t sum = 0;
    for (const auto& [good, supply] : bazaarSupply) sum += supply;
    // The sum is taken before a missing good is added, so its own 5 is not counted.
    const int32_t supply = bazaarSupply.GetOrAdd(key, BASE_DEMAND);
    if (sum == 0) return 0.33f;  // an empty bazaar: any share is "all of it"
    const float share = static_cast<float>(supply) / static_cast<float>(sum);
    if (share >= 0.25f) return 0.33f;
    if (share >= 0.15f) return 0.66f;
    if (share >= 0.08f) return 1.0f;
    return MAX_DEMAND_VALUE;
}

void Economy::IncreaseSupply(const std::string& key, int32_t amount) {
    // A good not seen before starts from the base, so adding 10 leaves it at 15.
    bazaarSupply.GetOrAdd(key, BASE_DEMAND) += amount;
}

void Economy::DriveDemandUp() {
    for (auto& [good, supply] : bazaarSupply) {
        if (supply <= BASE_DEMAND) continue;
        const float decay = std::nearbyint(static_cast<float>(supply) * DEMAND_DECAY);
        // A rounded decay below 2 still takes one unit, so a small surplus keeps shrinking: 6
        // becomes 5.
        supply -= decay < 2.f ? 1 : static_cast<int32_t>(decay);
        // A large step may overshoot, and the base is the floor.
        if (supply <= BASE_DEMAND - 1) supply = BASE_DEMAND;
    }
}

// Unlike GetDemandRatio, this does not add a missing good to the table.
int32_t Economy::GetSupply(const std::string& key) const {
    const int32_t* supply = bazaarSupply.Find(key);
    return supply ? *supply : BASE_DEMAND;
}

void Economy::AddPurchasedItem(PricingTable& table, const std::string& key, int32_t amount,
                               float totalCost) {
    // A purchase of no units would divide by zero and poison the average with NaN.
    if (amount <= 0) return;
    if (AveragePricingTableEntry* entry = table.Find(key)) {
        const int32_t newAmount = entry->amount + amount;
        // Reached when the stored amount is negative enough, as with -5 plus 3; such an entry is
        // dropped, not averaged.
        if (newAmount <= 0) {
            table.Erase(key);
            return;
        }
        // Weights the old average by its units: 10 at 2.0 plus 5 more for 40 in total gives 60 /
        // 15 = 4.0.
        entry->averagePrice =
            (entry->averagePrice * static_cast<float>(entry->amount) + totalCost) /
            static_cast<float>(newAmount);
        entry->amount = newAmount;
        return;
    }
    table.Set(key, {amount, totalCost / static_cast<float>(amount)});
}

void Economy::ReduceItemAmount(PricingTable& table, const std::string& key, int32_t amount) {
    AveragePricingTableEntry* entry = table.Find(key);
    if (!entry) return;
    // The average price stays as it is, since the units left cost the same. At zero the entry
    // goes, and the next purchase starts a new average.
    entry->amount -= amount;
    if (entry->amount <= 0) table.Erase(key);
}

const Economy::AveragePricingTableEntry* Economy::GetAveragePurchasePrice(
    const PricingTable& table, const std::string& key) {
    return table.Find(key);
}

void Economy::Save(engine::BinaryWriter& writer) const {
    writer.WriteInt32(static_cast<int32_t>(averagePricingTablePlayer.size()));
    for (const auto& [key, entry] : averagePricingTablePlayer) {
        writer.WriteString(key);
        writer.WriteInt32(entry.amount);
        writer.WriteFloat(entry.averagePrice);
    }
    writer.WriteInt32(static_cast<int32_t>(bazaarSupply.size()));
    for (const auto& [key, supply] : bazaarSupply) {
        writer.WriteString(key);
        writer.WriteInt32(supply);
    }
}

}  // namespace velmora
