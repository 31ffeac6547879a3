#pragma once
// The panel that shows one quest: its name, description and its gold and ticket rewards.
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class QuestDataDisplay : public engine::Component {
public:
    void Init(const std::string& name, const std::string& desc, int reward, int tickets);

    engine::Label* questName = nullptr;
    engine::Label* description = nullptr;
    engine::Label* reward = nullptr;
    engine::Label* ticketReward = nullptr;
};

}  // namespace velmora
