#pragma once
// The inn's card: its name, the juice and bread left for its guests, and its standing.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class InnInfoDisplay : public engine::Component {
public:
    // What the inn holds at most and what its guests use up each day.
    static constexpr int32_t MAX_SUPPLY = 20;
    static constexpr int32_t BREAD_PER_DAY = 2;
    static constexpr int32_t JUICE_PER_DAY = 1;

    void Init(const std::string& header, int32_t juiceRemains, int32_t breadRemains, const std::string& repString);

    engine::Label* header = nullptr;
    engine::Label* breadLeft = nullptr;
    engine::Label* juiceLeft = nullptr;
    engine::Label* reputation = nullptr;
};

}  // namespace velmora
