/*
 * Gives the record factory a maker for each of two building keys, and gives the fish record a
 * function that finds the feeding goal in the session it is handed. Nothing is looked up during
 * Install itself; the functions run when they are called later.
 */
#include "world/TradeAndGoalRegistry.h"

#include <memory>

#include "core/GameSession.h"
#include "world/IslandTileStructFactory.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/records/FishGodTileStruct.h"
#include "world/records/TradePostTileStruct.h"
#include "world/records/WisemenTileStruct.h"

namespace velmora {

void TradeAndGoalRegistry::Install() {
    IslandTileStructFactory::Register(IslandTileStruct::TRADEPOST_IDENTIFICATOR,
                                      [] { return std::make_unique<TradePostTileStruct>(); });
    IslandTileStructFactory::Register(IslandTileStruct::WISEMEN_IDENTIFICATOR,
                                      [] { return std::make_unique<WisemenTileStruct>(); });
    FishGodTileStruct::feedGoalLookup = [](GameSession& session) -> std::optional<FishGodTileStruct::FeedGoal> {
        // The cast yields null both for a session without this goal and for a goal of another
        // class, and both end as an empty result.
        const auto* goal =
            dynamic_cast<const FeedTheMonsterCondition*>(session.GetMajorGoal(Wincondition::FEED_THE_MONSTER));
        if (!goal) return std::nullopt;
        return FishGodTileStruct::FeedGoal{goal->progress, goal->targetProgress, goal->triggered};
    };
}

}  // namespace velmora
