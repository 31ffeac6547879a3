/*
 * Sets up the gold goal with its amounts per game length and words its progress from the base
 * class's counters.
 */
#include "world/goals/GatherGoldWincondition.h"

#include "core/TranslationHandler.h"

namespace velmora {

GatherGoldWincondition::GatherGoldWincondition()
    : Wincondition(GET_RICH, {{SHORT, 4000}, {MEDIUM, 10000}, {LONG, 20000}, {VERY_LONG, 40000}}) {}

GatherGoldWincondition::GatherGoldWincondition(int32_t target, bool isRevealed)
    : Wincondition(GET_RICH, target, isRevealed) {}

std::string GatherGoldWincondition::getProgress(GameSession&) {
    // Once triggered, the text names only the target, so spending gold afterwards does not change
    // it.
    if (triggered) return Format(TranslationHandler::Translate("gold_goal_progress_done"), {std::to_string(targetProgress)});
    return Format(TranslationHandler::Translate("gold_goal_progress"),
                  {std::to_string(progress), std::to_string(targetProgress)});
}

}  // namespace velmora
