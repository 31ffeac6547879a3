#pragma once
// The look of the town price table: a parchment window with the goods header, a scrolled list
// of town rows and the dark panels that frame the used part of the grid. Paths below the canvas:
//   PriceTable/Window/{Title,Close}
//   PriceTable/Window/Table/{BottomPanel,Rows/Content,RightPanel,Header/{Town,Distance}}
namespace engine {
class Canvas;
}

namespace velmora {

class PriceComparer;

class PriceComparerLayout {
public:
    static constexpr float WINDOW_W = 840.f;
    static constexpr float TABLE_H = 580.f;
    static constexpr float TITLE_H = 56.f;
    // Sixteen rows of 30 fit the view.
    static constexpr float VIEW_H = 480.f;

    static void RegisterTemplates();
    // Builds the closed table on the canvas; one per scene.
    static PriceComparer* Build(engine::Canvas* canvas);
};

}  // namespace velmora
