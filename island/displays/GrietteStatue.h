#pragma once
// One of Griette's statues: weathered until its tune is played, then restored. The story goes on
// (the fourth scroll, the last reward) only once the restoration has been watched.
#include <string>

#include "core/Util.h"
#include "engine/scene/Component.h"

namespace velmora {

class BasicAnimation;

class GrietteStatue : public engine::Component {
public:
    // Plays the restoration; onRebuildDone runs when it ends.
    void Rebuild(Util::VoidCallback onRebuildDone);
    void OnBuildingAnimationDone();

    // The story flag that marks this statue restored; empty for a statue that never is.
    std::string RESTORATION_FLAG_CHECK;
    BasicAnimation* restoredAnimation = nullptr;
    BasicAnimation* restorationAnimation = nullptr;
    Util::VoidCallback onRebuildDone;

protected:
    void Start() override;
};

}  // namespace velmora
