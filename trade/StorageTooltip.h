#pragma once
// The info panel beside the exchange windows: what the open mode is and what it does.
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class StorageTooltip : public engine::Component {
public:
    void Set(const std::string& headerText, const std::string& additionalText);

    engine::Label* header = nullptr;
    engine::Label* additionalInfo = nullptr;
};

}  // namespace velmora
