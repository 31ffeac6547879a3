#pragma once
// The look of the caravan route editor, along the right edge of the sea map, and the scene's
// caravan colours, pictures and day pictures. Paths below the canvas:
//   CaravanMenu/View/Content/{Selection,Spacer, the page's pieces}
//   a stop's row: Row/{Label,Insert,Remove}; a day button: Day/{Label,Icon}
#include <cstdint>

namespace engine {
class Canvas;
class GameObject;
}

namespace velmora {

class CaravanMenu;
class ContainerControls;
class MapWindow;
class PriceComparer;
class UILookup;

class CaravanMenuLayout {
public:
    static constexpr float PANEL_W = 440.f;
    static constexpr float VIEW_H = 640.f;
    // Caravan colours and pictures, one per berth a caravan office can have.
    static constexpr int32_t CARAVAN_LOOKS = 10;

    static void RegisterTemplates();
    // The editor, closed, wired to the window and the screens it opens.
    static CaravanMenu* Build(engine::Canvas* canvas, MapWindow* window, PriceComparer* prices,
                              ContainerControls* exchange);
    // The caravans' colours and icons and the weekday pictures on the scene's lookup.
    static void FillCaravanLooks(UILookup& lookup);
};

}  // namespace velmora
