#pragma once
// The look of the sea map's quick navigation list and its filter panel. Paths below the canvas:
//   QuickNav/Panel/{Title,Filter,Close,View/Content}   one line per island under Content:
//     Line/{Icon,Name/Text,Distance/Text}
//   MapFilter/Panel/{Title,Yours,Purchasable,Specials,Cities,<building key>...}
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Canvas;
}

namespace velmora {

class MapQuickNavMenu;
class MapWindow;

class MapNavigationLayout {
public:
    static constexpr float LIST_W = 250.f;
    static constexpr float LIST_VIEW_H = 330.f;
    // The building filters the panel offers: building key (or the statues' key) and its caption.
    static const std::vector<std::pair<std::string, std::string>>& BuildingFilters();

    static void RegisterTemplates();
    // Both panels, closed, wired to the window.
    static MapQuickNavMenu* Build(engine::Canvas* canvas, MapWindow* window);
};

}  // namespace velmora
