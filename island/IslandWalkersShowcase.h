#pragma once
// A small island with its walking paths drawn as guides and figures on their way: the captain
// stepping ashore, crew carrying crates to and from the ship, customers strolling, a customer
// and a pack animal standing. For screenshot runs:
//   velmora --screenshot walkers.png --scene island_walkers --frames 150
namespace velmora {

class IslandWalkersShowcase {
public:
    static void Register();
};

}  // namespace velmora
