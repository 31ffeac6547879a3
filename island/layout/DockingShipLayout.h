#pragma once
// The ships that fly in and dock at an island, one per player ship type: the ship's picture, its
// spray, the gangway it lowers and the walk from its deck ashore; the turtle ship also blinks.
// Paths inside a ship: ExitPath, Gangway, Spray (and Eye on the turtle).
#include <vector>

#include "island/LocalMapScene.h"

namespace velmora {

class DockingShipLayout {
public:
    // Where a docking ship's water line lies in the scene, below the islands' walking surface.
    static constexpr float WATER_LINE = -30.0f;
    static constexpr float FLIGHT_TIME = 3.0f;
    static constexpr float DETACH_ADJUSTMENT = 12.0f;
    static constexpr int SHIP_ORDER = -10;

    static std::vector<LocalMapScene::DockingShipSelector> Ships();
    // The picture of a player ship type's docking ship.
    static const char* SpriteOf(ShipData::SHIP_TYPE type);
};

}  // namespace velmora
