#pragma once
// The old goods-delivery quest: only read from saves made before quests had steps.
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourceCostHint.h"
#include "world/quests/Quest.h"

namespace velmora {

class QuestGenerator::FetchQuest : public QuestGenerator::Quest {
public:
    FetchQuest() { qType = QUEST_TYPE::FETCH; }
    FetchQuest(int32_t islandId, int32_t islandTileId, int32_t targetIslandId, int32_t targetTileId,
               int32_t goldReward, int32_t expReward, int32_t ticketReward, ResourceContainer requiredItems);

    std::string GetDescription() const override;
    std::string GetName() const override;
    COMPLETION_STATUS CanComplete(GameSession& session) const override;
    // Marks the quest done, then takes the goods from the player ship's hold.
    void Complete(GameSession& session) override;
    void Save(engine::BinaryWriter& writer) const override;
    void Load(engine::BinaryReader& reader, int32_t loadedSaveVer) override;

    ResourceContainer requiredItems{0};
    // Derived from requiredItems, never saved.
    std::vector<ResourceCostHint::ResourceCostRecord> completionCosts;
};

}  // namespace velmora
