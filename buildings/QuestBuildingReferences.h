#pragma once
// Quests name buildings by island id and record id, and a record's id is its place in the
// island's list, so removing a record renumbers every record after it. These keep the quests
// (those the player holds and the offers waiting in the quest-giving buildings) pointing at the
// same buildings across a demolition.
#include <cstdint>

namespace velmora {

class GameSession;
class IslandMapStruct;
class SessionQuest;

class QuestBuildingReferences {
public:
    // Whether the quest names this record anywhere: where it came from, where it ends, or any
    // step still to do.
    static bool PointsAt(const SessionQuest& quest, int32_t islandId, int32_t tileId);
    // Whether any quest the player holds names this record; such a building may not go.
    static bool AnyQuestPointsAt(const GameSession& session, int32_t islandId, int32_t tileId);
    // After the record at tileId left the island: every reference to a later record on that
    // island moves down by one. Waiting offers that named the removed record are dropped.
    static void RecordRemoved(GameSession& session, int32_t islandId, int32_t tileId);
    // Takes the record off the island and renumbers the quests; false (nothing changes) when the
    // record is not there or a quest the player holds names it.
    static bool DemolishRecord(GameSession& session, IslandMapStruct& island, int32_t tileId);
};

}  // namespace velmora
