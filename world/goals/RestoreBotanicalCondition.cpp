/*
 * Describes a goal tied to a single garden building: it finds the first island holding that
 * building and words the progress by whether the player has been there. The shared island text of
 * the base class makes the choice between texts, and this class supplies the keys and the wording
 * for a visited island.
 */
#include "world/goals/RestoreBotanicalCondition.h"

#include "core/TranslationHandler.h"

namespace velmora {

namespace {
constexpr const char* BOTANICAL_KEY = "velmora_botanical";
}

// The template carries one length choice and leaves targetProgress at 0; the other constructor
// makes the playable goal with target 1.
RestoreBotanicalCondition::RestoreBotanicalCondition() : Wincondition(PLANT_PLANTS, {{LONG, 1}}) {}

RestoreBotanicalCondition::RestoreBotanicalCondition(bool isRevealed)
    : Wincondition(PLANT_PLANTS, MAX_BOTANICAL_PROGRESS, isRevealed) {}

std::string RestoreBotanicalCondition::getProgress(GameSession& session) {
    // The garden shares the lighthouse's "which way" text.
    return IslandGoalProgress(session, BOTANICAL_KEY, "botanical_progress_done", "lighthouse_island_progress",
                              [this](const WinconditionMap::GoalIsland&) {
                                  return Format(TranslationHandler::Translate("botanical_progress"),
                                                {std::to_string(progress), std::to_string(targetProgress)});
                              });
}

// Takes the same first island as the progress text, so the pointer and the text agree when several
// islands have the building.
int32_t RestoreBotanicalCondition::GetTargetIslandId(const WinconditionMap* map) const {
    const auto island = FirstIslandWith(map, BOTANICAL_KEY);
    return island ? island->islandId : -1;
}

}  // namespace velmora
