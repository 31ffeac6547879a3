/*
 * Moves the fish's whole island eastwards, one step a day at most, towards a point set by the
 * feeding goal. Each day the goal is asked for afresh through feedGoalLookup, and without a
 * session, map, goal or island the fish stays put.
 */
#include "world/records/FishGodTileStruct.h"

#include "core/GameSession.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/goals/FeedTheMonsterCondition.h"

namespace velmora {

FishGodTileStruct::FeedGoalLookup FishGodTileStruct::feedGoalLookup = &FishGodTileStruct::SessionFeedGoal;

std::optional<FishGodTileStruct::FeedGoal> FishGodTileStruct::SessionFeedGoal(GameSession& session) {
    const auto* goal = dynamic_cast<const FeedTheMonsterCondition*>(session.GetMajorGoal(Wincondition::FEED_THE_MONSTER));
    if (!goal) return std::nullopt;
    return FeedGoal{goal->progress, goal->targetProgress, goal->triggered};
}

void FishGodTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    if (saveVer < VERSION_SWIMMING) {
        // Fish of older games never swam.
        basePos = {};
        stopMovement = true;
        return;
    }
    basePos.x = reader.ReadFloat();
    basePos.y = reader.ReadFloat();
    // Not saved but derived: a position of (0.5, 0.2) stops the fish, while (0.5, 40) lets it
    // swim.
    stopMovement = basePos.x < 1.f && basePos.y < 1.f;
}

void FishGodTileStruct::Save(engine::BinaryWriter& writer) const {
    IslandTileStruct::Save(writer);
    writer.WriteFloat(basePos.x);
    writer.WriteFloat(basePos.y);
}

void FishGodTileStruct::NewDay(int32_t /*dayNum*/) {
    if (stopMovement || !feedGoalLookup) return;
    GameSession* session = ActiveSession::Get();
    GameMap* map = ActiveSession::Map();
    if (!session || !map) return;
    const std::optional<FeedGoal> goal = feedGoalLookup(*session);
    if (!goal) return;
    IslandMapStruct* island = map->GetIslandWithId(islandId);
    if (!island) return;
    const float mapW = static_cast<float>(map->GetMapW());
    float target;
    if (goal->triggered) {
        target = mapW + LEAVE_DISTANCE;
    } else if (goal->targetProgress > 0) {
        // On a map 1000 wide, progress 5 of 10 gives a target of 400. The floats matter: integer
        // division would give 0 until the goal was full.
        target = mapW * SWIM_SHARE * (static_cast<float>(goal->progress) / static_cast<float>(goal->targetProgress));
    } else {
        // A goal without a target has nowhere to lead the fish.
        return;
    }
    // A whole step is taken even when less is left, so from 395 the fish goes to 405 and then
    // waits.
    if (target > island->mapPos.x) island->mapPos.x += SWIM_STEP;
}

}  // namespace velmora
