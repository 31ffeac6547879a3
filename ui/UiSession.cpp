#include "ui/UiSession.h"

#include "core/Profile.h"

namespace velmora {

GameSession* UiSession::Active() {
    if (source) return source();
    Profile* profile = Profile::getInstance();
    return profile ? profile->activeSession : nullptr;
}

}  // namespace velmora
