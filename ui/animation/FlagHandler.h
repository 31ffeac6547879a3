#pragma once
// A flag that waves up, now and then lowers, waves down, and rises again: four groups of
// animations, one enabled at a time. After each finished wave the chance to change grows by 15
// points, so a change is certain from the seventh wave on.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/animation/BasicAnimation.h"

namespace velmora {

class FlagHandler : public engine::Component {
public:
    static constexpr int32_t CHANCE_PER_ATTEMPT = 15;

    // Bound to the onAnimationDone of the matching group's animations.
    void UpDone();
    void LowerDone();
    void LowDone();
    void UppingDone();
    void EnableAnimationGroup(const std::vector<BasicAnimation*>& animGroup, bool isEnabled);

    std::vector<BasicAnimation*> normalAnimations;
    std::vector<BasicAnimation*> goingDownAnimation;
    std::vector<BasicAnimation*> downAnimations;
    std::vector<BasicAnimation*> goingUpAnimations;
    int32_t attemptAmount = 0;

private:
    // Only the given group runs afterwards (it restarts from its first frame).
    void Switch(const std::vector<BasicAnimation*>& group);
    bool ChangeNow();
};

}  // namespace velmora
