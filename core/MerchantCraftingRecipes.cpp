/*
 * Holds what each workshop good costs and yields, and finds a recipe by the good it makes. The map
 * owns the recipes; lookups walk a flat list of pointers into it, built once.
 */
#include "core/MerchantCraftingRecipes.h"

#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

namespace {
using Item = ResourceContainer::StoredItem;
ItemCraft::Recipe Make(std::vector<Item> inputs, std::vector<Item> outputs) {
    return ItemCraft::Recipe{std::move(inputs), std::move(outputs)};
}
}  // namespace

// Amounts are per batch, so 7 wheat give 2 flour. Each key repeats the good in its recipe's
// outputs; keep the two the same.
const std::map<std::string, ItemCraft::Recipe> MerchantCraftingRecipes::CRAFTING_ITEMS = {
    {"res_brick", Make({{"res_sand", 2}, {"res_stone", 1}}, {{"res_brick", 1}})},
    {"res_iron_ingot", Make({{"res_iron", 2}}, {{"res_iron_ingot", 1}})},
    {"res_glass", Make({{"res_sand", 5}}, {{"res_glass", 2}})},
    {"res_lumber", Make({{"res_wood", 1}}, {{"res_lumber", 2}})},
    {"res_bottle", Make({{"res_glass", 1}}, {{"res_bottle", 3}})},
    {"res_apple_juice", Make({{"res_apple", 3}, {"res_bottle", 1}}, {{"res_apple_juice", 1}})},
    {"res_medicine", Make({{"res_tea", 2}, {"res_spices", 1}, {"res_bottle", 1}}, {{"res_medicine", 1}})},
    {"res_bread", Make({{"res_flour", 1}}, {{"res_bread", 4}})},
    {"res_gear", Make({{"res_iron_ingot", 1}}, {{"res_gear", 3}})},
    {"res_flour", Make({{"res_wheat", 7}}, {{"res_flour", 2}})},
    {"res_dyes", Make({{"res_spices", 3}}, {{"res_dyes", 2}})},
};

// The rows point at the map's own keys and recipes, which stay put because the map is const. The
// first call must come after CRAFTING_ITEMS is initialised, as the list is never rebuilt.
const ItemCraft::Recipe* MerchantCraftingRecipes::GetRecipe(const std::string& key) {
    // Every workshop asks for its recipes every day; a dozen entries are found fastest in a row.
    static const std::vector<std::pair<std::string_view, const ItemCraft::Recipe*>> table = [] {
        std::vector<std::pair<std::string_view, const ItemCraft::Recipe*>> rows;
        for (const auto& [good, recipe] : CRAFTING_ITEMS) rows.emplace_back(good, &recipe);
        return rows;
    }();
    for (const auto& [good, recipe] : table)
        if (ResourceContainer::SameKey(good, key)) return recipe;
    return nullptr;
}

}  // namespace velmora
