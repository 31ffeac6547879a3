#pragma once
// What a game session needs of an accepted quest. The world's quest classes implement it; the
// session keeps them in its list, saves them and advances the steps that its plot check owns.
#include <cstdint>
#include <string>

#include "engine/io/BinaryWriter.h"

namespace velmora {

class SessionQuest {
public:
    // Save numbers of the quest kinds.
    static constexpr int32_t QUEST_TYPE_TRAVEL = 1;
    static constexpr int32_t QUEST_TYPE_FETCH = 2;
    static constexpr int32_t QUEST_TYPE_MULTILAYER = 3;
    // Save numbers of the step kinds the plot check completes.
    static constexpr int32_t STEP_BUY_ISLAND = 4;
    static constexpr int32_t STEP_BUILD_BUILDING = 5;
    static constexpr int32_t STEP_MAILBOX_BUILDING = 7;
    static constexpr int32_t NO_STEP = -1;

    virtual ~SessionQuest() = default;

    virtual int32_t GetQuestType() const = 0;
    // The quest's own block, without the type number the session writes before it.
    virtual void Save(engine::BinaryWriter& writer) const = 0;

    virtual int32_t GetOriginIslandId() const = 0;
    virtual int32_t GetOriginTileId() const = 0;
    // Where the quest is handed in now (for a multi-step quest: where its current step is).
    virtual int32_t GetTargetIslandId() const = 0;
    virtual int32_t GetTargetTileId() const = 0;
    virtual bool IsQuestTarget(int32_t islandId) const = 0;

    // The story key of a multi-step quest ("" otherwise).
    virtual std::string GetSpecialIndex() const { return ""; }
    // The kind of the current step of a multi-step quest, NO_STEP when there is none.
    virtual int32_t GetCurrentStepType() const { return NO_STEP; }
    // The building the current island-purchase or building step asks for.
    virtual std::string GetCurrentStepBuildingKey() const { return ""; }
    virtual std::string GetCurrentStepDescription() const { return ""; }
    // Counts one more built mailbox on a mailbox step; true once it has all it needs.
    virtual bool AddBuiltMailbox() { return false; }
    // Completes the current step (and announces it) and moves on to the next.
    virtual void CompleteCurrentStep() {}
};

}  // namespace velmora
