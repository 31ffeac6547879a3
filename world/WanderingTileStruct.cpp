#include "world/WanderingTileStruct.h"

#include <cmath>
#include <numbers>

#include "engine/platform/Random.h"
#include "world/IslandMapStruct.h"

namespace velmora {

WanderingTileStruct::WanderingTileStruct(std::string key, int32_t level, int32_t island, float centerX, float centerY,
                                         float radiusX, float radiusY)
    : IslandTileStruct(std::move(key), level, island, 0),
      centerPosX(centerX),
      centerPosY(centerY),
      rotationRadiusX(radiusX),
      rotationRadiusY(radiusY),
      angle(static_cast<float>(engine::Random::Range(0, 360))) {}

void WanderingTileStruct::MoveAlongOrbit(IslandMapStruct& island) {
    angle = std::fmod(angle + engine::Random::Range(ANGLE_SPEED_MIN, ANGLE_SPEED_MAX), 360.f);
    // A damaged save could hold a negative angle; keep it on the circle the way the map expects.
    if (angle < 0.f) angle += 360.f;
    const float radians = angle * std::numbers::pi_v<float> / 180.f;
    island.mapPos = {centerPosX + std::sin(radians) * rotationRadiusX, centerPosY + std::cos(radians) * rotationRadiusY};
}

}  // namespace velmora
