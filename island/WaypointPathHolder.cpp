#include "island/WaypointPathHolder.h"

namespace velmora {

void WaypointPathHolder::Awake() { DefaultPath(); }

WaypointPath* WaypointPathHolder::DefaultPath() {
    // Also looked up late: a holder added to a live object wakes before its builder sets `path`.
    if (!path) path = GetComponent<WaypointPath>();
    return path.Get();
}

WaypointPath* WaypointPathHolder::GetPath(const std::string& pathName) {
    if (!pathName.empty()) {
        for (const WaypointPaths& entry : possiblePaths) {
            if (entry.name == pathName) {
                if (WaypointPath* named = entry.path.Get()) return named;
                break;
            }
        }
    }
    return DefaultPath();
}

}  // namespace velmora
