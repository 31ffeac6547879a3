#pragma once
// A returning player's sandbox game from the loading scene to a continued game: a new game on a
// sea of 12 x 12, the tank filled at the depot, sailing by clicks to the nearest trade post,
// hiring crew, buying an island, a week at sea with its upkeep, the game saved by leaving for the
// main menu, the process's profile thrown away and the slot continued from the file, whose
// session must read back equal to the one left. The headless road and the road in a real window
// play this same table.
#include <cstdint>
#include <vector>

#include "tests/playthrough/Playthrough.h"

namespace playthrough {

struct SandboxRoadOptions {
    // Press "any button" on the loading screen with the pad's A rather than a key.
    bool padStartsTheGame = false;
};

// What the road keeps between its steps.
struct SandboxRoadState {
    std::vector<uint8_t> sessionLeft;  // the bytes of the session as the player left it
};

std::vector<RoadStep> SandboxRoad(const SandboxRoadOptions& options, SandboxRoadState& state);

}  // namespace playthrough
