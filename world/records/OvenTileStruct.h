#pragma once
// Fires bricks and bakes bread from the island's storage.
#include <string>
#include <vector>

#include "world/ProductionTileStruct.h"

namespace velmora {

class OvenTileStruct : public ProductionTileStruct {
public:
    static constexpr int32_t WORKERS = 2;

    OvenTileStruct() = default;
    OvenTileStruct(std::string key, int32_t level, int32_t island)
        : ProductionTileStruct(std::move(key), level, island, WORKERS) {}

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;
    void NewDay(int32_t dayNum) override;
    std::vector<ResourceCostHint::ResourceCostRecord> getGoodsProduced() const override;

    bool brickProductionOn = true;
    bool breadProductionOn = true;

private:
    // The recipes in the order they are crafted each day.
    std::vector<WorkshopRecipe> Recipes() const;
};

}  // namespace velmora
