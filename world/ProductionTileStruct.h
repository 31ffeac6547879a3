#pragma once
// The record of a building that makes goods: the player's output cap per good, and the shared
// work of raw producers (goods into the island's storage) and workshops (crafting from it).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/ResourceContainer.h"
#include "world/IslandTileStruct.h"

namespace velmora {

class ProductionTileStruct : public IslandTileStruct {
public:
    static constexpr int32_t MAX_LIMIT_INDICATOR = -1;
    // Caps are in files from this version on.
    static constexpr int32_t VERSION_PRODUCTION_LIMITS = 17;

    ProductionTileStruct() = default;
    ProductionTileStruct(std::string key, int32_t level, int32_t island, int32_t workers)
        : IslandTileStruct(std::move(key), level, island, workers) {}

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;

    // The cap for a good, MAX_LIMIT_INDICATOR when none is set.
    int32_t getProductionLimit(const std::string& good) const;
    void SetProductionLimit(const std::string& good, int32_t cap);

    // Crafts a recipe from and into the target container under the good's cap, and shows what was made.
    void CraftResource(const std::string& good, int32_t crafts, ResourceContainer& target, int32_t extraAmount) const;

    // Insertion order is kept: it is the order the caps are saved in.
    OrderedMap<std::string, int32_t> productionLimits;

protected:
    // One switchable recipe of a workshop. The bonus is asked for only when the recipe is on, so
    // a switched-off recipe never spends a skill draw.
    struct WorkshopRecipe {
        const char* good;
        bool on;
        std::function<int32_t()> extra;
    };

    // A raw producer's day: with complete workers, the amount goes to the island's storage under the cap.
    void ProduceIntoStorage(const std::string& good, int32_t amount) const;
    // A workshop's day: with complete workers and a storage on the island, each recipe that is on
    // crafts L + 1 times from it.
    void CraftRecipes(const std::vector<WorkshopRecipe>& recipes) const;
    // A workshop's lines: one craft's output times L + 1 for a recipe that is on and manned, else 0.
    std::vector<ResourceCostHint::ResourceCostRecord> RecipeGoods(const std::vector<WorkshopRecipe>& recipes) const;
    // A single line of kind item.
    static std::vector<ResourceCostHint::ResourceCostRecord> Line(const char* good, int32_t amount);
};

}  // namespace velmora
