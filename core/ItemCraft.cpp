#include "core/ItemCraft.h"

#include <algorithm>
#include <cmath>

#include "core/ContainerSketch.h"
#include "core/ResourceLoader.h"

namespace velmora {

namespace {

int32_t StackSize(const ResourceLoader* catalogue, const std::string& key) {
    return catalogue ? catalogue->GetStackSize(key) : ResourceLoader::UNKNOWN_STACK_SIZE;
}

// Plans a craft. The batches that can be made follow from the container's counts alone, and most
// days a workshop stops there (its cap reached, an input missing); only a craft that goes ahead
// is tried on a sketch of the container, so planning never touches (or raises events on) the
// real one.
ItemCraft::CraftResultRecord Plan(const ItemCraft::Recipe& recipe, int32_t amount, int32_t limit,
                                  const ResourceContainer& container, const ResourceLoader* catalogue,
                                  int32_t extraAmount) {
    ItemCraft::CraftResultRecord record;
    if (recipe.results.empty()) {
        record.craftStatus = ItemCraft::LIMIT_REACHED;  // a recipe that makes nothing
        return record;
    }
    const auto& mainOutput = recipe.results.front();
    const int32_t held = container.CountAmount(mainOutput.key);
    int32_t batches = amount;

    if (limit >= 0) {
        if (held >= limit) {
            batches = 0;
        } else if (held + batches * mainOutput.amount + extraAmount > limit) {
            // Enough batches to reach the cap; the last one may pass it.
            batches = mainOutput.amount > 0
                          ? static_cast<int32_t>(std::ceil(static_cast<float>(limit - held) /
                                                           static_cast<float>(mainOutput.amount)))
                          : 0;
        }
    }
    if (batches <= 0) {
        record.craftStatus = ItemCraft::LIMIT_REACHED;
        return record;
    }

    for (const auto& input : recipe.requirements) {
        const int32_t stock = container.CountAmount(input.key);
        if (stock < batches * input.amount) {
            batches = input.amount > 0 ? stock / input.amount : 0;
            if (batches == 0) {
                record.craftStatus = ItemCraft::CANT_PLACE_NO_RESOURCES;
                return record;
            }
            record.craftStatus = ItemCraft::PARTIALLY_DONE;
        }
    }

    ContainerSketch scratch(container);
    for (const auto& input : recipe.requirements) {
        const int32_t taken = scratch.RemoveItem(input.key, batches * input.amount, false);
        record.takenItems.emplace_back(input.key, taken);
    }

    for (size_t i = 0; i < recipe.results.size(); ++i) {
        const auto& output = recipe.results[i];
        // The skill bonus rides on the main output, under the same cap.
        const int32_t made = batches * output.amount + (i == 0 ? std::max(extraAmount, 0) : 0);
        const int32_t notPlaced = scratch.Add(output.key, made, StackSize(catalogue, output.key)).notAdded;
        if (notPlaced >= made) {
            record.craftStatus = ItemCraft::CANT_PLACE_INVENTORY_FULL;
            return record;
        }
        if (notPlaced > 0) record.craftStatus = ItemCraft::PARTIALLY_DONE;
        int32_t produced = made - notPlaced;
        // What fits must also keep the main output within its cap.
        if (limit >= 0) produced = std::min(produced, limit - held);
        record.producedItems.emplace_back(output.key, produced);
    }
    return record;
}

}  // namespace

ItemCraft::CraftResultRecord ItemCraft::DetermineCraftResult(const Recipe& recipe, int32_t amount,
                                                             int32_t limit,
                                                             const ResourceContainer& container,
                                                             const ResourceLoader* catalogue,
                                                             int32_t extraAmount) {
    return Plan(recipe, amount, limit, container, catalogue, extraAmount);
}

ItemCraft::CraftResultRecord ItemCraft::CraftItem(const Recipe& recipe, int32_t amount, int32_t limit,
                                                  ResourceContainer& container,
                                                  const ResourceLoader* catalogue,
                                                  int32_t extraAmount) {
    CraftResultRecord record = DetermineCraftResult(recipe, amount, limit, container, catalogue, extraAmount);
    if (record.craftStatus != FULLY_DONE && record.craftStatus != PARTIALLY_DONE) return record;
    for (const auto& taken : record.takenItems) container.RemoveItem(taken.key, taken.amount, true);
    for (const auto& produced : record.producedItems)
        container.Add(produced.key, produced.amount, StackSize(catalogue, produced.key));
    container.AutoArrange();
    return record;
}

}  // namespace velmora
