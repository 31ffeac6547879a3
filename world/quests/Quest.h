#pragma once
// The base of every quest: who offered it, where it is handed in and what it pays.
#include <cstdint>
#include <string>

#include "core/SessionQuest.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "world/quests/QuestGenerator.h"

namespace velmora {

class QuestGenerator::Quest : public SessionQuest {
public:
    enum class COMPLETION_STATUS : int32_t { NONE = 0, COMPLETE_CURRENT_STEP = 1, COMPLETE_FULLY = 2 };

    // Empty, for Load.
    Quest() = default;
    Quest(int32_t islandId, int32_t islandTileId, int32_t targetIslandId, int32_t targetTileId, int32_t goldReward,
          int32_t expReward, int32_t ticketReward, QUEST_TYPE qType);
    ~Quest() override = default;

    virtual std::string GetDescription() const { return ""; }
    // The text the sea map shows at the quest's target.
    virtual std::string GetMapHintDescription() const { return GetDescription(); }
    virtual std::string GetCharName() const { return ""; }
    virtual std::string GetCharLine() const { return ""; }
    virtual std::string GetName() const { return ""; }
    int32_t GetTargetTileId() const override { return targetTileId; }
    int32_t GetTargetIslandId() const override { return targetIslandId; }
    virtual COMPLETION_STATUS CanComplete(GameSession& session) const;
    // Marks the quest done and announces it. Rewards are paid by whoever hands it in.
    virtual void Complete(GameSession& session);
    // The base block: origin, target, rewards and type.
    void Save(engine::BinaryWriter& writer) const override;
    // Reads the block Save wrote; throws engine::ReadError on a damaged one.
    virtual void Load(engine::BinaryReader& reader, int32_t loadedSaveVer);
    bool IsQuestTarget(int32_t id) const override { return id == targetIslandId; }

    bool wasCompleted() const { return isCompleted; }

    // SessionQuest.
    int32_t GetQuestType() const override { return static_cast<int32_t>(qType); }
    int32_t GetOriginIslandId() const override { return originIslandId; }
    int32_t GetOriginTileId() const override { return originIslandTile; }

    int32_t originIslandId = 0;
    int32_t originIslandTile = 0;
    int32_t targetIslandId = 0;
    int32_t targetTileId = 0;
    int32_t goldReward = 0;
    int32_t ticketReward = 0;
    int32_t expReward = 0;  // also the reputation gain
    QUEST_TYPE qType = QUEST_TYPE::NONE;
    bool isCompleted = false;

protected:
    // Posts a key without payload on the quest channel.
    static void Announce(const char* key);
};

}  // namespace velmora
