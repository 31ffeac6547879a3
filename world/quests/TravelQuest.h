#pragma once
// The old letter-delivery quest: only read from saves made before quests had steps.
#include "world/quests/Quest.h"

namespace velmora {

class QuestGenerator::TravelQuest : public QuestGenerator::Quest {
public:
    TravelQuest() { qType = QUEST_TYPE::TRAVEL; }
    TravelQuest(int32_t islandId, int32_t islandTileId, int32_t targetIslandId, int32_t targetTileId,
                int32_t goldReward, int32_t expReward, int32_t ticketReward);

    std::string GetDescription() const override;
    std::string GetName() const override;
    void Load(engine::BinaryReader& reader, int32_t loadedSaveVer) override;
};

}  // namespace velmora
