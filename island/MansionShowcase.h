#pragma once
// A small designed mansion of four parts on its island, every layer in use, for screenshot runs:
//   velmora --screenshot mansion.png --scene island_mansion --frames 10
// and the mansion planner at the island's own scale: the window open with a piece under the pad
// cursor ("island_mansion_planner"), and the placement tool dragging out a row of walls over the
// ground floor ("island_mansion_editing"); try --frames 40.
namespace velmora {

class MansionShowcase {
public:
    static void Register();
};

}  // namespace velmora
