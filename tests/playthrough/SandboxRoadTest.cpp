// The sandbox road on the headless host, with the engine's scripted input for hands.
#include <gtest/gtest.h>

#include "tests/playthrough/PlaythroughFixture.h"
#include "tests/playthrough/SandboxRoad.h"

namespace playthrough {
namespace {

class SandboxRoadTest : public PlaythroughTest {};

TEST_F(SandboxRoadTest, ANewSandboxGameIsPlayedSavedAndContinuedFromTheFile) {
    GameWorld::ReturningPlayer();
    SandboxRoadState state;
    PlayRoad("the sandbox road", *player, SandboxRoad(SandboxRoadOptions{}, state));
}

}  // namespace
}  // namespace playthrough
