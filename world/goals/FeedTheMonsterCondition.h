#pragma once
// Feed the huge fish: every feeding adds the apples (water) it was given.
#include "world/goals/Wincondition.h"

namespace velmora {

class FeedTheMonsterCondition : public Wincondition {
public:
    static constexpr const char* FEED_CHANNEL = "monster";
    static constexpr const char* FEED_MESSAGE_KEY = "apples";
    static constexpr int32_t APPLE_AMOUNT = 0;
    // The story flag set once the player has learnt the fish's name.
    static constexpr const char* FISH_NAME_FLAG = "16";

    FeedTheMonsterCondition();  // the setup's template
    FeedTheMonsterCondition(int32_t target, bool revealed);

    std::string getProgress(GameSession& session) override;
    using Wincondition::GetTargetIslandId;
    int32_t GetTargetIslandId(const WinconditionMap* map) const override;
};

}  // namespace velmora
