/*
 * Keeps a building's output caps and turns its work into goods. Caps are stored by good and pass
 * through save files; both production paths look them up at the moment goods are made. Raw output
 * goes straight to ProduceResource, while workshops find the island's storage, craft each
 * switched-on recipe against it and then report the results.
 */
#include "world/ProductionTileStruct.h"

#include "core/ItemCraft.h"
#include "core/MerchantCraftingRecipes.h"
#include "core/ResourceLoader.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/StorageTileStruct.h"

namespace velmora {

void ProductionTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    // Cleared before the version check, so a record loaded from a file older than version 17 ends
    // up with no caps instead of keeping earlier ones.
    productionLimits.clear();
    if (saveVer < VERSION_PRODUCTION_LIMITS) return;
    const int32_t count = reader.ReadCount(1 + 4);
    for (int32_t i = 0; i < count; ++i) {
        std::string good = reader.ReadString();
        const int32_t cap = reader.ReadInt32();
        productionLimits.Set(good, cap);
    }
}

// The order must mirror Load: base fields, count, then good and cap pairs. Caps are written
// unconditionally, so the file's version must be at least 17 for them to be read back.
void ProductionTileStruct::Save(engine::BinaryWriter& writer) const {
    IslandTileStruct::Save(writer);
    writer.WriteInt32(static_cast<int32_t>(productionLimits.size()));
    for (const auto& [good, cap] : productionLimits) {
        writer.WriteString(good);
        writer.WriteInt32(cap);
    }
}

int32_t ProductionTileStruct::getProductionLimit(const std::string& good) const {
    const int32_t* cap = productionLimits.Find(good);
    // A stored cap of 0 is returned as 0, distinct from -1 for a good with no entry.
    return cap ? *cap : MAX_LIMIT_INDICATOR;
}

void ProductionTileStruct::SetProductionLimit(const std::string& good, int32_t cap) { productionLimits.Set(good, cap); }

void ProductionTileStruct::CraftResource(const std::string& good, int32_t crafts, ResourceContainer& target,
                                         int32_t extraAmount) const {
    const ItemCraft::Recipe* recipe = MerchantCraftingRecipes::GetRecipe(good);
    if (!recipe) return;
    const ItemCraft::CraftResultRecord result = ItemCraft::CraftItem(*recipe, crafts, getProductionLimit(good), target,
                                                                     ResourceLoader::activeLoader, extraAmount);
    // Partial crafting still counts, since some goods were made; any other status announces
    // nothing.
    if (result.craftStatus != ItemCraft::FULLY_DONE && result.craftStatus != ItemCraft::PARTIALLY_DONE) return;
    // The goods are in the storage already: this only tells the screens.
    for (const auto& made : result.producedItems) ProduceResource(made.key, made.amount, MAX_LIMIT_INDICATOR, false);
}

void ProductionTileStruct::ProduceIntoStorage(const std::string& good, int32_t amount) const {
    ProduceResource(good, amount, getProductionLimit(good), true);
}

void ProductionTileStruct::CraftRecipes(const std::vector<WorkshopRecipe>& recipes) const {
    if (!canOperate()) return;
    GameMap* map = ActiveSession::Map();
    IslandMapStruct* island = map ? map->GetIslandWithId(islandId) : nullptr;
    if (!island) return;
    auto* storage = RecordAs<StorageTileStruct>(island->GetFirstTileWithType(STORAGE_IDENTIFICATOR, false));
    if (!storage) return;
    for (const WorkshopRecipe& recipe : recipes) {
        if (!recipe.on) continue;
        // The bonus is drawn before crafting is tried, so the draw is spent even if nothing can be
        // made.
        const int32_t extra = recipe.extra ? recipe.extra() : 0;
        // Level 0 crafts once, level 2 three times. Recipes share one inventory, so list order
        // decides which gets scarce ingredients first.
        CraftResource(recipe.good, buildingLevel + 1, storage->inventory, extra);
    }
}

std::vector<ResourceCostHint::ResourceCostRecord> ProductionTileStruct::RecipeGoods(
    const std::vector<WorkshopRecipe>& recipes) const {
    std::vector<ResourceCostHint::ResourceCostRecord> lines;
    for (const WorkshopRecipe& recipe : recipes) {
        // An output of 2 at level 2 shows 6. Stock, caps and bonuses are not considered here, so
        // actual production can differ.
        const int32_t amount = canOperate() && recipe.on ? GetRecipeOutput(recipe.good, "") * (buildingLevel + 1) : 0;
        lines.emplace_back(amount, ResourceCostHint::ResourceCostRecord::resType::item, recipe.good);
    }
    return lines;
}

std::vector<ResourceCostHint::ResourceCostRecord> ProductionTileStruct::Line(const char* good, int32_t amount) {
    return {ResourceCostHint::ResourceCostRecord(amount, ResourceCostHint::ResourceCostRecord::resType::item, good)};
}

}  // namespace velmora
