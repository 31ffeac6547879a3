/*
 * Checks which session the world rules act on: one set explicitly wins, otherwise the active slot
 * of the profile held by the save service is used, and without either there is none.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/ISaveService.h"
#include "core/Profile.h"
#include "tests/core/ProfileFixtures.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"

namespace velmora {
namespace {

class ActiveSessionTest : public testing::ProfileTestBase {
protected:
    ~ActiveSessionTest() override {
        // Both settings are global and outlast the test, whose profile and session are locals, so
        // they are cleared before the next test.
        ActiveSession::Set(nullptr);
        ISaveService::SetActive(nullptr);
    }
};

TEST_F(ActiveSessionTest, RulesActOnTheProfilesActiveSlotUnlessASessionIsSet) {
    EXPECT_EQ(ActiveSession::Get(), nullptr);
    Profile profile;
    ISaveService::SetActive(&profile);
    EXPECT_EQ(ActiveSession::Get(), nullptr);  // no slot active yet

    profile.activeSession = profile.sessions[1].get();
    profile.activeSession->currentMap = std::make_unique<GameMap>(2, 2, GameMap::MapSettings{});
    EXPECT_EQ(ActiveSession::Get(), profile.sessions[1].get());
    EXPECT_EQ(ActiveSession::Map(), profile.activeSession->currentMap.get());

    GameSession own;
    ActiveSession::Set(&own);
    EXPECT_EQ(ActiveSession::Get(), &own);
    // The map comes from the set session alone, without falling back to the profile's.
    EXPECT_EQ(ActiveSession::Map(), nullptr);  // a session without a world map
    ActiveSession::Set(nullptr);
    EXPECT_EQ(ActiveSession::Get(), profile.sessions[1].get());
}

}  // namespace
}  // namespace velmora
