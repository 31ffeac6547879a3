#pragma once
// The build menu's objects, sizes, pictures and wiring. Paths below the canvas:
//   BuildTileMenu/Panel/{Header,Buttons,Exit}; a button ("buildings/build_tile_button") is
//   Picture, Name.
#include "engine/scene/Prefab.h"

namespace engine {
class Canvas;
}

namespace velmora {

class BuildTileMenu;

class BuildMenuLayout {
public:
    static constexpr const char* BUTTON_TEMPLATE = "buildings/build_tile_button";

    static BuildTileMenu* Build(engine::Canvas* canvas);
    // The button template, registered on first use.
    static engine::Prefab ButtonTemplate();
};

}  // namespace velmora
