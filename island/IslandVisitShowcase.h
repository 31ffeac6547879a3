#pragma once
// The screenshot scene "island_visit": the island scene at a generated map's capital, a trade
// island, with the player's ship docked and the captain walking ashore.
namespace velmora {

class IslandVisitShowcase {
public:
    static void Register();
};

}  // namespace velmora
