#pragma once
// The look and wiring of the island scene's building option panel and its row templates. Paths
// below the canvas: BuildingPanel/Menu/{Header,LeftBorder,RightBorder,Goods/Text,Portrait/Text}
// and the rows under BuildingPanel/Menu.
namespace engine {
class Canvas;
}

namespace velmora {

class BuildingInteractionMenu;

class BuildingPanelLayout {
public:
    static constexpr const char* BUTTON_ROW = "buildings/option_row";
    static constexpr const char* TEXT_ROW = "buildings/text_row";
    static constexpr const char* SLIDER_ROW = "buildings/slider_row";

    // Registers the row templates (again is harmless).
    static void RegisterTemplates();
    static BuildingInteractionMenu* Build(engine::Canvas* canvas);
};

}  // namespace velmora
