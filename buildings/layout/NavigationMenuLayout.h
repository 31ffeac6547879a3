#pragma once
// The quick-navigation list's objects, sizes, pictures and wiring. Paths below the canvas:
//   NavigationMenu/List/{Rows,Indicator}; a row ("buildings/navigation_row") is a wooden button
//   with its caption in Text.
#include "engine/scene/Prefab.h"

namespace engine {
class Canvas;
}

namespace velmora {

class NavigationMenu;

class NavigationMenuLayout {
public:
    static constexpr const char* ROW_TEMPLATE = "buildings/navigation_row";

    static NavigationMenu* Build(engine::Canvas* canvas);
    // The row template, registered on first use.
    static engine::Prefab RowTemplate();
};

}  // namespace velmora
