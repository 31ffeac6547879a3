/*
 * Picks a random hat sprite, or none, once when the object awakes, and later answers from the
 * picture itself whether there is one.
 */
#include "island/Hat.h"

#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace velmora {

void Hat::Awake() {
    if (!picture) picture = GetComponent<engine::SpriteRenderer>();
    if (!picture) return;
    const bool bareHeaded = !alwaysHasAHat && engine::Random::Range(0.0f, 1.0f) <= noHatChance;
    // An empty list means no hat even with alwaysHasAHat set, and it keeps the draw below from
    // indexing an empty vector.
    if (bareHeaded || possibleSprites.empty()) {
        picture->SetSprite(nullptr);
        return;
    }
    const auto pick = engine::Random::Range(0, static_cast<int32_t>(possibleSprites.size()));
    picture->SetSprite(possibleSprites[static_cast<size_t>(pick)]);
}

bool Hat::HasHat() const { return picture && picture->GetSprite() != nullptr; }

void Hat::SetDrawOrder(int32_t order, const std::string& layer) {
    if (!picture) return;
    picture->SetSortingOrder(order);
    picture->SetSortingLayerName(layer);
}

}  // namespace velmora
