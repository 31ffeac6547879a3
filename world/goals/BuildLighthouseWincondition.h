#pragma once
// Restore the lighthouse, one paid build step at a time.
#include "world/goals/Wincondition.h"

namespace velmora {

class BuildLighthouseWincondition : public Wincondition {
public:
    static constexpr int32_t MAX_LIGHTHOUSE_STEP_PROGRESS = 5;
    static constexpr const char* LIGHTHOUSE_CHANNEL = "lighthouse";
    static constexpr const char* BUILD_PROGRESS_KEY = "buildprogress";
    static constexpr int32_t PROGRESS_IDX = 0;

    BuildLighthouseWincondition();  // the setup's template
    BuildLighthouseWincondition(int32_t buildSteps, bool revealed);

    std::string getProgress(GameSession& session) override;
    using Wincondition::GetTargetIslandId;
    int32_t GetTargetIslandId(const WinconditionMap* map) const override;
};

}  // namespace velmora
