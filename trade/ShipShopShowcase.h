#pragma once
// Scenes of the ship windows for screenshot runs:
//   trade_ship_shop   (a ship on offer against the player's, with the shipwrights' discount)
//   trade_ship_choice (what becomes of the old ship when an office has a berth)
//   trade_fleet_list  (three caravans at an office)
//   trade_skill_tree  (the captain's skills at the giants, one selected)
//   velmora --screenshot shop.png --scene trade_ship_shop --frames 30
namespace velmora {

class ShipShopShowcase {
public:
    static void Register();
};

}  // namespace velmora
