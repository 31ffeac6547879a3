#pragma once
// Bring inns to full trust: the progress is the number of visited inn islands whose inn is at
// the top rating, refreshed by the map's daily tick.
#include "world/goals/Wincondition.h"

namespace velmora {

class SupplyInnsCondition : public Wincondition {
public:
    static constexpr const char* SUPPLY_INNS_KEY = "INNS_SUPPLIED";
    static constexpr int32_t FULL_TRUST_RATING = 4;

    SupplyInnsCondition();  // the setup's template
    SupplyInnsCondition(int32_t target, bool revealed);

    std::string getProgress(GameSession& session) override;
    using Wincondition::IsGoalIsland;
    bool IsGoalIsland(const WinconditionMap* map, int32_t islandId, bool trueIfRevealed) const override;

    // Counts the visited inn islands at full trust; nothing when the map has no inn island.
    void RefreshProgress(GameSession& session);
};

}  // namespace velmora
