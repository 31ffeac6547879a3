#include "ui/UiSession.h"

#include "core/Profile.h"
#include "world/ActiveSession.h"

namespace velmora {

GameSession* UiSession::Active() {
    if (source) return source();
    // The game the world's rules run on, so screens and rules agree on one session.
    if (GameSession* session = ActiveSession::Get()) return session;
    Profile* profile = Profile::getInstance();
    return profile ? profile->activeSession : nullptr;
}

}  // namespace velmora
