#pragma once
// What the building pieces of the island scene need of the drawn island: the scene objects of
// its buildings. The island scene's drawing component implements it.
#include <vector>

namespace engine {
class GameObject;
}

namespace velmora {

class IslandRenderer {
public:
    virtual ~IslandRenderer();

    // The drawn building objects in record order: entry i draws record i of the island.
    virtual std::vector<engine::GameObject*> islandList() const = 0;
};

}  // namespace velmora
