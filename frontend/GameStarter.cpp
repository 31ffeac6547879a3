/*
 * Starts new games in the profile's save slots. The first, goal and sandbox starts differ in map
 * size, goal and settings, but all go through StartOnNewMap, which checks the slot, has the
 * profile prepare a session, gives it a generated map and marks it started. Only after that do the
 * goal and sandbox starts set the tutorial step, on the session they got back. A null result means
 * no game was started.
 */
#include "frontend/GameStarter.h"

#include "core/Profile.h"
#include "engine/platform/Log.h"
#include "world/MapGenerator.h"
#include "world/goals/BuildLighthouseWincondition.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/goals/MultipleConditions.h"
#include "world/goals/SupplyInnsCondition.h"

namespace velmora {

// Used for the first game, for goal games and for erasing a slot; a sandbox game brings its own
// settings.
GameSession::SessionSettings GameStarter::DefaultSettings() {
    return GameSession::SessionSettings(ShipData::SHIP_TYPE::STARTER, FIRST_GAME_GOLD, true, 1, false);
}

std::string GameStarter::SceneForScreen(int32_t currentScreen) {
    switch (currentScreen) {
        case GameSession::NAVIGATION:
            return NAVIGATION_SCENE;
        case GameSession::EVENT:
            return EVENT_SCENE;
        // Any value other than the two above ends up on the island, unknown numbers included, so
        // there is always a scene to load.
        default:
            return ISLAND_SCENE;
    }
}

GameSession* GameStarter::StartFirstGame(Profile& profile) {
    profile.startedFirstGame = true;
    GameMap::MapSettings mapSettings;
    mapSettings.extraBig = false;
    mapSettings.wincondition = std::make_shared<MultipleConditions>(CAMPAIGN_DURATION);
    // The new session keeps its first tutorial step: the first game always teaches.
    return StartOnNewMap(profile, FIRST_GAME_SLOT, CAMPAIGN_MAP_SIZE, CAMPAIGN_MAP_SIZE, mapSettings,
                         DefaultSettings());
}

// Each entry of conditionTypes is a pair whose second part is the target. With three lengths,
// index 2 gives the third one's target, while -1 and 3 both give 0.
int32_t GameStarter::LengthValue(const Wincondition& goalTemplate, int32_t lengthIndex) {
    const auto& lengths = goalTemplate.conditionTypes;
    if (lengthIndex < 0 || static_cast<size_t>(lengthIndex) >= lengths.size()) return 0;
    return lengths[static_cast<size_t>(lengthIndex)].second;
}

// Makes a new goal object each time, so the template is only read and games don't share a goal.
std::shared_ptr<Wincondition> GameStarter::MakeGoal(const Wincondition& goalTemplate, int32_t lengthIndex) {
    // Matters only to the gold, monster and inn goals; the lighthouse and the campaign use fixed
    // constants, whatever length was chosen.
    const int32_t target = LengthValue(goalTemplate, lengthIndex);
    switch (goalTemplate.conditionType) {
        case Wincondition::GET_RICH:
            return std::make_shared<GatherGoldWincondition>(target, true);
        case Wincondition::FEED_THE_MONSTER:
            return std::make_shared<FeedTheMonsterCondition>(target, true);
        case Wincondition::BUILD_A_LIGHTHOUSE:
            return std::make_shared<BuildLighthouseWincondition>(LIGHTHOUSE_BUILD_STEPS, true);
        case Wincondition::SUPPLY_INNS:
            return std::make_shared<SupplyInnsCondition>(target, true);
        case Wincondition::STORY_CAMPAIGN_MULTIPLE:
            return std::make_shared<MultipleConditions>(CAMPAIGN_DURATION);
        // A type not listed becomes a goal of type NONE with target 0, so the map still gets a
        // goal object and not a null pointer.
        default:
            return std::make_shared<Wincondition>(Wincondition::NONE, 0, true);
    }
}

// The campaign gets the same map size here as in StartFirstGame; the other goals share one size.
int32_t GameStarter::GoalMapSize(Wincondition::ConditionType type) {
    return type == Wincondition::STORY_CAMPAIGN_MULTIPLE ? CAMPAIGN_MAP_SIZE : GOAL_MAP_SIZE;
}

GameSession* GameStarter::StartGoalGame(Profile& profile, int32_t slot, const Wincondition& goalTemplate,
                                        int32_t lengthIndex, bool replayTutorial) {
    GameMap::MapSettings mapSettings;
    mapSettings.extraBig = false;
    mapSettings.wincondition = MakeGoal(goalTemplate, lengthIndex);
    const int32_t size = GoalMapSize(goalTemplate.conditionType);
    GameSession* game = StartOnNewMap(profile, slot, size, size, mapSettings, DefaultSettings());
    // Null comes back for a slot out of range or when the profile has no active session; the steps
    // below need a real game.
    if (!game) return nullptr;
    if (replayTutorial) {
        game->SetStep(GameSession::START_SHOW_INTRO, false);
    } else {
        // Without the tutorial a goal game goes on from TASK_SELL_DONE, whereas a sandbox game is
        // put at TUTORIAL_OVER_COMPLETELY. Both get the same flag.
        game->SetStep(GameSession::TASK_SELL_DONE, false);
        game->AddFlag("SD");
    }
    return game;
}

// Size, map settings and session settings are taken from the caller as they are; only the tutorial
// choice is handled here.
GameSession* GameStarter::StartSandboxGame(Profile& profile, int32_t slot, int32_t w, int32_t h,
                                           const GameMap::MapSettings& mapSettings,
                                           const GameSession::SessionSettings& settings, bool replayTutorial) {
    GameSession* game = StartOnNewMap(profile, slot, w, h, mapSettings, settings);
    if (!game) return nullptr;
    if (replayTutorial) {
        game->SetStep(GameSession::START_SHOW_INTRO, false);
    } else {
        game->AddFlag("SD");
        game->SetStep(GameSession::TUTORIAL_OVER_COMPLETELY, false);
    }
    return game;
}

// Passes false where StartOnNewMap passes true, and neither assigns a map nor marks the session as
// started.
void GameStarter::EraseSlot(Profile& profile, int32_t slot) { profile.PrepareNewSession(slot, false, DefaultSettings()); }

GameSession* GameStarter::StartOnNewMap(Profile& profile, int32_t slot, int32_t w, int32_t h,
                                        const GameMap::MapSettings& mapSettings,
                                        const GameSession::SessionSettings& settings) {
    // Valid slots run from 0 to MAX_SESSIONS - 1. The check comes before PrepareNewSession, so a
    // bad number leaves the slots untouched.
    if (slot < 0 || slot >= Profile::MAX_SESSIONS) {
        engine::Log::Error("GameStarter.StartOnNewMap - No save slot " + std::to_string(slot));
        return nullptr;
    }
    profile.PrepareNewSession(slot, true, settings);
    // The new session is read back from activeSession, so this relies on PrepareNewSession having
    // made it the active one.
    GameSession* game = profile.activeSession;
    if (!game) return nullptr;
    game->AssignMap(MapGenerator::Generate(w, h, mapSettings));
    // Set after the map is assigned, so a session is not marked as started before it has one.
    game->gameStarted = true;
    return game;
}

}  // namespace velmora
