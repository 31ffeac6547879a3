#pragma once
// Where and in which game a quest-giving kind of building last made its offer, so tapping the
// same kind again on one visit shows the same quest instead of a fresh one.
#include <cstdint>

namespace velmora {

class DuplicateQuestTracker {
public:
    int32_t lastProposedIslandId = -1;
    // The game's identity (GameSession::Identity), not its address: a game loaded later can
    // stand where a freed one stood. 0 is no game.
    uint64_t lastSessionIdentity = 0;
};

}  // namespace velmora
