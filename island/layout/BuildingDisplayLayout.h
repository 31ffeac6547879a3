#pragma once
// The scene data of the building displays and creatures: what each special building carries on
// its picture (the lighthouse's storeys, the mailbox, the trade post's crates, the town's
// figures and empty looks, the statues and hands, the shipwreck and its chicken, the garden and
// its trees, the giant fish, the turtle and the giants' clouds), and the garden's caption on
// the interface.
#include <string>
#include <vector>

#include "engine/scene/Prefab.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace velmora {

class BuildingDisplayLayout {
public:
    static constexpr const char* ART_FOLDER = "island/displays/";
    static constexpr int CHICKEN_LOOKS = 4;
    static constexpr int GARDEN_TREES = 6;

    // Puts the display components of the building key on its drawn picture (which carries its
    // tap icon already); other keys are left as they are.
    static void Dress(const std::string& buildingKey, engine::GameObject* building);
    // The chicken in each of its looks, from chick to hen.
    static std::vector<engine::Prefab> ChickenLooks();
    static engine::Prefab Heart();
    static engine::Prefab WaterDrop();
    // The line Griette speaks in her garden, on the interface, hidden until then.
    static void BuildGardenCaption(engine::Canvas* canvas);
};

}  // namespace velmora
