#pragma once
// The ship panel's crew side panel: crew aboard, crew the ship needs to sail at full strength,
// and the most it can carry.
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class ShipData;

class HumanDisplayUI : public engine::Component {
public:
    // Shows the panel with the ship's numbers.
    void Init(const ShipData& ship);

    engine::Label* crewOnBoard = nullptr;
    engine::Label* crewNeeded = nullptr;
    engine::Label* crewMax = nullptr;
};

}  // namespace velmora
