/*
 * Finds the goals' view of a session's map by a runtime cast, giving nullptr when the map lacks
 * that interface.
 */
#include "world/goals/WinconditionMap.h"

#include "core/GameSession.h"

namespace velmora {

WinconditionMap* WinconditionMap::Of(GameSession& session) {
    return dynamic_cast<WinconditionMap*>(session.currentMap.get());
}

const WinconditionMap* WinconditionMap::Of(const GameSession& session) {
    return dynamic_cast<const WinconditionMap*>(session.currentMap.get());
}

}  // namespace velmora
