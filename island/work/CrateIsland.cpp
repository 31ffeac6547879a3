/*
 * Hands a display's crates to passing figures by attaching each crate to the walker, with the
 * waypoint callback set in Start driving RequestCrate.
 */
#include "island/work/CrateIsland.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace velmora {

void CrateIsland::Start() {
    if (Waypoint* point = activeWaypoint.Get())
        point->reachWaypointCallback = [this](engine::GameObject* walker) { RequestCrate(walker); };
    // Five crates start at index 4; an empty heap gives -1, which RequestCrate takes as nothing
    // left.
    crateIdx = static_cast<int32_t>(crates.size()) - 1;
}

void CrateIsland::RequestCrate(engine::GameObject* human) {
    if (crateIdx < 0) return;
    engine::GameObject* crate = crates[static_cast<size_t>(crateIdx)].Get();
    // Lowered before the check, so a crate that no longer exists cannot block the ones below.
    --crateIdx;
    if (!crate) return;
    engine::Transform* transform = crate->GetTransform();
    transform->SetPosition(human->GetTransform()->Position() - engine::Vector3{4.0f, 0.0f, 0.0f});
    transform->SetParent(human->GetTransform(), true);
    const auto* figure = human->GetComponent<engine::SpriteRenderer>();
    if (auto* picture = crate->GetComponent<engine::SpriteRenderer>(); picture && figure) {
        picture->SetSortingLayerName(figure->SortingLayerName());
        picture->SetSortingOrder(figure->SortingOrder() - 1);
    }
}

}  // namespace velmora
