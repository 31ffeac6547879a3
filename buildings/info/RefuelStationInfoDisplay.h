#pragma once
// The fuel depot's card: its name and the price of one unit of fuel.
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class RefuelStationInfoDisplay : public engine::Component {
public:
    void Init(const std::string& header, double goldAmount);

    engine::Label* header = nullptr;
    engine::Label* goldValue = nullptr;
};

}  // namespace velmora
