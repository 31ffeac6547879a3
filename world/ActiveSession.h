#pragma once
// The game session the world's rules act on: the one whose map is ticking. The profile points it
// at its active slot; tests point it at their own session. Records reach their island, the
// captain's skills and the player's gold through it, the same way whichever screen is open.
namespace velmora {

class GameSession;
class GameMap;

class ActiveSession {
public:
    // nullptr while no game is active.
    static GameSession* Get() { return session_; }
    static void Set(GameSession* session) { session_ = session; }
    // The active session's map when it is a world map; nullptr otherwise.
    static GameMap* Map();

private:
    static inline GameSession* session_ = nullptr;
};

}  // namespace velmora
