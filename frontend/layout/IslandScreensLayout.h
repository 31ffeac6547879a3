#pragma once
// What the front end adds to the island scene: the end screens with the goal referee (a goal
// reached or lost on the island shows its screen there), the campaign's ending window the
// garden's last song opens, and the store's review prompt.
namespace velmora {

class LocalMapScene;

class IslandScreensLayout {
public:
    static void Add(LocalMapScene& scene);
};

}  // namespace velmora
