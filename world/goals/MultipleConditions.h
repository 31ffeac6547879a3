#pragma once
// The story campaign: five sub-goals completed in turn, the campaign counting the completed ones.
// The player is shown one sub-goal at a time; the others are revealed by the story.
#include <memory>
#include <vector>

#include "world/goals/Wincondition.h"

namespace velmora {

class MultipleConditions : public Wincondition {
public:
    // The campaign carries the lighthouse's message names too.
    static constexpr int32_t MAX_LIGHTHOUSE_STEP_PROGRESS = 5;
    static constexpr const char* LIGHTHOUSE_CHANNEL = "lighthouse";
    static constexpr const char* BUILD_PROGRESS_KEY = "buildprogress";
    static constexpr int32_t PROGRESS_IDX = 0;

    MultipleConditions();  // the setup's template
    // A new campaign that is won after `duration` completed sub-goals.
    explicit MultipleConditions(int32_t duration);

    std::string getProgress(GameSession& session) override;
    std::string getModeDescription(GameSession& session) override;
    void Save(engine::BinaryWriter& writer) const override;
    void Load(engine::BinaryReader& reader, int32_t loadedSaveVer) override;
    using Wincondition::GetTargetIslandId;
    using Wincondition::IsGoalIsland;
    int32_t GetTargetIslandId(const WinconditionMap* map) const override;
    bool IsGoalIsland(const WinconditionMap* map, int32_t islandId, bool trueIfRevealed) const override;

    // The sub-goal shown now; nullptr when the index is outside the list.
    Wincondition* SelectedCondition() const;
    // Selects the first sub-goal that is revealed and not triggered; false (selection kept) when
    // there is none.
    bool SelectNextCondition();
    int32_t TriggeredCount() const;

    std::vector<std::unique_ptr<Wincondition>> allConditions;
    int32_t currentlySelectedConditionIndex = 0;
};

}  // namespace velmora
