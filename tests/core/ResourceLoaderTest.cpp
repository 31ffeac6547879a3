/*
 * Covers the goods catalogue from its XML text to the lookups made on it. ReadCatalogueText and
 * ReadCatalogueFile produce plain entries, and constructing a ResourceLoader from them indexes
 * them by key and makes that object the active one. The static GetMaxStackSize goes through
 * activeLoader, so its answer depends on which loaders are alive, while GetStackSize asks one
 * particular object. The last test guards the shipped data itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ResourceLoader.h"
#include "engine/platform/LogCapture.h"

using velmora::ResourceLoader;

TEST(ResourceLoaderTest, StackLimitsFollowTheActiveCatalogue) {
    // Two fallbacks must not be confused: 0 means there is no active catalogue, 999 means there is
    // one but it lacks the key.
    EXPECT_EQ(ResourceLoader::GetMaxStackSize("res_wood"), 0);  // none alive
    {
        ResourceLoader first({{"res_wood", "wood", 20, 7, ""}});
        EXPECT_EQ(ResourceLoader::GetMaxStackSize("res_wood"), 20);
        EXPECT_EQ(ResourceLoader::GetMaxStackSize("res_unknown"), 999);
        {
            ResourceLoader second({{"res_wood", "wood", 5, 7, ""}});
            EXPECT_EQ(ResourceLoader::activeLoader, &second);  // the last one made
            EXPECT_EQ(ResourceLoader::GetMaxStackSize("res_wood"), 5);
        }
        // The active one is gone; an older catalogue does not step back in.
        EXPECT_EQ(ResourceLoader::GetMaxStackSize("res_wood"), 0);
        // The older object still answers for itself, although the static lookup no longer reaches
        // it.
        EXPECT_EQ(first.GetStackSize("res_wood"), 20);
    }
    EXPECT_EQ(ResourceLoader::activeLoader, nullptr);
}

TEST(ResourceLoaderTest, IconsThatFailToLoadAreLoggedAndTheEntryKept) {
    engine::LogCapture log;
    // The callback receives the full sprite path, built from the folder and the entry's icon name,
    // and reports whether it loaded. Refusing the gem leaves its icon empty.
    ResourceLoader catalogue({{"res_wood", "wood", 20, 7, ""}, {"res_gem", "gem", 10, 36, ""}, {"res_wood", "x", 1, 1, ""}},
                             [](const std::string& sprite) { return sprite == "icons/resources/wood"; });
    ASSERT_NE(catalogue.GetResource("res_gem"), nullptr);
    EXPECT_EQ(catalogue.GetResource("res_gem")->icon, "");
    EXPECT_EQ(catalogue.GetResource("res_wood")->icon, "icons/resources/wood");
    EXPECT_EQ(log.Count("Failed to load resource:gem"), 1);
    EXPECT_EQ(catalogue.GetStackSize("res_wood"), 20);  // the first entry of a repeated key wins
    EXPECT_EQ(catalogue.GetResource("res_none"), nullptr);
}

TEST(ResourceLoaderTest, ReadsEntriesFromDataAndSkipsKeylessOnes) {
    const auto entries = ResourceLoader::ReadCatalogueText(
        "<goods><good key=\"res_tea\" icon=\"tea\" stack=\"20\" price=\"5\"/><good icon=\"x\"/>"
        "<good key=\"res_sand\"/></goods>");
    // The good without a key is dropped, while res_sand stays with a stack of 0 because a missing
    // number reads as zero.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].resourceName, "res_tea");
    EXPECT_EQ(entries[0].resourceIconPath, "tea");
    EXPECT_EQ(entries[0].maxStackSize, 20);
    EXPECT_EQ(entries[0].basePriceBronzeCoins, 5);
    EXPECT_EQ(entries[1].maxStackSize, 0);
    engine::LogCapture log;
    // Broken XML is logged and gives an empty list instead of throwing.
    EXPECT_TRUE(ResourceLoader::ReadCatalogueText("<goods><good").empty());
    EXPECT_TRUE(log.Contains("ResourceLoader.ReadCatalogue"));
}

TEST(ResourceLoaderTest, TheGameCatalogueHoldsEveryGoodWithUsableNumbers) {
    const auto entries = ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath());
    ResourceLoader catalogue(entries);
    // This list and the data file must change together. The loop finds goods missing from the
    // data, and the final size check finds goods added there but not here.
    const char* goods[] = {"res_apple", "res_apple_juice", "res_battery", "res_bottle", "res_bread",
                           "res_brick", "res_coal",        "res_dyes",    "res_flour",  "res_gear",
                           "res_gem",   "res_glass",       "res_golden_egg", "res_iron", "res_iron_ingot",
                           "res_lumber", "res_medicine",   "res_paper",   "res_sand",   "res_scrap",
                           "res_spices", "res_stone",      "res_tea",     "res_wheat",  "res_wood"};
    for (const char* key : goods) {
        const auto* entry = catalogue.GetResource(key);
        ASSERT_NE(entry, nullptr) << key;
        EXPECT_GE(entry->maxStackSize, 1) << key;
        EXPECT_GE(entry->basePriceBronzeCoins, 1) << key;
        EXPECT_FALSE(entry->resourceIconPath.empty()) << key;
    }
    EXPECT_EQ(catalogue.Keys().size(), std::size(goods));
}
