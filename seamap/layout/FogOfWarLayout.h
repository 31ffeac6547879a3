#pragma once
// Scene data of the sea map's fog: the fog tile template, the fog art and the fog laid over a
// map content rectangle.
#include <vector>

#include "engine/scene/Prefab.h"
#include "seamap/FogOfWar.h"

namespace engine {
class RectTransform;
}

namespace velmora {

class GameMap;

class FogOfWarLayout {
public:
    // One fog tile picture: a raw image of one cell, anchored by its lower-left corner to the
    // lower-left corner of its parent.
    static engine::Prefab TilePrefab();
    // Drifting grey-blue cloud banks, two rows of two tiles cut from one pattern that repeats
    // every two cells, so neighbouring tiles join without a seam.
    static std::vector<FogOfWar::TextureRow> MakeArt();
    // The fog over `mapContent` (whose lower-left corner is map position 0, 0), drawn above what
    // is already in it. `map` nullptr covers the active session's map. The fog sets itself up
    // when the object first wakes, after the calling build.
    static FogOfWar* Build(engine::RectTransform* mapContent, GameMap* map = nullptr);
};

}  // namespace velmora
