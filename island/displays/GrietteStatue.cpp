/*
 * Plays the restoration and then holds the restored look. Rebuild stores the callback and starts
 * the animation, whose end handler switches over and calls back; Start shows the restored look at
 * once if the flag is set.
 */
#include "island/displays/GrietteStatue.h"

#include <utility>

#include "core/GameSession.h"
#include "island/displays/DisplayAnimation.h"
#include "world/ActiveSession.h"

namespace velmora {

void GrietteStatue::Start() {
    display::OnEnd(restorationAnimation, this, &GrietteStatue::OnBuildingAnimationDone);
    GameSession* session = ActiveSession::Get();
    if (session && !RESTORATION_FLAG_CHECK.empty() && session->hasFlag(RESTORATION_FLAG_CHECK))
        display::SwitchOn(restoredAnimation);
}

void GrietteStatue::Rebuild(Util::VoidCallback onDone) {
    onRebuildDone = std::move(onDone);
    display::SwitchOff(restoredAnimation);
    display::SwitchOn(restorationAnimation);
}

void GrietteStatue::OnBuildingAnimationDone() {
    display::SwitchOff(restorationAnimation);
    display::SwitchOn(restoredAnimation);
    // Once per restoration, even if the animation is run again.
    Util::VoidCallback done = std::move(onRebuildDone);
    // Emptied before the call, so a callback that starts another Rebuild keeps the one it stores.
    onRebuildDone = nullptr;
    if (done) done();
}

}  // namespace velmora
