/*
 * Keeps a figure's sprite, hat and crate in step. Awake looks up the sprite and hat, and the
 * drawing calls check both for null. A taken crate is parented to the figure, so the scale
 * LateUpdate sets mirrors the crate too. Ownership of the crate moves with the item: Take brings
 * it in, TakeItem hands it to the caller and DropItem gives it to the pool.
 */
#include "island/Human.h"

#include "core/VelmoraPoolManager.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "island/Hat.h"
#include "ui/effects/EffectSounds.h"

namespace velmora {

void Human::Awake() {
    figure = GetComponent<engine::SpriteRenderer>();
    hat = GetGameObject()->GetComponentInChildren<Hat>(true);
}

void Human::OnEnable() {
    // A figure back from the pool stands somewhere new; its first frame must not read as a step.
    lastX = GetTransform()->Position().x;
}

// The figure gets its order first because OrderCrate reads it back: order 10 puts hat and crate at
// 11.
void Human::SetDrawOrder(int32_t order) {
    if (figure) figure->SetSortingOrder(order);
    if (hat && hat->HasHat()) hat->SetDrawOrder(order + 1, figure ? figure->SortingLayerName() : "Default");
    OrderCrate();
}

void Human::OrderCrate() {
    if (!carriedItem || !figure) return;
    engine::GameObject* crate = carriedItem->crateObject.Get();
    if (!crate) return;
    if (auto* picture = crate->GetComponent<engine::SpriteRenderer>()) {
        picture->SetSortingLayerName(figure->SortingLayerName());
        picture->SetSortingOrder(figure->SortingOrder() + 1);
    }
}

void Human::Take(CarriedItem item) {
    // Taking the crate already in hand only clears the old record; DropItem would return that
    // crate to the pool while it is still needed.
    if (carriedItem && carriedItem->crateObject == item.crateObject.Get()) carriedItem.reset();
    DropItem();
    if (engine::GameObject* crate = item.crateObject.Get()) {
        crate->GetTransform()->SetParent(GetTransform(), true);
        // Mirrored with the figure through its parent, never on its own.
        crate->GetTransform()->SetLocalScale(engine::Vector3::One());
    }
    carriedItem = std::move(item);
    OrderCrate();
    EffectSounds::Play("gainSound", 0.95f, 1.05f, 0.25f);
}

std::optional<Human::CarriedItem> Human::TakeItem() {
    // Moving out of an optional leaves it engaged, so without the reset the figure would still
    // count as carrying.
    std::optional<CarriedItem> item = std::move(carriedItem);
    carriedItem.reset();
    return item;
}

void Human::DropItem() {
    if (!carriedItem) return;
    if (engine::GameObject* crate = carriedItem->crateObject.Get()) VelmoraPoolManager::Return(crate);
    carriedItem.reset();
}

void Human::LateUpdate() {
    engine::Transform* transform = GetTransform();
    const float x = transform->Position().x;
    // Standing counts as facing left: the pictures are drawn facing right.
    const float facing = x > lastX ? 1.0f : -1.0f;
    transform->SetLocalScale({facing, 1.0f, 1.0f});
    lastX = x;
}

}  // namespace velmora
