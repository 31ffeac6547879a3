#pragma once
// Cost and reward lines: buildings, upgrades, quests, modules, the mansion and the wandering
// trader are all priced as a list of lines, each either a currency or a good. A currency line
// costs guild tickets when its id is "guild_ticket" and gold otherwise.
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourceHolder.h"

namespace velmora {

class ResourceCostHint {
public:
    static constexpr const char* RESOURCE_TICKET_ID = "guild_ticket";
    static constexpr const char* RESOURCE_GOLD_ID = "gold";

    class ResourceCostRecord {
    public:
        enum class resType : int32_t { resource = 0, item = 1 };

        ResourceCostRecord() = default;
        ResourceCostRecord(int32_t lineAmount, resType type, std::string lineId)
            : amount(lineAmount), id(std::move(lineId)), rType(type) {}

        void AddAmount(int32_t n);
        // The currency a resource line is paid in.
        ResourceHolder::RESOURCE_TYPE CurrencyKind() const;

        bool operator==(const ResourceCostRecord&) const = default;

        int32_t amount = 0;
        std::string id;
        resType rType = resType::resource;
    };

    // Each line on its own is covered (lines are not summed); an empty list is affordable.
    static bool CanAfford(std::span<const ResourceCostRecord> costs, const ResourceHolder& funds,
                          const ResourceContainer& goods);
    // Pays every line without testing: goods lines all-or-nothing each, currency lines may go
    // below zero. Callers test CanAfford first.
    static void Purchase(std::span<const ResourceCostRecord> costs, ResourceHolder& funds, ResourceContainer& goods);
    // New lines with amount x factor (32-bit product); the input is unchanged.
    static std::vector<ResourceCostRecord> MultiplyCosts(std::span<const ResourceCostRecord> costs, int32_t factor);
};

}  // namespace velmora
