/*
 * Returns a reference into the current profile, or to one shared default object when there is
 * none.
 */
#include "island/IslandSettings.h"

#include "core/Profile.h"
#include "core/Settings.h"

namespace velmora {

const Settings& IslandSettings::Current() {
    if (Profile* profile = Profile::getInstance()) return profile->settings;
    static const Settings defaults;
    return defaults;
}

}  // namespace velmora
