#pragma once
// Picks apples; the island's water tower and a skilled farmer make the trees give more.
#include <string>
#include <vector>

#include "world/ProductionTileStruct.h"

namespace velmora {

class AppleGathererTileStruct : public ProductionTileStruct {
public:
    static constexpr int32_t WORKERS = 2;

    AppleGathererTileStruct() = default;
    AppleGathererTileStruct(std::string key, int32_t level, int32_t island)
        : ProductionTileStruct(std::move(key), level, island, WORKERS) {}

    void NewDay(int32_t dayNum) override;
    std::vector<ResourceCostHint::ResourceCostRecord> getGoodsProduced() const override;

private:
    int32_t Amount(int32_t factor) const;
};

}  // namespace velmora
