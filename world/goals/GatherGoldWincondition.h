#pragma once
// Hold an amount of gold. Its progress follows the player's gold (see ObjectiveProgress).
#include "world/goals/Wincondition.h"

namespace velmora {

class GatherGoldWincondition : public Wincondition {
public:
    GatherGoldWincondition();  // the setup's template
    GatherGoldWincondition(int32_t target, bool revealed);

    std::string getProgress(GameSession& session) override;
};

}  // namespace velmora
