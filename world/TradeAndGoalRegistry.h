#pragma once
// Plugs the trade post, the sages' shop and the goals into the rest of the world: the record
// classes the save loader makes for their building keys, and the feeding goal the huge fish
// swims by. Called once at start-up, before any save is read; calling it again changes nothing.
namespace velmora {

class TradeAndGoalRegistry {
public:
    static void Install();
};

}  // namespace velmora
