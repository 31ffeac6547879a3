#pragma once
// The look of the sea-map window: the map's layers (sea tiles and frame, island icons, markers,
// the route, the ship, the fog, what shows above the fog) and the window's buttons and island
// panel, with the templates they are made from. Paths below the map's canvas:
//   MapWindow/Panel/Map/{Tiles,Icons,Markers,Events,Route,Caravans,Ship,BelowFog,FogOfWar,AboveFog,
//                        ShipPointers,MapUi/{Selector,TargetCross,SailHere,Visit,EventInteract}}
//   MapWindow/Panel/{FastForward,Tow,QuickNav,IslandInfo,ToShip}
// An island icon is a copy of "seamap/icon" ("Name" below it) under Icons, one per island.
#include <string>

#include "world/IslandMapStruct.h"

namespace engine {
class Canvas;
}

namespace velmora {

class MapWindow;

class MapWindowLayout {
public:
    static constexpr float PANEL_W = 310.f;
    static constexpr float SHIP_SIGHT = 150.f;

    static void RegisterTemplates();
    // The picture of an island type ("seamap/island_<type>").
    static std::string IslandIconName(IslandMapStruct::IslandType type);
    // The sea tile picture of a zone code, and a variant (0 or 1).
    static std::string SeaTileName(int32_t zone, int32_t variant);
    // The closed window on the canvas (the map's own canvas, drawn below the interface).
    static MapWindow* Build(engine::Canvas* canvas);
};

}  // namespace velmora
