#pragma once
// The whole game on the headless host, as the executable starts it: the real scenes and services,
// the real profile in an empty data folder, English as the system's language, a seeded random
// source, and a player whose hands are the engine's scripted input. What every road shares:
// the road's steps from the loading scene to the sea, and reading the session back.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/Profile.h"
#include "engine/testing/HeadlessHost.h"
#include "tests/playthrough/GameSteps.h"
#include "tests/playthrough/Playthrough.h"

namespace velmora {
class GameMap;
class IslandMapStruct;
class MapWindow;
}  // namespace velmora

namespace playthrough {

// Game services and a clean data folder around each road, whatever host runs it.
class GameWorld {
public:
    GameWorld();
    ~GameWorld();
    static void EmptyDataFolder();
    // The process ends: the save finished, the profile gone; a new one reads the file.
    static void ThrowProfileAway();
    // A player who has played the first game before and comes back to the main menu (the first
    // start of all goes straight into the campaign): a saved profile that says so.
    static void ReturningPlayer();
};

// The front end's screens, read off the model for the steps' checks.
struct FrontEnd {
    static bool AnyButtonPanelShowing();
    static bool MainMenuTakesInput();
    static bool SlotsTakeInput();
    static bool ModeSetupTakesInput();
    static bool SandboxSetupTakesInput();
    static bool DialogTakesInput();
};

// The bytes the save file holds of a session: equal bytes, equal game.
std::vector<uint8_t> SessionBytes(const velmora::GameSession& session);
// Where the session read back first differs from the one left, for the report; "equal" when it
// holds the same. A container read back lists empty slots up to its capacity, which is the same.
std::string FirstDifference(const std::vector<uint8_t>& left, const std::vector<uint8_t>& read);

velmora::GameSession* ActiveGame();
// The game in a slot of the profile; nullptr when there is no profile.
velmora::GameSession* SlotGame(int32_t slot);
velmora::GameMap* ActiveMap();
int32_t Gold();

class PlaythroughTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.0625f;
    // Long roads may take longer frames; set before SetUp.
    float frameTime = kFrame;

    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<GameWorld> world;
    std::unique_ptr<engine::HeadlessHost> host;
    ScriptedHands hands;
    std::unique_ptr<Player> player;
};


}  // namespace playthrough
