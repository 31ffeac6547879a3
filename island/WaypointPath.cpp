/*
 * Keeps a path's points in walking order and can draw them as guide lines. AddWaypoint appends to
 * the list and drops the reversed copy, which getFlippedWaypoints builds again when next asked.
 * ShowGuides draws the points as they stand at the call, so it has to be called again after points
 * are added or moved.
 */
#include "island/WaypointPath.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace velmora {

namespace {

constexpr int kRingSegments = 16;
constexpr float kGuideWidth = 2.0f;

engine::LineRenderer* GuideLine(engine::GameObject* parent, const std::string& name, const engine::Color& color,
                                int order) {
    auto* line = engine::GameObject::Create(name, parent)->AddComponent<engine::LineRenderer>();
    line->SetWidth(kGuideWidth);
    line->SetColor(color);
    line->SetSortingOrder(order);
    return line;
}

}  // namespace

const WaypointList& WaypointPath::getFlippedWaypoints() {
    if (!flippedWaypoints) flippedWaypoints = WaypointList(pathWaypoints.rbegin(), pathWaypoints.rend());
    return *flippedWaypoints;
}

Waypoint* WaypointPath::AddWaypoint(engine::Vector3 worldPosition) {
    Waypoint* point = nullptr;
    if (waypointTemplate.IsValid()) {
        if (engine::GameObject* copy = waypointTemplate.Instantiate(GetTransform())) point = copy->GetComponent<Waypoint>();
    }
    if (!point) {
        // Numbered by the size before the append, so the first plain point is Waypoint0.
        const std::string name = "Waypoint" + std::to_string(pathWaypoints.size());
        point = engine::GameObject::Create(name, GetGameObject())->AddComponent<Waypoint>();
    }
    point->GetTransform()->SetPosition(worldPosition);
    pathWaypoints.emplace_back(point);
    flippedWaypoints.reset();
    return point;
}

void WaypointPath::ShowGuides(bool show, int sortingOrder) {
    // Destruction waits for the frame's end, so old guides are hidden and renamed first: a redraw
    // in the same frame must not find or show them.
    for (engine::Transform* child : GetTransform()->Children()) {
        engine::GameObject* old = child->GetGameObject();
        // The path's points are children of the same object, so only those with the guides' name
        // are removed.
        if (old->Name() != kGuidesName) continue;
        old->SetActive(false);
        old->SetName("GuidesRemoved");
        engine::Object::Destroy(old);
    }
    if (!show) return;
    engine::GameObject* guides = engine::GameObject::Create(kGuidesName, GetGameObject());
    std::vector<engine::Vector3> points;
    for (const auto& point : pathWaypoints) {
        // A point that is gone gets no ring, and the line joins its neighbours directly.
        if (!point) continue;
        const engine::Vector3 centre = point->Position();
        points.push_back(centre);
        std::vector<engine::Vector3> ring;
        for (int i = 0; i < kRingSegments; ++i) {
            // Sixteen steps of 22.5 degrees: i = 4 gives 90 degrees, a spot 10 units above the
            // centre. The starting spot is not repeated, as the loop setting closes the ring.
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRingSegments;
            ring.push_back(centre + engine::Vector3(std::cos(angle), std::sin(angle), 0.0f) * GUIDE_RING_RADIUS);
        }
        engine::LineRenderer* circle = GuideLine(guides, "Ring", rayColor, sortingOrder);
        circle->SetLoop(true);
        circle->SetPositions(std::move(ring));
    }
    GuideLine(guides, "Line", rayColor, sortingOrder)->SetPositions(std::move(points));
}

}  // namespace velmora
