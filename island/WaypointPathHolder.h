#pragma once
// The walking paths of one building picture or docking ship: a default path and named
// alternatives (a gathering crew's "visitLeft" path, for instance).
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "island/WaypointPath.h"

namespace velmora {

class WaypointPathHolder : public engine::Component {
public:
    struct WaypointPaths {
        std::string name;
        engine::Handle<WaypointPath> path;
    };

    // An empty name gives the default path; otherwise the first named path with exactly that
    // name, and the default path when none has it. nullptr when there is no default either.
    WaypointPath* GetPath(const std::string& pathName);

    engine::Handle<WaypointPath> path;
    std::vector<WaypointPaths> possiblePaths;

protected:
    void Awake() override;

private:
    // A holder without a default path takes the one on its own object.
    WaypointPath* DefaultPath();
};

}  // namespace velmora
