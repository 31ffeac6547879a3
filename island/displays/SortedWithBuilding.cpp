/*
 * Copies a building's sorting layer and order to the renderer on the same object, once at start
 * and again whenever Apply is called.
 */
#include "island/displays/SortedWithBuilding.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace velmora {

void SortedWithBuilding::Apply() {
    auto* own = GetComponent<engine::SpriteRenderer>();
    if (!own || !building) return;
    own->SetSortingLayerName(layer.empty() ? building->SortingLayerName() : layer);
    // A building at order 40 with offset 1 gives 41, and with -1 gives 39; a layer of its own does
    // not change this sum.
    own->SetSortingOrder(building->SortingOrder() + offset);
}

}  // namespace velmora
