#pragma once
// A game's goal: a type, a progress and a target. Reaching the target announces "GAME_VICTORY" on
// "GAME_STATE"; the goal is only marked done (triggered) by whoever acknowledges the victory.
// Used as is for the sandbox goal NONE, which never completes; the other goals derive from it.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "world/goals/WinconditionMap.h"

namespace velmora {

class GameSession;

class Wincondition {
public:
    enum ConditionType : int32_t {
        NONE = 0,
        GET_RICH = 1,
        PLANT_PLANTS = 2,
        FEED_THE_MONSTER = 3,
        BUILD_A_LIGHTHOUSE = 4,
        OWN_6_ISLANDS = 5,  // no goal of this type is ever made
        REVEAL_WHOLE_MAP = 6,  // nor of this one
        SUPPLY_INNS = 7,
        STORY_CAMPAIGN_MULTIPLE = 8,
    };

    enum ConditionLength : int32_t { SHORT = 0, MEDIUM = 1, LONG = 2, VERY_LONG = 3 };

    // One choice of a goal template in the new-game setup: the length and its target.
    using LengthChoice = std::pair<ConditionLength, int32_t>;

    static constexpr int32_t VICTORY_MSG_OBJ_TYPE_KEY = 0;
    static constexpr const char* GAME_STATE_CHANNEL = "GAME_STATE";
    static constexpr const char* GAME_VICTORY_MESSAGE = "GAME_VICTORY";
    // Shown for a goal whose building the map does not have; deliberately untranslated.
    static constexpr const char* NOT_FOUND_TEXT = "Not found";

    // Save versions that added the two flags.
    static constexpr int32_t VERSION_TRIGGERED = 5;
    static constexpr int32_t VERSION_REVEALED = 15;

    Wincondition(ConditionType type, int32_t targetProgress, bool revealed);
    // A template for the new-game setup.
    Wincondition(ConditionType type, std::vector<LengthChoice> choices);
    virtual ~Wincondition() = default;
    Wincondition(const Wincondition&) = delete;
    Wincondition& operator=(const Wincondition&) = delete;

    // The progress text shown to the player.
    virtual std::string getProgress(GameSession& session);
    virtual std::string getModeDescription(GameSession& session);
    // The goal's block without the type number that precedes it (see SaveWithType).
    virtual void Save(engine::BinaryWriter& writer) const;
    virtual void Load(engine::BinaryReader& reader, int32_t loadedSaveVer);
    // The island the goal points the player to, -1 for none.
    virtual int32_t GetTargetIslandId(const WinconditionMap* map) const;
    virtual bool IsGoalIsland(const WinconditionMap* map, int32_t islandId, bool trueIfRevealed) const;

    int32_t GetTargetIslandId(GameSession& session) const;
    bool IsGoalIsland(GameSession& session, int32_t islandId, bool trueIfRevealed) const;

    // Sets the progress unless the goal is already triggered; at or past the target it posts
    // "GAME_VICTORY" (every time, until somebody sets triggered) and returns true.
    bool SetProgress(int32_t value);
    bool AddToProgress(int32_t amount);
    int32_t getRemainingProgress() const;
    std::string GetName() const;

    // The type number, then the goal's block: how maps and the campaign write a goal.
    void SaveWithType(engine::BinaryWriter& writer) const;
    // Reads a type number and the goal of that class; throws engine::ReadError for a type that has
    // no goal class.
    static std::unique_ptr<Wincondition> loadWincondition(engine::BinaryReader& reader, int32_t loadedSaveVer);
    // "GET_RICH" and the like, for log lines; the number for an unknown type.
    static std::string TypeName(int32_t type);

    // The goal of a type within a map's goal: the goal itself, or the campaign's first sub-goal
    // of that type; nullptr otherwise (also for no goal).
    static Wincondition* FindCondition(Wincondition* goal, int32_t type);
    // The campaign's sub-goals, the single goal alone, or nothing.
    static std::vector<Wincondition*> ListOf(Wincondition* goal);

    ConditionType conditionType;
    int32_t progress = 0;
    int32_t targetProgress = 0;
    bool triggered = false;
    bool revealed = false;
    std::vector<LengthChoice> conditionTypes;

    // Fills "{0}", "{1}" ... of a translated text.
    static std::string Format(std::string text, std::initializer_list<std::string> values);

protected:
    // The first island holding the building; none when the map has none (or no map).
    static std::optional<WinconditionMap::GoalIsland> FirstIslandWith(const WinconditionMap* map,
                                                                      const std::string& buildingKey);
    // The text of a goal whose building stands on one island: "Not found" without it, the done
    // text once triggered, the visited text once the player has been there, else the way there.
    std::string IslandGoalProgress(GameSession& session, const std::string& buildingKey, const std::string& doneKey,
                                   const std::string& unvisitedKey,
                                   const std::function<std::string(const WinconditionMap::GoalIsland&)>& visitedText) const;
};

}  // namespace velmora
