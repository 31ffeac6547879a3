/*
 * Takes a flag through four states: normal, going down, down and going up. Each handler ends one
 * state and uses Switch to enable the group for the next; the two resting states may also repeat.
 */
#include "ui/animation/FlagHandler.h"

#include "engine/platform/Random.h"

namespace velmora {

void FlagHandler::EnableAnimationGroup(const std::vector<BasicAnimation*>& animGroup, bool isEnabled) {
    for (BasicAnimation* animation : animGroup) {
        if (animation) animation->SetEnabled(isEnabled);
    }
}

void FlagHandler::Switch(const std::vector<BasicAnimation*>& group) {
    // All four go off first, because the wanted group is one of them.
    for (const auto* other : {&normalAnimations, &goingDownAnimation, &downAnimations, &goingUpAnimations}) {
        EnableAnimationGroup(*other, false);
    }
    EnableAnimationGroup(group, true);
}

bool FlagHandler::ChangeNow() {
    ++attemptAmount;
    // The chance grows with each try, the third having three times that of the first. LowerDone
    // and UppingDone reset the count.
    return engine::Random::Range(0, 100) < attemptAmount * CHANCE_PER_ATTEMPT;
}

void FlagHandler::UpDone() { Switch(ChangeNow() ? goingDownAnimation : normalAnimations); }

void FlagHandler::LowerDone() {
    attemptAmount = 0;
    Switch(downAnimations);
}

void FlagHandler::LowDone() { Switch(ChangeNow() ? goingUpAnimations : downAnimations); }

void FlagHandler::UppingDone() {
    attemptAmount = 0;
    Switch(normalAnimations);
}

}  // namespace velmora
