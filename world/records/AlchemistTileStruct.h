#pragma once
// Brews medicine and apple juice from the island's storage.
#include <string>
#include <vector>

#include "world/ProductionTileStruct.h"

namespace velmora {

class AlchemistTileStruct : public ProductionTileStruct {
public:
    static constexpr int32_t WORKERS = 1;

    AlchemistTileStruct() = default;
    AlchemistTileStruct(std::string key, int32_t level, int32_t island)
        : ProductionTileStruct(std::move(key), level, island, WORKERS) {}

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;
    void NewDay(int32_t dayNum) override;
    std::vector<ResourceCostHint::ResourceCostRecord> getGoodsProduced() const override;

    bool appleJuiceProductionOn = true;
    bool medicineProductionOn = true;

private:
    // The recipes in the order they are crafted each day.
    std::vector<WorkshopRecipe> Recipes() const;
};

}  // namespace velmora
