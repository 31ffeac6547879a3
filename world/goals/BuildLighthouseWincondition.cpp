/*
 * Ties a goal to the island that carries the lighthouse key: the same key finds the island for the
 * progress text and for the target id. The step counts come from the base class.
 */
#include "world/goals/BuildLighthouseWincondition.h"

#include "core/TranslationHandler.h"

namespace velmora {

namespace {
constexpr const char* LIGHTHOUSE_KEY = "velmora_lighthouse";
}

BuildLighthouseWincondition::BuildLighthouseWincondition() : Wincondition(BUILD_A_LIGHTHOUSE, {{LONG, 1}}) {}

BuildLighthouseWincondition::BuildLighthouseWincondition(int32_t buildSteps, bool isRevealed)
    : Wincondition(BUILD_A_LIGHTHOUSE, buildSteps, isRevealed) {}

std::string BuildLighthouseWincondition::getProgress(GameSession& session) {
    return IslandGoalProgress(session, LIGHTHOUSE_KEY, "lighthouse_island_progress_done", "lighthouse_island_progress",
                              [this](const WinconditionMap::GoalIsland& island) {
                                  // The text's values go in as steps done, steps needed and island
                                  // name, so translations depend on this order.
                                  return Format(TranslationHandler::Translate("lighthouse_progress"),
                                                {std::to_string(progress), std::to_string(targetProgress), island.name});
                              });
}

int32_t BuildLighthouseWincondition::GetTargetIslandId(const WinconditionMap* map) const {
    // A map without a lighthouse island gives -1, so callers must test the id before using it.
    const auto island = FirstIslandWith(map, LIGHTHOUSE_KEY);
    return island ? island->islandId : -1;
}

}  // namespace velmora
