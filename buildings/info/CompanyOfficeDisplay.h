#pragma once
// The caravan office's card: its name, the caravans running and the ships free for a route.
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class CompanyOfficeDisplay : public engine::Component {
public:
    void Init(const std::string& header, const std::string& caravanAmount, const std::string& unusedShips);

    engine::Label* header = nullptr;
    engine::Label* caravanAmount = nullptr;
    engine::Label* unusedShips = nullptr;
};

}  // namespace velmora
