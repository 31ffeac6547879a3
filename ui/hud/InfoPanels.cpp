/*
 * Fills small text panels from values handed in, skipping labels that are not set. Numbers are
 * turned into text here and, where a translation has a placeholder, spliced in by Fill. Describe
 * is static, so a save slot's line can be built without a panel; Refresh merely writes it to one.
 */
#include "ui/hud/InfoPanels.h"

#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "engine/ui/Label.h"
#include "world/goals/Wincondition.h"
#include "world/records/WaterTowerTileStruct.h"

namespace velmora {

namespace {

// Replaces the first "{0}" and leaves later ones alone; a pattern without it comes back unchanged,
// so the value is then not shown.
std::string Fill(std::string pattern, const std::string& value) {
    const auto at = pattern.find("{0}");
    if (at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

}  // namespace

void WaterTowerInfoDisplay::Init(const std::string& name, const WaterTowerTileStruct& tile) {
    if (header) header->SetText(name);
    if (waterValue)
        waterValue->SetText(std::to_string(tile.waterLeft) + "/" + std::to_string(tile.getMaxWater()) +
                            Fill(TranslationHandler::Translate("water_per_day"), std::to_string(tile.getWaterPerDay())));
}

// The middle count, semiok, goes to the wrongPos label, and wrong goes to wrongNote.
void MusicResultDisplay::Init(int ok, int semiok, int wrong) {
    if (goodPos) goodPos->SetText(std::to_string(ok));
    if (wrongPos) wrongPos->SetText(std::to_string(semiok));
    if (wrongNote) wrongNote->SetText(std::to_string(wrong));
}

std::string ProfileInfoDisplay::Describe(GameSession* data) {
    if (!data || !data->gameStarted) return TranslationHandler::Translate("start_new_game");
    std::string first;
    // A session without a map counts as one without a goal, so both end in the infinite mode text,
    // as does a goal type for which GetMajorGoal gives null.
    const int32_t goalType = data->currentMap ? data->currentMap->GetGoalType() : SessionMap::NO_GOAL;
    Wincondition* goal = goalType == SessionMap::NO_GOAL ? nullptr : data->GetMajorGoal(goalType);
    if (!goal) {
        first = TranslationHandler::Translate("infinite_mode");
    } else if (goalType == SessionMap::GOAL_STORY_CAMPAIGN_MULTIPLE && data->hasFlag("CO")) {
        first = TranslationHandler::TranslateRichText("deprecated_indicator") + " " + goal->getModeDescription(*data);
    } else {
        first = goal->getModeDescription(*data);
    }
    const int gold = data->resources.GetValue(ResourceHolder::GOLD);
    return first + "\n" + Fill(TranslationHandler::Translate("game_gold"), std::to_string(gold));
}

void ProfileInfoDisplay::Refresh(GameSession* data) {
    if (info) info->SetText(Describe(data));
}

}  // namespace velmora
