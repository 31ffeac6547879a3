#pragma once
// Grinds wheat into flour and spices into dyes from the island's storage.
#include <string>
#include <vector>

#include "world/ProductionTileStruct.h"

namespace velmora {

class WindmillTileStruct : public ProductionTileStruct {
public:
    static constexpr int32_t WORKERS = 3;
    // Files before this version have no dye switch; dyes were always made then.
    static constexpr int32_t VERSION_DYES = 10;

    WindmillTileStruct() = default;
    WindmillTileStruct(std::string key, int32_t level, int32_t island)
        : ProductionTileStruct(std::move(key), level, island, WORKERS) {}

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;
    void NewDay(int32_t dayNum) override;
    std::vector<ResourceCostHint::ResourceCostRecord> getGoodsProduced() const override;

    bool flourProductionTurnedOn = true;
    bool dyeProductionTurnedOn = true;

private:
    // The recipes in the order they are crafted each day.
    std::vector<WorkshopRecipe> Recipes() const;
};

}  // namespace velmora
