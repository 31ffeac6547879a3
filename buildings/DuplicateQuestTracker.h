#pragma once
// Where and in which game a quest-giving kind of building last made its offer, so tapping the
// same kind again on one visit shows the same quest instead of a fresh one.
#include <cstdint>

namespace velmora {

class GameSession;

class DuplicateQuestTracker {
public:
    int32_t lastProposedIslandId = -1;
    GameSession* lastSession = nullptr;
};

}  // namespace velmora
