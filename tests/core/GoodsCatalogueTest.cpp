// Balance checks on the game's goods data: they fail when an edit to the catalogue or the recipes
// makes a workshop lose money or a trade post's price spread collapse.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/MerchantCraftingRecipes.h"
#include "core/ResourceLoader.h"

using velmora::MerchantCraftingRecipes;
using velmora::ResourceLoader;

namespace {

class GoodsCatalogueTest : public ::testing::Test {
protected:
    ResourceLoader catalogue{ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath())};

    int64_t Value(const std::vector<velmora::ResourceContainer::StoredItem>& items) const {
        int64_t total = 0;
        for (const auto& item : items) {
            const auto* entry = catalogue.GetResource(item.key);
            EXPECT_NE(entry, nullptr) << item.key << " is not in the catalogue";
            if (entry) total += static_cast<int64_t>(item.amount) * entry->basePriceBronzeCoins;
        }
        return total;
    }
};

}  // namespace

TEST_F(GoodsCatalogueTest, EveryRecipeMakesGoodsWorthMoreThanItsInputs) {
    ASSERT_FALSE(MerchantCraftingRecipes::CRAFTING_ITEMS.empty());
    for (const auto& [key, recipe] : MerchantCraftingRecipes::CRAFTING_ITEMS) {
        const int64_t in = Value(recipe.requirements);
        const int64_t out = Value(recipe.results);
        EXPECT_GT(out, in) << key;
        // ... but not so much more that crafting dwarfs trading and gathering.
        EXPECT_LE(out, 2 * in) << key;
    }
}

TEST_F(GoodsCatalogueTest, TradePostPricesSpreadAcrossTheRatios) {
    const char* tradeable[] = {"res_wood", "res_apple", "res_gem",    "res_stone", "res_iron",
                               "res_sand", "res_dyes",  "res_spices", "res_tea",   "res_wheat"};
    for (const char* key : tradeable) {
        const auto* entry = catalogue.GetResource(key);
        ASSERT_NE(entry, nullptr) << key;
        const float base = static_cast<float>(entry->basePriceBronzeCoins);
        const float cheapest = std::nearbyint(0.5f * base);
        const float dearest = std::nearbyint(1.5f * base);
        EXPECT_GE(cheapest, 1.0f) << key;  // never given away
        EXPECT_GE(dearest, 2.0f * cheapest) << key;  // a far market pays at least double
    }
}
