/*
 * Measures a goal spread over many islands by recounting them from the map instead of adding up
 * events. The text leads the player through two stages, first finding enough inn islands and then
 * raising their trust, while the stored progress holds only the fully trusted ones.
 */
#include "world/goals/SupplyInnsCondition.h"

#include "core/TranslationHandler.h"

namespace velmora {

namespace {
constexpr const char* INN_KEY = "velmora_inn";
}

SupplyInnsCondition::SupplyInnsCondition()
    : Wincondition(SUPPLY_INNS, {{SHORT, 2}, {MEDIUM, 3}, {LONG, 4}, {VERY_LONG, 5}}) {}

SupplyInnsCondition::SupplyInnsCondition(int32_t target, bool isRevealed) : Wincondition(SUPPLY_INNS, target, isRevealed) {}

// With target 3 and 2 inn islands visited, the text is the search one with 2 and 3. From the third
// visit on it switches to the trust count, which may still be 0 of 3.
std::string SupplyInnsCondition::getProgress(GameSession& session) {
    const WinconditionMap* map = WinconditionMap::Of(session);
    const auto inns = map ? map->GetGoalIslandsWithBuilding(INN_KEY) : std::vector<WinconditionMap::GoalIsland>{};
    if (inns.empty()) return NOT_FOUND_TEXT;
    if (triggered) return TranslationHandler::Translate("inn_progress_done");
    int32_t visited = 0;
    for (const auto& island : inns) visited += island.visited ? 1 : 0;
    if (visited >= targetProgress)
        return Format(TranslationHandler::Translate("inn_progress"),
                      {std::to_string(progress), std::to_string(targetProgress)});
    return Format(TranslationHandler::Translate("find_inns_island_progress"),
                  {std::to_string(visited), std::to_string(targetProgress)});
}

// Any island with a usable inn qualifies, so the base class's comparison with one target island
// does not fit here. The tile query ignores abandoned posts, while the island list used for the
// progress counts them.
bool SupplyInnsCondition::IsGoalIsland(const WinconditionMap* map, int32_t islandId, bool trueIfRevealed) const {
    if (trueIfRevealed && !revealed) return false;
    return map && map->IslandHasTile(islandId, INN_KEY);
}

// Recounting from zero lets the progress fall again when an inn loses its top rating. Without a
// map or an inn island the old progress stays. SetProgress posts the victory on each refresh at or
// past the target until the goal is triggered.
void SupplyInnsCondition::RefreshProgress(GameSession& session) {
    const WinconditionMap* map = WinconditionMap::Of(session);
    if (!map) return;
    const auto inns = map->GetGoalIslandsWithBuilding(INN_KEY);
    if (inns.empty()) return;
    int32_t supplied = 0;
    for (const auto& island : inns)
        if (island.visited && map->GetFirstInnTrustRating(island.islandId) == FULL_TRUST_RATING) ++supplied;
    SetProgress(supplied);
}

}  // namespace velmora
