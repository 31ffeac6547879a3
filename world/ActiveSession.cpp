#include "world/ActiveSession.h"

#include "core/GameSession.h"
#include "world/GameMap.h"

namespace velmora {

GameMap* ActiveSession::Map() {
    if (!session_ || !session_->currentMap) return nullptr;
    return dynamic_cast<GameMap*>(session_->currentMap.get());
}

}  // namespace velmora
