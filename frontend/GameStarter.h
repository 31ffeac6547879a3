#pragma once
// The rules that turn a save slot into a running game, kept apart from the panels that ask for
// them so they can be tested without a screen: the first game ever, goal games, sandbox games,
// erasing a slot, and which scene a continued game reopens. Nothing here saves; a new game
// reaches the save file with the next save.
#include <cstdint>
#include <memory>
#include <string>

#include "core/GameSession.h"
#include "world/GameMap.h"
#include "world/goals/Wincondition.h"

namespace velmora {

class Profile;

class GameStarter {
public:
    static constexpr const char* NAVIGATION_SCENE = "NavigationScene";
    static constexpr const char* ISLAND_SCENE = "MapScene";
    static constexpr const char* EVENT_SCENE = "EventScene";

    static constexpr int32_t FIRST_GAME_SLOT = 0;
    static constexpr int32_t CAMPAIGN_DURATION = 4;
    static constexpr int32_t CAMPAIGN_MAP_SIZE = 10;
    static constexpr int32_t GOAL_MAP_SIZE = 8;
    static constexpr int32_t LIGHTHOUSE_BUILD_STEPS = 5;
    static constexpr int32_t FIRST_GAME_GOLD = 150;

    // A new game's options unless the sandbox changes them: the starter ship, 150 gold, stable
    // prices, upkeep as priced, fast-forward burning fuel.
    static GameSession::SessionSettings DefaultSettings();

    // The scene a continued game opens: the sea for NAVIGATION, the octopus encounter for EVENT,
    // the island for ISLAND and for any value a damaged save might hold.
    static std::string SceneForScreen(int32_t currentScreen);

    // The first game ever: a ten-by-ten story campaign in slot 0, with its opening tutorial.
    // Marks the profile as having started its first game. Returns the new active session.
    static GameSession* StartFirstGame(Profile& profile);

    // The goal a game of this template gets, its target taken from the template's length list
    // at lengthIndex (the campaign and the lighthouse have fixed targets). The template of type
    // NONE gives the sandbox's goal, which is never reached.
    static std::shared_ptr<Wincondition> MakeGoal(const Wincondition& goalTemplate, int32_t lengthIndex);
    // Cells a side of a goal game's map: the campaign's ten, every single goal's eight.
    static int32_t GoalMapSize(Wincondition::ConditionType type);
    // The template's length number at lengthIndex; 0 when the list has no such entry.
    static int32_t LengthValue(const Wincondition& goalTemplate, int32_t lengthIndex);

    // A game with one of the goals (not the sandbox) in the slot, on a generated map. Without the
    // tutorial the game starts after its selling lesson, marked as having skipped it.
    static GameSession* StartGoalGame(Profile& profile, int32_t slot, const Wincondition& goalTemplate,
                                      int32_t lengthIndex, bool replayTutorial);
    // A sandbox game of w x h cells with the player's options. Without the tutorial the game
    // starts with the tutorial over for good.
    static GameSession* StartSandboxGame(Profile& profile, int32_t slot, int32_t w, int32_t h,
                                         const GameMap::MapSettings& mapSettings,
                                         const GameSession::SessionSettings& settings, bool replayTutorial);

    // Empties the slot: a fresh, not started game with a default map, made the active slot.
    static void EraseSlot(Profile& profile, int32_t slot);

private:
    static GameSession* StartOnNewMap(Profile& profile, int32_t slot, int32_t w, int32_t h,
                                      const GameMap::MapSettings& mapSettings,
                                      const GameSession::SessionSettings& settings);
};

}  // namespace velmora
