#pragma once
// A returning player's sandbox game from the loading scene to a continued game: a new game on a
// sea of 12 x 12, the tank filled at the depot, sailing by clicks to the nearest trade post,
// buying there the wood a storage takes and selling goods from the hold, hiring crew, buying an
// island and building the storage on it, a week at sea with its upkeep, the game saved by leaving
// for the main menu, the process's profile thrown away and the slot continued from the file, whose
// session must read back equal to the one left. A ledger books every change of gold under the
// step that made it: each step's book must come to what the step changed, and the book to the
// gold in the session and the goods the player holds. The headless road and the road in a real window play this same table.
#include <cstdint>
#include <memory>
#include <vector>

#include "tests/playthrough/Ledger.h"
#include "tests/playthrough/Playthrough.h"

namespace playthrough {

struct SandboxRoadOptions {
    // Press "any button" on the loading screen with the pad's A rather than a key.
    bool padStartsTheGame = false;
};

// What the road keeps between its steps.
struct SandboxRoadState {
    std::vector<uint8_t> sessionLeft;  // the bytes of the session as the player left it
    std::unique_ptr<Ledger> ledger;    // opened on the new game
    int32_t goldAtStart = 0;
};

std::vector<RoadStep> SandboxRoad(const SandboxRoadOptions& options, SandboxRoadState& state);

}  // namespace playthrough
