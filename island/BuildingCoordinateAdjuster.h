#pragma once
// Scene data on a building picture whose picture does not sit where the chain would put it: its
// offsets from the chain's running edge and the docking ship's height when it docks there. The
// island renderer writes the record id of the drawn building into it.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace velmora {

class BuildingCoordinateAdjuster : public engine::Component {
public:
    // The record id of the drawn building.
    int32_t tileId = 0;
    // x is taken off the building's x and off the chain's edge; y is the building's y.
    engine::Vector2 adjustedDrawCoordinates;
    // x is added to the chain's edge before the next bridge.
    engine::Vector2 adjustedDrawCoordinatesAfter;
    // Added to the docking ship's y when it docks at this building.
    float dockingYAdjuster = 0.0f;
};

}  // namespace velmora
