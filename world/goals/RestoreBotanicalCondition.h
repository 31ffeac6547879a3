#pragma once
// Restore the botanical garden: one step, done when the garden's song has been played.
#include "world/goals/Wincondition.h"

namespace velmora {

class RestoreBotanicalCondition : public Wincondition {
public:
    static constexpr int32_t MAX_BOTANICAL_PROGRESS = 1;
    static constexpr const char* BOTANICAL_CHANNEL = "botanical";
    static constexpr const char* BOTANICAL_RESTORED_KEY = "br";
    static constexpr int32_t PROGRESS_IDX = 0;

    RestoreBotanicalCondition();  // the setup's template
    explicit RestoreBotanicalCondition(bool revealed);

    std::string getProgress(GameSession& session) override;
    using Wincondition::GetTargetIslandId;
    int32_t GetTargetIslandId(const WinconditionMap* map) const override;
};

}  // namespace velmora
