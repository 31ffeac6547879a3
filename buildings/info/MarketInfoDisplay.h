#pragma once
// The bazaar's card: how crowded it is on each day of the week.
#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace velmora {

class MarketTileStruct;

class MarketInfoDisplay : public engine::Component {
public:
    // Indexed by a day's crowd level minus 1.
    static constexpr std::array<const char*, 5> peopleIndicatorAmounts = {
        "a_few_visitors", "several_visitors", "pack_of_visitors", "horde_of_visitors", "swarm_of_visitors"};

    void Init(const MarketTileStruct& tile);

    engine::Label* header = nullptr;
    // One column a day, each holding a label.
    std::vector<engine::GameObject*> days;
};

}  // namespace velmora
