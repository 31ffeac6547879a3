/*
 * Looks up both objects as indices in connectedPaths, then steps from one index to the other, both
 * ends included, and joins the points of each holder into one list. Walking left reverses the
 * holder order and also the points inside each holder, so the walk stays continuous.
 */
#include "island/MultipathConnector.h"

#include "engine/scene/GameObject.h"

namespace velmora {

int MultipathConnector::IndexOf(const engine::GameObject* object) const {
    if (!object) return -1;
    for (int i = static_cast<int>(connectedPaths.size()) - 1; i >= 0; --i) {
        const WaypointPathHolder* holder = connectedPaths[static_cast<size_t>(i)].Get();
        if (holder && holder->GetGameObject() == object) return i;
    }
    return -1;
}

std::optional<WaypointList> MultipathConnector::GetPathTo(const engine::GameObject* from,
                                                          const engine::GameObject* to, bool isReturnPath,
                                                          const std::string& pathName) const {
    const int f = IndexOf(from);
    const int t = IndexOf(to);
    if (f < 0 || t < 0) return std::nullopt;
    const bool walkingLeft = t < f;
    const int step = walkingLeft ? -1 : 1;

    WaypointList walk;
    for (int i = f;; i += step) {
        WaypointPathHolder* holder = connectedPaths[static_cast<size_t>(i)].Get();
        // A holder that is gone, or has no path of this name, adds no points and the walk carries
        // on past it.
        if (const WaypointPath* path = holder ? holder->GetPath(pathName) : nullptr) {
            const WaypointList& points = path->pathWaypoints;
            if (walkingLeft) {
                walk.insert(walk.end(), points.rbegin(), points.rend());
            } else {
                walk.insert(walk.end(), points.begin(), points.end());
            }
        }
        if (i == t) break;
    }
    if (isReturnPath) {
        // Back the same way, without standing on the turning point twice.
        walk.reserve(walk.size() * 2);
        // Points A B C become A B C B A, as starting at size - 2 skips C. With fewer than two
        // points the signed index starts below zero and nothing is added.
        for (int i = static_cast<int>(walk.size()) - 2; i >= 0; --i) walk.push_back(walk[static_cast<size_t>(i)]);
    }
    return walk;
}

}  // namespace velmora
