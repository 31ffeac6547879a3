#pragma once
// The workshops' recipe table, keyed by the good each recipe makes.
#include <map>
#include <string>

#include "core/ItemCraft.h"

namespace velmora {

class MerchantCraftingRecipes {
public:
    static const std::map<std::string, ItemCraft::Recipe> CRAFTING_ITEMS;

    // The recipe that makes key, nullptr when there is none.
    static const ItemCraft::Recipe* GetRecipe(const std::string& key);
};

}  // namespace velmora
