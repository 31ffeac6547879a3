#pragma once
// The game session the world's rules act on: the one whose map is ticking, which is the profile's
// active slot unless a session was set here (tests and benchmarks set their own). Records reach
// their island, the captain's skills and the player's gold through it, whichever screen is open.
#include "core/ActiveSessionSlot.h"

namespace velmora {

class GameSession;
class GameMap;

class ActiveSession {
public:
    // nullptr while no game is active.
    static GameSession* Get();
    // Overrides the profile's active slot; nullptr gives it back.
    static void Set(GameSession* session) { ActiveSessionSlot::Set(session); }
    // The active session's map when it is a world map; nullptr otherwise.
    static GameMap* Map();
};

}  // namespace velmora
