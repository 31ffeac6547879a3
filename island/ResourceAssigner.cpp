/*
 * Raises a counter, shows it, and sends one pooled crew member from the ship's waypoint along the
 * path object found by name.
 */
#include "island/ResourceAssigner.h"

#include <string>

#include "core/VelmoraPoolManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "island/Human.h"
#include "island/MapScene.h"
#include "island/WaypointFollower.h"
#include "island/WaypointPath.h"

namespace velmora {

void ResourceAssigner::IncreaseResource() {
    // Counted and shown before the checks below, so the number rises even when nobody can be sent
    // walking.
    ++val;
    if (resourceText) resourceText->SetText(std::to_string(val));

    MapScene* scene = MapScene::activeScene.Get();
    engine::GameObject* start = scene ? scene->baseShipWaypoint.Get() : nullptr;
    engine::GameObject* pathObject = engine::GameObject::Find(kPathObject);
    WaypointPath* path = pathObject ? pathObject->GetComponent<WaypointPath>() : nullptr;
    if (!start || !path) {
        engine::Log::Warning("ResourceAssigner.IncreaseResource: no ship waypoint or no \"Path\" to walk");
        return;
    }
    engine::GameObject* crew = VelmoraPoolManager::Create(scene->humanTemplate, start->GetTransform()->Position(), 0.0f);
    if (!crew) return;
    // A drawing order is requested only for a crew object with a Human, so others use none up. The
    // follower is started last, once the figure is placed and ordered.
    if (auto* human = crew->GetComponent<Human>()) human->SetDrawOrder(scene->humanOrderingGenerator.RequestNewOrder());
    if (auto* follower = crew->GetComponent<WaypointFollower>()) follower->Init(*path, WALK_SPEED, nullptr);
}

}  // namespace velmora
