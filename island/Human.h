#pragma once
// A figure on the island (crew, captain, customer, pack animal): faces the way it walks, carries
// at most one crate of goods above its hands, and is drawn at an order its maker hands out.
#include <cstdint>
#include <optional>

#include "core/ResourceContainer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace velmora {

class Hat;

class Human : public engine::Component {
public:
    struct CarriedItem {
        ResourceContainer::StoredItem itemData;
        // The crate picture shown above the figure.
        engine::Handle<engine::GameObject> crateObject;
    };

    // The figure at that order and its hat, when it has one, one above on the figure's layer;
    // a carried crate is kept one above the figure too.
    void SetDrawOrder(int32_t order);
    // Carries the item: the crate becomes the figure's child, drawn one above it, and the gain
    // sound plays. An item carried before is put down first (its crate back to the pool).
    void Take(CarriedItem item);
    // The carried item, no longer carried; the caller now owns its crate.
    std::optional<CarriedItem> TakeItem();
    // Puts the carried item down for good: its crate goes back to the pool.
    void DropItem();

    engine::SpriteRenderer* Picture() const { return figure; }

    std::optional<CarriedItem> carriedItem;
    float lastX = 0.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void OrderCrate();

    engine::SpriteRenderer* figure = nullptr;
    Hat* hat = nullptr;
};

}  // namespace velmora
