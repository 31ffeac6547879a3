#pragma once
// The look of the ship shop, the purchase choice, the fleet list and the skill tree. Paths below
// the canvas:
//   ShipShop/Window/{Title,Ship,Stats/{Size,Fuel,Use,Hold,Crew,MaxCrew,Modules,Speed,Price},Left,Right,Buy,Close}
//   ShipChoice/Window/{Title,Sell,KeepOld,KeepNew}
//   FleetList/Window/{Header,Close} and one entry per caravan: {Name,Ship,Route,Sell,Hold}
//   SkillTree/Window/{Title,Points,Progress/Fill,Skills/Column<n>/<skill key>/Holder/Button/{Name,Level}}
namespace engine {
class Canvas;
}

namespace velmora {

class CharacterSkillWindow;
class ShipFleetMenu;
class ShipPurchaseMenu;
class ShipPurchasedMenu;

class ShipShopLayout {
public:
    static constexpr const char* FLEET_ENTRY = "trade/fleet_entry";

    static void RegisterTemplates();
    // The closed shop with its closed choice window.
    static ShipPurchaseMenu* BuildShipShop(engine::Canvas* canvas);
    static ShipPurchasedMenu* BuildPurchaseChoice(engine::Canvas* canvas);
    static ShipFleetMenu* BuildFleetList(engine::Canvas* canvas);
    // The closed skill tree, one button per skill of the captain's tree.
    static CharacterSkillWindow* BuildSkillTree(engine::Canvas* canvas);
};

}  // namespace velmora
