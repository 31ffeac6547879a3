/*
 * Turns a skill's level into a percentage and builds its translated name and description, with
 * both numbers taken from levelEffects.
 */
#include "core/UnlockableSkill.h"

#include <algorithm>

#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"

namespace velmora {

float UnlockableSkill::getPercentageBasedOnLevelEffects() const {
    if (level <= 0 || levelEffects.empty()) return 0.0f;
    // With effects 5, 10, 15, level 2 reads entry 1 and gives 0.1, and level 7 gives 0.15. The
    // check above keeps both subtractions from going below zero.
    const size_t index = std::min(static_cast<size_t>(level - 1), levelEffects.size() - 1);
    return static_cast<float>(levelEffects[index]) / 100.0f;
}

void UnlockableSkill::LevelUp() {
    if (level >= max_level) return;
    ++level;
    engine::Log::Info("levelled up " + name);
}

std::string UnlockableSkill::GetTranslatedName() const { return TranslationHandler::Translate(name); }

std::string UnlockableSkill::GetTranslatedDescription(bool forLevelUp) const {
    std::string text = TranslationHandler::Translate(desc);
    if (levelEffects.empty()) return text;
    const int32_t last = static_cast<int32_t>(levelEffects.size()) - 1;
    // Clamping keeps the index inside the table: at level 0 both choices read entry 0, and past
    // the end both read the last.
    const int32_t index = forLevelUp ? std::clamp(level - 1, 0, last) : std::clamp(level, 0, last);
    const std::string value = std::string(forLevelUp ? "<color=#298757>" : "<color=#c1354b>") +
                              std::to_string(levelEffects[static_cast<size_t>(index)]) + "</color>";
    // The search resumes after the inserted value, so inserted text is never scanned again.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size())) {
        text.replace(at, 3, value);
    }
    return text;
}

}  // namespace velmora
