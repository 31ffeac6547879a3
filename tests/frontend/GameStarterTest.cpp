// New games as the front end starts them, on real generated maps: the first game, goal games,
// sandbox games, erasing a slot and the scene a continued game reopens.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameSession.h"
#include "core/Profile.h"
#include "core/ResourceHolder.h"
#include "frontend/GameStarter.h"
#include "tests/frontend/FrontEndFixture.h"
#include "world/GameMap.h"
#include "world/goals/BuildLighthouseWincondition.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/goals/MultipleConditions.h"
#include "world/goals/SupplyInnsCondition.h"

namespace {

using velmora::GameMap;
using velmora::GameSession;
using velmora::GameStarter;
using velmora::Profile;
using velmora::ResourceHolder;
using velmora::ShipData;
using velmora::Wincondition;

// The inherited SetUp empties the data folder and drops the profile, so the first GameProfile()
// call in a test yields a new one. The tests call GameStarter directly and look at the sessions it
// leaves in the profile, without loading a scene themselves.
class GameStarterTest : public frontendtest::FrontEndTest {
protected:
    // The cast gives null for a session without a map as well as for a map of another type, so
    // callers assert on the result before using it.
    static GameMap* MapOf(GameSession* game) { return game ? dynamic_cast<GameMap*>(game->currentMap.get()) : nullptr; }
    // The returned pointer belongs to the map's settings and is valid only while that map keeps
    // its goal.
    static Wincondition* GoalOf(GameSession* game) {
        GameMap* map = MapOf(game);
        return map ? map->gamemodeSettings.wincondition.get() : nullptr;
    }
    // The ASSERT lines leave only this helper when they fail; the calling test carries on with its
    // next statement.
    static void ExpectAtCapitalDocked(GameSession* game) {
        GameMap* map = MapOf(game);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(game->islandId, map->GetCapitalIslandId());
        ASSERT_NE(game->getPlayerShip(), nullptr);
        EXPECT_TRUE(game->getPlayerShip()->docked);
    }
};

TEST_F(GameStarterTest, TheFirstGameIsATenByTenCampaignInSlotZeroWithItsTutorial) {
    Profile* profile = GameProfile();
    ASSERT_NE(profile, nullptr);
    // The starting state is checked first, since otherwise the flag being true further down would
    // prove nothing.
    ASSERT_FALSE(profile->startedFirstGame);
    GameSession* game = GameStarter::StartFirstGame(*profile);
    ASSERT_NE(game, nullptr);
    // Compares addresses: the returned game must be the very object the profile owns in slot 0,
    // not a copy of it.
    EXPECT_EQ(game, profile->sessions[0].get());
    EXPECT_EQ(profile->activeSession, game);
    EXPECT_TRUE(profile->startedFirstGame);
    EXPECT_TRUE(game->gameStarted);
    ASSERT_NE(MapOf(game), nullptr);
    EXPECT_EQ(MapOf(game)->mapTileWidth, 10);
    EXPECT_EQ(MapOf(game)->mapTileHeight, 10);
    ASSERT_NE(GoalOf(game), nullptr);
    EXPECT_EQ(GoalOf(game)->conditionType, Wincondition::STORY_CAMPAIGN_MULTIPLE);
    EXPECT_EQ(GoalOf(game)->targetProgress, GameStarter::CAMPAIGN_DURATION);
    EXPECT_TRUE(game->isCampaign());
    EXPECT_EQ(game->tutorialStep, GameSession::START_SHOW_INTRO);
    EXPECT_FALSE(game->hasFlag("SD"));
    EXPECT_EQ(game->getPlayerShip()->shipType, ShipData::SHIP_TYPE::STARTER);
    EXPECT_EQ(game->resources.GetValue(ResourceHolder::GOLD), 150);
    EXPECT_TRUE(game->sessionSettings.stablePrices);
    EXPECT_EQ(game->sessionSettings.maintenanceCostMultiplier, 1);
    EXPECT_FALSE(game->sessionSettings.freeFF);
    ExpectAtCapitalDocked(game);
    // The other slots already hold session objects, so an unused slot is told by gameStarted and
    // not by a null pointer.
    EXPECT_FALSE(profile->sessions[1]->gameStarted);
    EXPECT_FALSE(profile->sessions[2]->gameStarted);
}

TEST_F(GameStarterTest, GoalGamesGetTheirGoalAndMapSizeFromTheTemplateAndLength) {
    struct Case {
        const char* name;
        std::shared_ptr<Wincondition> goalTemplate;
        int32_t lengthIndex;
        Wincondition::ConditionType type;
        int32_t target;
        int32_t mapSize;
    };
    // The gold goal appears with its shortest and longest setting to show that the index drives
    // the target: index 0 gives 4000 and index 3 gives 40000. The campaign is the one row that
    // expects a 10 by 10 map.
    const Case cases[] = {
        {"gold short", std::make_shared<velmora::GatherGoldWincondition>(), 0, Wincondition::GET_RICH, 4000, 8},
        {"gold very long", std::make_shared<velmora::GatherGoldWincondition>(), 3, Wincondition::GET_RICH, 40000, 8},
        {"monster medium", std::make_shared<velmora::FeedTheMonsterCondition>(), 1, Wincondition::FEED_THE_MONSTER, 800, 8},
        {"inns long", std::make_shared<velmora::SupplyInnsCondition>(), 2, Wincondition::SUPPLY_INNS, 4, 8},
        // The lighthouse and the campaign ignore the length: their targets are fixed.
        {"lighthouse", std::make_shared<velmora::BuildLighthouseWincondition>(), 3, Wincondition::BUILD_A_LIGHTHOUSE, 5, 8},
        {"campaign", std::make_shared<velmora::MultipleConditions>(), 2, Wincondition::STORY_CAMPAIGN_MULTIPLE, 4, 10},
    };
    int32_t slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile* profile = GameProfile();
        // The template is passed by reference and the checks read the goal back from the new map,
        // so they cover what the game really holds and not the template.
        GameSession* game = GameStarter::StartGoalGame(*profile, slot, *c.goalTemplate, c.lengthIndex, false);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game, profile->sessions[static_cast<size_t>(slot)].get());
        EXPECT_TRUE(game->gameStarted);
        ASSERT_NE(GoalOf(game), nullptr);
        EXPECT_EQ(GoalOf(game)->conditionType, c.type);
        EXPECT_EQ(GoalOf(game)->targetProgress, c.target);
        EXPECT_EQ(MapOf(game)->mapTileWidth, c.mapSize);
        EXPECT_EQ(MapOf(game)->mapTileHeight, c.mapSize);
        EXPECT_EQ(game->resources.GetValue(ResourceHolder::GOLD), 150);
        ExpectAtCapitalDocked(game);
        // With three slots the six cases run through 0, 1, 2, 0, 1, 2, so the last three also
        // start a game over one that is already running.
        slot = (slot + 1) % Profile::MAX_SESSIONS;
    }
}

TEST_F(GameStarterTest, WithoutTheTutorialAGoalGameStartsAfterTheSellingLessonMarkedAsSkipped) {
    Profile* profile = GameProfile();
    velmora::GatherGoldWincondition gold;
    GameSession* skipped = GameStarter::StartGoalGame(*profile, 1, gold, 0, false);
    // This differs from a sandbox game, where skipping the tutorial ends it completely; a goal
    // game resumes at the step after the sale.
    EXPECT_EQ(skipped->tutorialStep, GameSession::TASK_SELL_DONE);
    EXPECT_TRUE(skipped->hasFlag("SD"));
    velmora::MultipleConditions campaign;
    GameSession* replayed = GameStarter::StartGoalGame(*profile, 2, campaign, 0, true);
    EXPECT_EQ(replayed->tutorialStep, GameSession::START_SHOW_INTRO);
    EXPECT_FALSE(replayed->hasFlag("SD")) << "a campaign replaying the tutorial has not skipped it";
}

TEST_F(GameStarterTest, SandboxGamesTakeThePlayersOptions) {
    struct Case {
        int32_t size;
        ShipData::SHIP_TYPE ship;
        int32_t gold;
        int32_t upkeep;
        bool stablePrices;
        bool freeFF;
        bool replayTutorial;
    };
    // The rows vary the options independently, including an upkeep of 0 and both values of each
    // switch, so an option that was ignored or swapped with another shows up in at least one row.
    const Case cases[] = {
        {6, ShipData::SHIP_TYPE::STARTER, 150, 1, true, false, false},
        {8, ShipData::SHIP_TYPE::TINY, 50, 0, false, true, false},
        {12, ShipData::SHIP_TYPE::SMOL, 500, 2, true, true, true},
        {16, ShipData::SHIP_TYPE::MEDIUM, 1000, 4, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size));
        Profile* profile = GameProfile();
        GameMap::MapSettings mapSettings;
        // A sandbox map still carries a goal object, of type NONE and with target 0, so code that
        // reads the goal does not meet a null pointer.
        mapSettings.wincondition = std::make_shared<Wincondition>(Wincondition::NONE, 0, true);
        const GameSession::SessionSettings settings(c.ship, c.gold, c.stablePrices, c.upkeep, c.freeFF);
        // All cases use slot 2, so each one after the first replaces the game of the case before
        // it.
        GameSession* game = GameStarter::StartSandboxGame(*profile, 2, c.size, c.size, mapSettings, settings, c.replayTutorial);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(profile->activeSession, game);
        EXPECT_TRUE(game->gameStarted);
        EXPECT_EQ(MapOf(game)->mapTileWidth, c.size);
        EXPECT_EQ(MapOf(game)->mapTileHeight, c.size);
        EXPECT_EQ(MapOf(game)->GetGoalType(), Wincondition::NONE);
        EXPECT_EQ(game->getPlayerShip()->shipType, c.ship);
        EXPECT_EQ(game->resources.GetValue(ResourceHolder::GOLD), c.gold);
        EXPECT_EQ(game->sessionSettings.maintenanceCostMultiplier, c.upkeep);
        EXPECT_EQ(game->sessionSettings.stablePrices, c.stablePrices);
        EXPECT_EQ(game->sessionSettings.freeFF, c.freeFF);
        EXPECT_EQ(game->tutorialStep,
                  c.replayTutorial ? GameSession::START_SHOW_INTRO : GameSession::TUTORIAL_OVER_COMPLETELY);
        // The flag is checked only for skipped tutorials; the replaying row makes no statement
        // about it.
        if (!c.replayTutorial) {
            EXPECT_TRUE(game->hasFlag("SD"));
        }
        ExpectAtCapitalDocked(game);
    }
}

TEST_F(GameStarterTest, ErasingEmptiesOneSlotAndMakesItActive) {
    Profile* profile = GameProfile();
    velmora::GatherGoldWincondition gold;
    // Filling all slots first lets the test erase the middle one and see that the neighbours on
    // both sides are left alone.
    for (int32_t slot = 0; slot < Profile::MAX_SESSIONS; ++slot) GameStarter::StartGoalGame(*profile, slot, gold, 0, false);
    // These addresses are taken before the erase, so finding them again proves that the neighbours
    // were not rebuilt.
    GameSession* first = profile->sessions[0].get();
    GameSession* last = profile->sessions[2].get();
    GameStarter::EraseSlot(*profile, 1);
    EXPECT_FALSE(profile->sessions[1]->gameStarted);
    // The slot is read afresh from the profile, because erasing may put a new session object there
    // and a pointer kept from before could dangle.
    EXPECT_EQ(profile->activeSession, profile->sessions[1].get());
    ASSERT_NE(MapOf(profile->sessions[1].get()), nullptr) << "an erased slot holds a fresh default map";
    EXPECT_EQ(profile->sessions[0].get(), first);
    EXPECT_EQ(profile->sessions[2].get(), last);
    EXPECT_TRUE(first->gameStarted);
    EXPECT_TRUE(last->gameStarted);
}

// The values 5 and -1 match none of the recorded screens and must fall back to the island scene,
// so a damaged or unfamiliar number still leads somewhere playable.
TEST_F(GameStarterTest, AContinuedGameReopensTheScreenItRecorded) {
    const std::pair<int32_t, std::string> cases[] = {{GameSession::NAVIGATION, "NavigationScene"},
                                                     {GameSession::ISLAND, "MapScene"},
                                                     {GameSession::EVENT, "EventScene"},
                                                     {5, "MapScene"},
                                                     {-1, "MapScene"}};
    for (const auto& [screen, scene] : cases) EXPECT_EQ(GameStarter::SceneForScreen(screen), scene) << screen;
}

// Slots 3 and -1 lie just past either end of the valid range 0 to 2. The call must answer null and
// leave the profile untouched, which the loop confirms for each slot.
TEST_F(GameStarterTest, ANewGameNeedsAValidSlot) {
    Profile* profile = GameProfile();
    velmora::GatherGoldWincondition gold;
    EXPECT_EQ(GameStarter::StartGoalGame(*profile, 3, gold, 0, false), nullptr);
    EXPECT_EQ(GameStarter::StartGoalGame(*profile, -1, gold, 0, false), nullptr);
    for (const auto& slot : profile->sessions) EXPECT_FALSE(slot->gameStarted);
}

}  // namespace
