/*
 * Passes between two animations: Rebuild stops the idle one and runs the building one, whose end
 * brings the idle one back. Start goes straight to idle if the session already has the restored
 * flag.
 */
#include "island/displays/GiantArms.h"

#include "core/GameSession.h"
#include "island/displays/DisplayAnimation.h"
#include "world/ActiveSession.h"

namespace velmora {

void GiantArms::Start() {
    display::OnEnd(buildingAnimation, this, &GiantArms::OnBuildingAnimationDone);
    GameSession* session = ActiveSession::Get();
    if (session && session->hasFlag(RESTORED_FLAG)) display::SwitchOn(idleAnimation);
}

void GiantArms::Rebuild() {
    display::SwitchOff(idleAnimation);
    display::SwitchOn(buildingAnimation);
}

void GiantArms::OnBuildingAnimationDone() {
    display::SwitchOff(buildingAnimation);
    display::SwitchOn(idleAnimation);
}

}  // namespace velmora
