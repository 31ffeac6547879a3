#pragma once
// The screenshot scene "island_displays": the island scene at an island of story buildings in
// the states that show them best: the lighthouse half built, the guild's mailbox with a letter
// waiting, a trade post of level two, an empty house, the hen of the shipwreck, a restored statue
// and the garden replanted. The showcase "island_fish" is the fish's cove, the fish up.
namespace velmora {

class BuildingDisplaysShowcase {
public:
    static void Register();
};

}  // namespace velmora
