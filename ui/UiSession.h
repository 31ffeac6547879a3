#pragma once
// The game session the interface panels read and charge: the profile's active slot, unless a
// test or a showcase puts another in its place.
#include <functional>

namespace velmora {

class GameSession;

class UiSession {
public:
    static inline std::function<GameSession*()> source;

    // nullptr when no game is running.
    static GameSession* Active();
};

}  // namespace velmora
