/*
 * Each call is a single poll: the caller keeps the time, and nothing here blocks or remembers
 * earlier calls.
 */
#include "frontend/ProfileWait.h"

#include <string>

#include "core/Profile.h"
#include "engine/platform/Log.h"

namespace velmora {

Profile* ProfileWait::Ready(float secondsWaited) {
    Profile* profile = Profile::getInstance();
    if (!profile) return nullptr;
    if (profile->IsSetup()) return profile;
    if (secondsWaited < LIMIT_SECONDS) return nullptr;
    const std::string limit = std::to_string(static_cast<int>(LIMIT_SECONDS));
    engine::Log::Warning("ProfileWait.Ready - The profile did not report set up within " + limit +
                         " s, going on with the local save file");
    profile->GiveUpWaitingForCloud("no answer from the cloud save within " + limit + " s");
    // Asked again because giving up on the cloud may still leave the profile not set up; the
    // caller then gets null.
    return profile->IsSetup() ? profile : nullptr;
}

}  // namespace velmora
