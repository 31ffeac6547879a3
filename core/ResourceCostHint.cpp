/*
 * Checks a list of costs against currencies and goods, deducts it, and scales it. Purchase does
 * not ask whether the costs can be met, so CanAfford has to come first with the same list; a goods
 * line that falls short takes nothing while the other lines still go through.
 */
#include "core/ResourceCostHint.h"

namespace velmora {

namespace {

// Two's-complement wrap, as a 32-bit game counter behaves, without signed overflow.
int32_t Wrap(uint32_t v) { return static_cast<int32_t>(v); }

}  // namespace

void ResourceCostHint::ResourceCostRecord::AddAmount(int32_t n) {
    amount = Wrap(static_cast<uint32_t>(amount) + static_cast<uint32_t>(n));
}

ResourceHolder::RESOURCE_TYPE ResourceCostHint::ResourceCostRecord::CurrencyKind() const {
    // Any id other than the ticket id is paid in gold.
    return id == RESOURCE_TICKET_ID ? ResourceHolder::GUILD_TICKET : ResourceHolder::GOLD;
}

bool ResourceCostHint::CanAfford(std::span<const ResourceCostRecord> costs, const ResourceHolder& funds,
                                 const ResourceContainer& goods) {
    for (const ResourceCostRecord& line : costs) {
        if (line.rType == ResourceCostRecord::resType::item) {
            if (!goods.hasAmount(line.id, line.amount)) return false;
        } else if (funds.GetValue(line.CurrencyKind()) < line.amount) {
            return false;
        }
    }
    // An empty cost list ends here too and counts as affordable.
    return true;
}

void ResourceCostHint::Purchase(std::span<const ResourceCostRecord> costs, ResourceHolder& funds,
                                ResourceContainer& goods) {
    for (const ResourceCostRecord& line : costs) {
        if (line.rType == ResourceCostRecord::resType::item) {
            goods.RemoveItem(line.id, line.amount, true);
        } else {
            // Subtracting from unsigned 0 negates without signed overflow, even for the smallest
            // int32.
            funds.ChangeResourceBy(line.CurrencyKind(), Wrap(0u - static_cast<uint32_t>(line.amount)));
        }
    }
}

std::vector<ResourceCostHint::ResourceCostRecord> ResourceCostHint::MultiplyCosts(
    std::span<const ResourceCostRecord> costs, int32_t factor) {
    std::vector<ResourceCostRecord> result;
    result.reserve(costs.size());
    for (const ResourceCostRecord& line : costs) {
        // Builds new records and leaves the given ones unchanged: 20 with factor 3 becomes 60.
        result.emplace_back(Wrap(static_cast<uint32_t>(line.amount) * static_cast<uint32_t>(factor)), line.rType,
                            line.id);
    }
    return result;
}

}  // namespace velmora
