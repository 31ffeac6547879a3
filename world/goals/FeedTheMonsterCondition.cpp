/*
 * Ties the feeding goal to the island with the huge fish key, which serves both the progress text
 * and the target id. The wording also depends on a story flag in the session.
 */
#include "world/goals/FeedTheMonsterCondition.h"

#include "core/GameSession.h"
#include "core/TranslationHandler.h"

namespace velmora {

namespace {
constexpr const char* HUGE_FISH_KEY = "velmora_hugefish";
}

FeedTheMonsterCondition::FeedTheMonsterCondition()
    : Wincondition(FEED_THE_MONSTER, {{SHORT, 350}, {MEDIUM, 800}, {LONG, 1250}, {VERY_LONG, 3500}}) {}

FeedTheMonsterCondition::FeedTheMonsterCondition(int32_t target, bool isRevealed)
    : Wincondition(FEED_THE_MONSTER, target, isRevealed) {}

std::string FeedTheMonsterCondition::getProgress(GameSession& session) {
    // Read once up front and captured by value, so the callback needs no access to the session.
    const bool nameKnown = session.hasFlag(FISH_NAME_FLAG);
    return IslandGoalProgress(session, HUGE_FISH_KEY, "fish_goal_progress_done_new", "find_god_island_progress",
                              [this, nameKnown](const WinconditionMap::GoalIsland&) {
                                  // Both wordings receive the same two numbers, amount fed and
                                  // amount needed, so their placeholders must match.
                                  return Format(TranslationHandler::Translate(nameKnown ? "fish_goal_progress_sam"
                                                                                        : "fish_goal_progress"),
                                                {std::to_string(progress), std::to_string(targetProgress)});
                              });
}

int32_t FeedTheMonsterCondition::GetTargetIslandId(const WinconditionMap* map) const {
    const auto island = FirstIslandWith(map, HUGE_FISH_KEY);
    // No fish island on the map means -1, not a valid id.
    return island ? island->islandId : -1;
}

}  // namespace velmora
