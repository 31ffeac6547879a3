#include "world/quests/Quest.h"

#include "core/ObserverEngine.h"

namespace velmora {

QuestGenerator::Quest::Quest(int32_t islandId, int32_t islandTileId, int32_t targetIsland, int32_t targetTile,
                             int32_t gold, int32_t exp, int32_t tickets, QUEST_TYPE type)
    : originIslandId(islandId),
      originIslandTile(islandTileId),
      targetIslandId(targetIsland),
      targetTileId(targetTile),
      goldReward(gold),
      ticketReward(tickets),
      expReward(exp),
      qType(type) {}

QuestGenerator::Quest::COMPLETION_STATUS QuestGenerator::Quest::CanComplete(GameSession&) const {
    return COMPLETION_STATUS::COMPLETE_FULLY;
}

void QuestGenerator::Quest::Complete(GameSession&) {
    isCompleted = true;
    Announce(QUEST_COMPLETED_KEY);
}

void QuestGenerator::Quest::Announce(const char* key) {
    // The bus is gone while the application quits; nobody is left to hear the news then.
    if (ObserverEngine* bus = ObserverEngine::instance())
        bus->SendGameMessage(QUEST_CHANNEL, ObserverEngine::ObserverMessage(key));
}

void QuestGenerator::Quest::Save(engine::BinaryWriter& writer) const {
    writer.WriteInt32(originIslandId);
    writer.WriteInt32(originIslandTile);
    writer.WriteInt32(targetIslandId);
    writer.WriteInt32(targetTileId);
    writer.WriteInt32(goldReward);
    writer.WriteInt32(expReward);
    writer.WriteInt32(ticketReward);
    writer.WriteInt32(static_cast<int32_t>(qType));
}

void QuestGenerator::Quest::Load(engine::BinaryReader& reader, int32_t loadedSaveVer) {
    // The class is chosen by the type number the session wrote before this block; the copy
    // inside the block is read past so that a stray value cannot change what the quest is.
    const QUEST_TYPE ownType = qType;
    originIslandId = reader.ReadInt32();
    originIslandTile = reader.ReadInt32();
    targetIslandId = reader.ReadInt32();
    targetTileId = reader.ReadInt32();
    goldReward = reader.ReadInt32();
    expReward = reader.ReadInt32();
    ticketReward = loadedSaveVer >= VERSION_TICKET_REWARD ? reader.ReadInt32() : 1;
    reader.ReadInt32();
    qType = ownType;
}

}  // namespace velmora
