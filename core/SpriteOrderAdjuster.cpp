/*
 * Re-derives the sprite's order from its parent on each update: a parent at 5 gives 6.
 */
#include "core/SpriteOrderAdjuster.h"

#include "engine/platform/Log.h"

namespace velmora {

void SpriteOrderAdjuster::Update() {
    engine::SpriteRenderer* main = mainRenderer.Get();
    engine::SpriteRenderer* parent = parentSprite.Get();
    if (!main || !parent) return;
    main->SetSortingOrder(parent->SortingOrder() + 1);
    // Compared first, so the log line and assignment happen only on a difference.
    if (main->SharedMaterial() != parent->SharedMaterial()) {
        engine::Log::Info("Adjusted material");
        main->SetSharedMaterial(parent->SharedMaterial());
    }
}

}  // namespace velmora
