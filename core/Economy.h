#pragma once
// The bazaar's supply of each good (which sets what customers pay at the player's stall) and the
// player's average purchase price of each good bought at trade posts.
#include <cstdint>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace velmora {

class ResourceLoader;

class Economy {
public:
    struct AveragePricingTableEntry {
        int32_t amount = 0;        // units held that were bought
        float averagePrice = 0.f;  // average price paid per unit
    };
    using PricingTable = OrderedMap<std::string, AveragePricingTableEntry>;

    static constexpr int32_t BASE_DEMAND = 5;
    static constexpr float DEMAND_DECAY = 0.15f;
    static constexpr float MAX_DEMAND_VALUE = 1.33f;

    Economy() = default;
    // Reads the block written by Save; the caller decides from the file version whether the
    // block is there at all.
    Economy(engine::BinaryReader& reader, int32_t version);

    // Every good of the catalogue starts at the base supply.
    void PopulateDemand(const ResourceLoader& catalogue);
    void PopulateDemand(const std::vector<std::string>& catalogueKeys);

    // Price multiplier of a good at the bazaar: a good with a large share of the supply sells
    // cheaply, a rare one dearer.
    float GetDemandRatio(const std::string& key);
    void IncreaseSupply(const std::string& key, int32_t amount);
    // Weekly drift of every oversupplied good back toward the base.
    void DriveDemandUp();
    int32_t GetSupply(const std::string& key) const;

    static void AddPurchasedItem(PricingTable& table, const std::string& key, int32_t amount,
                                 float totalCost);
    static void ReduceItemAmount(PricingTable& table, const std::string& key, int32_t amount);
    // nullptr when the good was not bought.
    static const AveragePricingTableEntry* GetAveragePurchasePrice(const PricingTable& table,
                                                                   const std::string& key);

    void Save(engine::BinaryWriter& writer) const;

    OrderedMap<std::string, int32_t> bazaarSupply;
    PricingTable averagePricingTablePlayer;
};

}  // namespace velmora
