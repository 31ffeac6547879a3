/*
 * Takes the crates that figures carry past its waypoint, stacks them in rows and books their goods
 * into a container if one is set; TakeCrate hands them out again, newest first.
 */
#include "island/work/CrateStorage.h"

#include <optional>

#include "core/ResourceLoader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "island/Human.h"

namespace velmora {

void CrateStorage::Start() {
    if (Waypoint* point = activeWaypoint.Get())
        point->reachWaypointCallback = [this](engine::GameObject* walker) { PutCrate(walker); };
}

void CrateStorage::PutCrate(engine::GameObject* visitingObject) {
    auto* human = visitingObject->GetComponent<Human>();
    if (!human || !human->carriedItem) return;
    // Asked before TakeItem, so a refused figure keeps its crate.
    if (accepts && !accepts(visitingObject)) return;
    std::optional<Human::CarriedItem> item = human->TakeItem();
    if (engine::GameObject* crate = item->crateObject.Get()) {
        engine::Transform* transform = crate->GetTransform();
        transform->SetParent(GetTransform(), true);
        // Reset after the change of parent, so the crate has the storage's own scale.
        transform->SetLocalScale(engine::Vector3::One());
        const auto* picture = crate->GetComponent<engine::SpriteRenderer>();
        const engine::Vector2 size =
            picture && picture->GetSprite() ? picture->GetSprite()->Size() : engine::Vector2{0.0f, 0.0f};
        const int32_t perRow = cratesPerRow > 0 ? cratesPerRow : 1;
        // The number already stacked picks the place: with 3 per row, n = 4 gives column 1, row 1.
        const auto n = static_cast<int32_t>(crates.size());
        transform->SetLocalPosition({baseCratePos.x + size.x * static_cast<float>(n % perRow),
                                     baseCratePos.y + size.y * static_cast<float>(n / perRow), 0.0f});
        crates.emplace_back(crate);
    }
    // The goods count even if the crate object is gone.
    if (relevantContainer)
        relevantContainer->Add(item->itemData.key, item->itemData.amount,
                               ResourceLoader::GetMaxStackSize(item->itemData.key));
}

engine::GameObject* CrateStorage::TakeCrate() {
    // Crates that no longer exist are dropped on the way to the newest one left.
    while (!crates.empty()) {
        engine::GameObject* crate = crates.back().Get();
        crates.pop_back();
        if (crate) return crate;
    }
    return nullptr;
}

}  // namespace velmora
