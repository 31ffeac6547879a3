#include "world/ActiveSession.h"

#include "core/GameSession.h"
#include "core/ISaveService.h"
#include "core/Profile.h"
#include "world/GameMap.h"

namespace velmora {

GameSession* ActiveSession::Get() {
    if (GameSession* session = ActiveSessionSlot::Get()) return session;
    // The registered profile, without making one: a rule run before start-up finds no game.
    auto* profile = dynamic_cast<Profile*>(ISaveService::Active());
    return profile ? profile->activeSession : nullptr;
}

GameMap* ActiveSession::Map() {
    GameSession* session = Get();
    if (!session || !session->currentMap) return nullptr;
    return dynamic_cast<GameMap*>(session->currentMap.get());
}

}  // namespace velmora
