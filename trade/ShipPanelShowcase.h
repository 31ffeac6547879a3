#pragma once
// Screenshot scene "trade_ship_panel": the bottom ship panel with its hold open and the module
// fitting window choosing a module for a slot.
namespace velmora {

class ShipPanelShowcase {
public:
    static void Register();
};

}  // namespace velmora
