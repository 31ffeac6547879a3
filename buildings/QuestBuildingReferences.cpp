/*
 * Finds and renumbers the building references inside quests when a record leaves an island.
 * ForEachReference is the one place that knows where a quest keeps its island and record pairs;
 * the test and the shift are both visitors run through it. DemolishRecord ties the steps together:
 * it refuses while a held quest names the record, then removes the record, then shifts the
 * references of held quests and waiting offers.
 */
#include "buildings/QuestBuildingReferences.h"

#include "buildings/QuestOfferSlot.h"
#include "core/GameSession.h"
#include "engine/platform/Log.h"
#include "world/IslandMapStruct.h"
#include "world/quests/MultiLayerQuest.h"

namespace velmora {

namespace {

using MLQ = QuestGenerator::MultiLayerQuest;

// Visits every (island, record) pair a quest holds, with the steps already done skipped for the
// "points at" test but not for renumbering (a finished step's ids are still saved).
template <class Visit>
void ForEachReference(QuestGenerator::Quest& quest, bool openStepsOnly, Visit visit) {
    // The fields themselves are passed on, so a visitor that takes references, as ShiftDown does,
    // changes the quest in place. A new kind of reference must be visited here to be tested and
    // renumbered.
    visit(quest.originIslandId, quest.originIslandTile);
    visit(quest.targetIslandId, quest.targetTileId);
    if (auto* steps = dynamic_cast<MLQ*>(&quest)) {
        // With currentStep at 2 of 4 steps, the test sees steps 2 and 3 while renumbering sees 0
        // to 3.
        for (int32_t i = openStepsOnly ? steps->currentStep : 0; i < steps->StepCount(); ++i)
            if (auto& step = steps->steps[static_cast<size_t>(i)]) visit(step->targetIsland, step->targetTile);
    }
}

bool QuestPointsAt(QuestGenerator::Quest& quest, int32_t islandId, int32_t tileId) {
    bool found = false;
    ForEachReference(quest, true, [&](int32_t island, int32_t tile) {
        if (island == islandId && tile == tileId) found = true;
    });
    return found;
}

void ShiftDown(QuestGenerator::Quest& quest, int32_t islandId, int32_t tileId) {
    ForEachReference(quest, false, [&](int32_t& island, int32_t& tile) {
        // After record 3 goes, a reference to 5 becomes 4 and one to 2 stays. Other islands keep
        // their numbers.
        if (island == islandId && tile > tileId) --tile;
    });
}

}  // namespace

bool QuestBuildingReferences::PointsAt(const SessionQuest& quest, int32_t islandId, int32_t tileId) {
    // The cast only satisfies the shared visitor's signature; the visitor used here takes copies
    // and changes nothing.
    if (auto* known = dynamic_cast<const QuestGenerator::Quest*>(&quest))
        return QuestPointsAt(const_cast<QuestGenerator::Quest&>(*known), islandId, tileId);
    // Other quest forms only tell where they came from and where they end now.
    return (quest.GetOriginIslandId() == islandId && quest.GetOriginTileId() == tileId) ||
           (quest.GetTargetIslandId() == islandId && quest.GetTargetTileId() == tileId);
}

bool QuestBuildingReferences::AnyQuestPointsAt(const GameSession& session, int32_t islandId, int32_t tileId) {
    for (const auto& quest : session.questList)
        if (quest && PointsAt(*quest, islandId, tileId)) return true;
    return false;
}

void QuestBuildingReferences::RecordRemoved(GameSession& session, int32_t islandId, int32_t tileId) {
    for (auto& quest : session.questList)
        if (auto* known = dynamic_cast<QuestGenerator::Quest*>(quest.get())) ShiftDown(*known, islandId, tileId);
    QuestOfferSlot::ForEach([&](QuestOfferSlot& slot) {
        QuestGenerator::Quest* offer = slot.Current();
        if (!offer) return;
        // The test must come before the shift: afterwards a reference to the next record would
        // carry the removed record's number too.
        if (QuestPointsAt(*offer, islandId, tileId))
            slot.Reset();
        else
            ShiftDown(*offer, islandId, tileId);
    });
}

bool QuestBuildingReferences::DemolishRecord(GameSession& session, IslandMapStruct& island, int32_t tileId) {
    if (!island.GetTile(tileId)) return false;
    if (AnyQuestPointsAt(session, island.islandId, tileId)) {
        engine::Log::Warning("QuestBuildingReferences.DemolishRecord - A quest still needs record " +
                             std::to_string(tileId) + " on island " + std::to_string(island.islandId));
        return false;
    }
    // tileId is in the old numbering, which is what RecordRemoved expects. It must run once per
    // removal, since each run shifts the references again.
    island.RemoveTile(tileId);
    RecordRemoved(session, island.islandId, tileId);
    return true;
}

}  // namespace velmora
