#pragma once
// The record of an island that circles the map: the ellipse it moves on and where on it the
// island is. The map moves the island a little every day; the sages' record builds on this and
// saves these fields in its own block.
#include <string>

#include "world/IslandTileStruct.h"

namespace velmora {

class IslandMapStruct;

class WanderingTileStruct : public IslandTileStruct {
public:
    // Degrees turned each day, drawn between these.
    static constexpr float ANGLE_SPEED_MIN = 10.f;
    static constexpr float ANGLE_SPEED_MAX = 20.f;

    WanderingTileStruct() = default;
    WanderingTileStruct(std::string key, int32_t level, int32_t island, float centerX, float centerY, float radiusX,
                        float radiusY);

    // One day's turn: a random 10 to 20 degrees on, then the island is put at that point.
    void MoveAlongOrbit(IslandMapStruct& island);

    float centerPosX = 0.f;
    float centerPosY = 0.f;
    float rotationRadiusX = 0.f;
    float rotationRadiusY = 0.f;
    float angle = 0.f;  // degrees, kept in [0, 360)
};

}  // namespace velmora
