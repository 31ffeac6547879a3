#pragma once
// The mansion planner's objects under a scene canvas: the overlay carrying the window, the
// window (layer title and example, the scrolled list of pieces, the enlarged picture and price
// of the piece under the cursor, the eraser and close buttons, the layer tabs on its right
// edge), the cost window along the top of the screen and the tool hint along the bottom.
// Paths below the canvas:
//   MansionPlanner/Panel/{Header,Reference,List/Content,Preview/Part,Preview/Price,Eraser,Close,Tab_0..4}
//   MansionPlanner/Costs/{Title,Rows,Empty}          MansionPlanner/ToolHint/Text
#include "engine/math/Vector2.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Canvas;
}

namespace velmora {

class MansionTileSelector;

class MansionPlannerLayout {
public:
    static constexpr const char* TILE_BUTTON = "mansion/planner_tile";
    static constexpr const char* SECTION = "mansion/planner_section";
    static constexpr const char* COST_ROW = "mansion/planner_cost_row";

    static constexpr float WINDOW_W = 420.0f;
    static constexpr float WINDOW_H = 900.0f;
    // The window's resting place: its centre, this far right of the canvas's left edge.
    static constexpr float WINDOW_X = 250.0f;
    static constexpr float LIST_W = 330.0f;
    static constexpr float LIST_H = 520.0f;
    static constexpr float TILE_SIZE = 48.0f;
    static constexpr float COSTS_W = 960.0f;
    static constexpr float COST_ROW_H = 44.0f;

    static void RegisterTemplates();
    // The planner, closed, under the canvas (built in one build, so its set-up sees its wiring).
    static MansionTileSelector* Build(engine::Canvas* canvas);
    // The tabs' example pictures, in tab order.
    static const char* SampleSprite(int tab);
};

}  // namespace velmora
