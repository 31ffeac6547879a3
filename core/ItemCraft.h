#pragma once
// Plans and carries out one crafting order: take a recipe's inputs from a goods container and put
// its outputs into the same container, under a cap on the main output.
#include <cstdint>
#include <vector>

#include "core/ResourceContainer.h"

namespace velmora {

class ResourceLoader;

class ItemCraft {
public:
    struct Recipe {
        std::vector<ResourceContainer::StoredItem> requirements;  // needed per batch
        std::vector<ResourceContainer::StoredItem> results;       // made per batch; first is the main output
    };

    enum CRAFT_STATUS : int32_t {
        CANT_PLACE_NO_RESOURCES = 0,
        CANT_PLACE_INVENTORY_FULL = 1,
        FULLY_DONE = 2,
        PARTIALLY_DONE = 3,
        LIMIT_REACHED = 4,
    };

    struct CraftResultRecord {
        CRAFT_STATUS craftStatus = FULLY_DONE;
        std::vector<ResourceContainer::StoredItem> takenItems;
        std::vector<ResourceContainer::StoredItem> producedItems;
    };

    // limit: the most of the main output the container may hold, -1 for none. extraAmount: bonus
    // units of the main output (a production skill's), placed with the batches under the limit.
    // The catalogue gives stack sizes; without one, goods take the catalogue's default.
    static CraftResultRecord CraftItem(const Recipe& recipe, int32_t amount, int32_t limit,
                                       ResourceContainer& container, const ResourceLoader* catalogue,
                                       int32_t extraAmount);
    // The plan alone; the container is left as it was.
    static CraftResultRecord DetermineCraftResult(const Recipe& recipe, int32_t amount, int32_t limit,
                                                  const ResourceContainer& container,
                                                  const ResourceLoader* catalogue, int32_t extraAmount);
};

}  // namespace velmora
