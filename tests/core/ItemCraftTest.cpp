/*
 * Runs crafting orders against small storages and checks the status, the goods taken and produced,
 * and what the storage holds afterwards. A test fills a container with Holding, looks up a recipe
 * in the real table with Recipe, and passes both to CraftItem with a batch count, a cap on the
 * stored product (-1 for none), the catalogue and a bonus amount. The expected amounts follow from
 * the recipes that the last test spells out, so changing a recipe there also moves numbers in the
 * tests before it. DetermineCraftResult takes the same arguments and is checked for leaving the
 * storage alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ItemCraft.h"
#include "core/MerchantCraftingRecipes.h"
#include "core/ResourceContainer.h"
#include "core/ResourceLoader.h"

using velmora::ItemCraft;
using velmora::MerchantCraftingRecipes;
using velmora::ResourceContainer;
using velmora::ResourceLoader;
using Item = ResourceContainer::StoredItem;
using Items = std::vector<Item>;

namespace {

class ItemCraftTest : public ::testing::Test {
protected:
    // Bread stacks to 5 so a small storage can run out of room; everything else to 100.
    ItemCraftTest()
        : catalogue({{"res_bread", "bread", 5, 1, ""},
                     {"res_wood", "wood", 100, 1, ""},
                     {"res_lumber", "lumber", 100, 1, ""},
                     {"res_stone", "stone", 100, 1, ""},
                     {"res_sand", "sand", 100, 1, ""},
                     {"res_glass", "glass", 100, 1, ""}}) {}

    // Stacks go in with a limit of 100 whatever the catalogue says, so the stack size of 5 for
    // bread matters only for bread that an order produces. The pairs are added in the order given,
    // which also fixes which slots they take.
    static ResourceContainer Holding(int32_t capacity, std::vector<std::pair<std::string, int32_t>> stacks) {
        ResourceContainer container(capacity);
        for (const auto& [key, amount] : stacks) container.Add(key, amount, 100);
        return container;
    }
    static const ItemCraft::Recipe& Recipe(const std::string& key) {
        const ItemCraft::Recipe* recipe = MerchantCraftingRecipes::GetRecipe(key);
        EXPECT_NE(recipe, nullptr) << key;
        return *recipe;
    }

    // Passed by address to the crafting calls, so it has to outlive them. Medicine and iron ingots
    // have no entry here, yet the tests expect them to be stored, so an order must not depend on
    // its product being listed.
    ResourceLoader catalogue;
};

}  // namespace

TEST_F(ItemCraftTest, ScarceInputCutsTheOrderDown) {
    ResourceContainer storage = Holding(10, {{"res_wood", 3}});
    // One wood gives two lumber. Five batches are asked for but three wood cover only three, so
    // the order shrinks to 3 wood in and 6 lumber out instead of failing.
    const auto result = ItemCraft::CraftItem(Recipe("res_lumber"), 5, -1, storage, &catalogue, 0);
    EXPECT_EQ(result.craftStatus, ItemCraft::PARTIALLY_DONE);
    EXPECT_EQ(result.takenItems, (Items{{"res_wood", 3}}));
    EXPECT_EQ(result.producedItems, (Items{{"res_lumber", 6}}));
    EXPECT_EQ(storage.CountAmount("res_wood"), 0);
    EXPECT_EQ(storage.CountAmount("res_lumber"), 6);
}

TEST_F(ItemCraftTest, ScarcestOfSeveralInputsDecides) {
    ResourceContainer storage =
        Holding(10, {{"res_tea", 10}, {"res_spices", 2}, {"res_bottle", 5}});
    // A batch needs 2 tea, 1 spices and 1 bottle. Tea would cover 10 / 2 = 5 batches, bottles 5
    // and spices 2, so the smallest figure wins over the 4 asked for. The other inputs are charged
    // for two batches only, which leaves 6 tea and 3 bottles.
    const auto result = ItemCraft::CraftItem(Recipe("res_medicine"), 4, -1, storage, &catalogue, 0);
    EXPECT_EQ(result.craftStatus, ItemCraft::PARTIALLY_DONE);
    EXPECT_EQ(result.takenItems,
              (Items{{"res_tea", 4}, {"res_spices", 2}, {"res_bottle", 2}}));
    EXPECT_EQ(result.producedItems, (Items{{"res_medicine", 2}}));
    EXPECT_EQ(storage.CountAmount("res_tea"), 6);
    EXPECT_EQ(storage.CountAmount("res_spices"), 0);
    EXPECT_EQ(storage.CountAmount("res_bottle"), 3);
    EXPECT_EQ(storage.CountAmount("res_medicine"), 2);
}

TEST_F(ItemCraftTest, EnoughOfEverythingIsFullyDone) {
    ResourceContainer storage = Holding(10, {{"res_flour", 3}});
    // Two batches use 2 of the 3 flour and give 8 bread. That is more than one stack of 5 holds,
    // so the bread needs two of the ten slots, and the order still counts as fully done.
    const auto result = ItemCraft::CraftItem(Recipe("res_bread"), 2, -1, storage, &catalogue, 0);
    EXPECT_EQ(result.craftStatus, ItemCraft::FULLY_DONE);
    EXPECT_EQ(result.producedItems, (Items{{"res_bread", 8}}));
    EXPECT_EQ(storage.CountAmount("res_flour"), 1);
    EXPECT_EQ(storage.CountAmount("res_bread"), 8);
}

// An order that can't produce anything must be all or nothing: a status that names the cause, the
// same contents as before, and no change event.
TEST_F(ItemCraftTest, FailedOrdersLeaveTheStorageUntouched) {
    struct Case {
        const char* name;
        const char* recipe;
        int32_t capacity;
        std::vector<std::pair<std::string, int32_t>> stacks;
        int32_t batches, limit;
        ItemCraft::CRAFT_STATUS status;
    };
    // The status depends on what stops the order. Four sand would do for two brick batches, but
    // without stone there are none. Glass at 12 with a cap of 10 has negative room, which must end
    // like zero room and not as a negative amount. Zero batches report LIMIT_REACHED even though
    // wood is there and no cap is set.
    const Case cases[] = {
        {"no stone for bricks", "res_brick", 10, {{"res_sand", 4}}, 1, -1,
         ItemCraft::CANT_PLACE_NO_RESOURCES},
        {"glass at its cap", "res_glass", 10, {{"res_sand", 20}, {"res_glass", 10}}, 2, 10,
         ItemCraft::LIMIT_REACHED},
        {"glass above its cap", "res_glass", 10, {{"res_sand", 20}, {"res_glass", 12}}, 2, 10,
         ItemCraft::LIMIT_REACHED},
        {"nothing asked for", "res_lumber", 10, {{"res_wood", 5}}, 0, -1, ItemCraft::LIMIT_REACHED},
        // The leftover wood keeps the only slot, so the lumber has nowhere to go.
        {"no room for lumber", "res_lumber", 1, {{"res_wood", 5}}, 1, -1,
         ItemCraft::CANT_PLACE_INVENTORY_FULL},
    };
    for (const auto& c : cases) {
        ResourceContainer storage = Holding(c.capacity, c.stacks);
        // The copy is taken before the order runs, as the only record of the earlier contents to
        // compare with.
        const ResourceContainer before(storage);
        int events = 0;
        // The listener is added after Holding has filled the storage, so the count covers the
        // order alone.
        storage.onContainerChanged.AddListener([&] { ++events; });
        const auto result = ItemCraft::CraftItem(Recipe(c.recipe), c.batches, c.limit, storage, &catalogue, 0);
        EXPECT_EQ(result.craftStatus, c.status) << c.name;
        EXPECT_TRUE(ResourceContainer::AreEqual(storage, before)) << c.name;
        EXPECT_EQ(events, 0) << c.name;
    }
}

TEST_F(ItemCraftTest, CapCutsTheBatchesAndTheLastBatchStopsAtTheCap) {
    ResourceContainer storage = Holding(10, {{"res_sand", 20}, {"res_glass", 9}});
    // The cap limits the stored total, not the amount made: 10 - 9 leaves room for one glass. The
    // batch costs its full 5 sand although only one of its two glasses is kept. Dropping from two
    // batches to one because of the cap still counts as FULLY_DONE, unlike a cut caused by scarce
    // inputs.
    const auto result = ItemCraft::CraftItem(Recipe("res_glass"), 2, 10, storage, &catalogue, 0);
    EXPECT_EQ(result.craftStatus, ItemCraft::FULLY_DONE);
    EXPECT_EQ(result.takenItems, (Items{{"res_sand", 5}}));  // ceil(1 / 2) = one batch
    EXPECT_EQ(result.producedItems, (Items{{"res_glass", 1}}));
    EXPECT_EQ(storage.CountAmount("res_glass"), 10);
    EXPECT_EQ(storage.CountAmount("res_sand"), 15);
}

TEST_F(ItemCraftTest, OutputThatPartlyFitsIsPartiallyDone) {
    // Two slots: flour (freed by the order) and stone. Bread stacks to 5, eight are made.
    ResourceContainer storage = Holding(2, {{"res_flour", 2}, {"res_stone", 1}});
    // The inputs leave before the output is placed, otherwise no slot would be free. The emptied
    // flour slot takes one stack of 5 and the remaining 3 bread are dropped. Both flour are spent
    // all the same, and producedItems reports what was stored, not the 8 that were made.
    const auto result = ItemCraft::CraftItem(Recipe("res_bread"), 2, -1, storage, &catalogue, 0);
    EXPECT_EQ(result.craftStatus, ItemCraft::PARTIALLY_DONE);
    EXPECT_EQ(result.producedItems, (Items{{"res_bread", 5}}));
    EXPECT_EQ(storage.CountAmount("res_bread"), 5);
    EXPECT_EQ(storage.CountAmount("res_flour"), 0);
}

TEST_F(ItemCraftTest, SkillBonusJoinsTheMainOutputUnderTheCap) {
    ResourceContainer free = Holding(10, {{"res_iron", 6}});
    // Two iron give one ingot, so 6 iron make 3, and the bonus of 2 is added once per order, not
    // per batch: 3 + 2 = 5. The result lists one entry for the sum, not a separate one for the
    // bonus.
    auto result = ItemCraft::CraftItem(Recipe("res_iron_ingot"), 3, -1, free, &catalogue, 2);
    EXPECT_EQ(result.craftStatus, ItemCraft::FULLY_DONE);
    EXPECT_EQ(result.producedItems, (Items{{"res_iron_ingot", 5}}));
    EXPECT_EQ(free.CountAmount("res_iron_ingot"), 5);

    // With a cap of 4 the bonus only fills up to the cap.
    ResourceContainer capped = Holding(10, {{"res_iron", 6}});
    // The order would again yield 3 + 2 = 5, but an empty storage with a cap of 4 takes only 4.
    // All the iron is used, so the cap trims the bonus and not the batches.
    result = ItemCraft::CraftItem(Recipe("res_iron_ingot"), 3, 4, capped, &catalogue, 2);
    EXPECT_EQ(result.craftStatus, ItemCraft::PARTIALLY_DONE);  // iron for three of four batches
    EXPECT_EQ(result.producedItems, (Items{{"res_iron_ingot", 4}}));
    EXPECT_EQ(capped.CountAmount("res_iron_ingot"), 4);
    EXPECT_EQ(capped.CountAmount("res_iron"), 0);
}

TEST_F(ItemCraftTest, PlanningAloneChangesNothing) {
    ResourceContainer storage = Holding(10, {{"res_wood", 3}});
    int events = 0;
    storage.onContainerChanged.AddListener([&] { ++events; });
    // Two of the three wood would become 4 lumber. The plan reports that in full while the storage
    // keeps its wood and raises no event, so it can be asked for freely before an order.
    const auto plan = ItemCraft::DetermineCraftResult(Recipe("res_lumber"), 2, -1, storage, &catalogue, 0);
    EXPECT_EQ(plan.craftStatus, ItemCraft::FULLY_DONE);
    EXPECT_EQ(plan.producedItems, (Items{{"res_lumber", 4}}));
    EXPECT_EQ(storage.CountAmount("res_wood"), 3);
    EXPECT_EQ(storage.CountAmount("res_lumber"), 0);
    EXPECT_EQ(events, 0);
}

TEST_F(ItemCraftTest, RecipeTableMatchesTheWorkshops) {
    struct Row {
        const char* key;
        Items inputs, outputs;
    };
    // Inputs and outputs are compared as lists, so their order counts as well as the amounts.
    const Row rows[] = {
        {"res_brick", {{"res_sand", 2}, {"res_stone", 1}}, {{"res_brick", 1}}},
        {"res_iron_ingot", {{"res_iron", 2}}, {{"res_iron_ingot", 1}}},
        {"res_glass", {{"res_sand", 5}}, {{"res_glass", 2}}},
        {"res_lumber", {{"res_wood", 1}}, {{"res_lumber", 2}}},
        {"res_bottle", {{"res_glass", 1}}, {{"res_bottle", 3}}},
        {"res_apple_juice", {{"res_apple", 3}, {"res_bottle", 1}}, {{"res_apple_juice", 1}}},
        {"res_medicine", {{"res_tea", 2}, {"res_spices", 1}, {"res_bottle", 1}}, {{"res_medicine", 1}}},
        {"res_bread", {{"res_flour", 1}}, {{"res_bread", 4}}},
        {"res_gear", {{"res_iron_ingot", 1}}, {{"res_gear", 3}}},
        {"res_flour", {{"res_wheat", 7}}, {{"res_flour", 2}}},
        {"res_dyes", {{"res_spices", 3}}, {{"res_dyes", 2}}},
    };
    // Together with the lookups below, the size check makes a recipe added to the table fail here
    // until it gets a row.
    EXPECT_EQ(MerchantCraftingRecipes::CRAFTING_ITEMS.size(), std::size(rows));
    for (const auto& row : rows) {
        const ItemCraft::Recipe* recipe = MerchantCraftingRecipes::GetRecipe(row.key);
        // Ends the test on a missing recipe, because the next checks read through the pointer.
        ASSERT_NE(recipe, nullptr) << row.key;
        EXPECT_EQ(recipe->requirements, row.inputs) << row.key;
        EXPECT_EQ(recipe->results, row.outputs) << row.key;
    }
    // Wood is only ever an input in these rows; a key without a recipe gives null, not an empty
    // recipe.
    EXPECT_EQ(MerchantCraftingRecipes::GetRecipe("res_wood"), nullptr);
}
