/*
 * Passes the call on unchanged to QuestGenerator, which picks and builds the quest.
 */
#include "world/quests/QuestReader.h"

#include "world/quests/Quest.h"

namespace velmora {

std::unique_ptr<SessionQuest> ReadQuest(int32_t questType, engine::BinaryReader& reader, int32_t version) {
    return QuestGenerator::ReadQuest(questType, reader, version);
}

}  // namespace velmora
