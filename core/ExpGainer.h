#pragma once
// A level with experience toward the next one. Each level needs 110 more experience than the
// last (120, 230, 340 ... with the standard base), and one big gain can pass several levels.
#include <cstdint>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace velmora {

class ExpGainer {
public:
    static constexpr const char* EXP_CHANNEL = "EXP_GAINED";
    static constexpr const char* EXP_GAINED_MESSAGE_KEY = "EXP_GAINED";
    static constexpr const char* SKILL_LEARNED_MESSAGE_KEY = "SKILL_LEARNED";
    static constexpr int32_t HAD_LEVEL_UP_KEY = 0;
    static constexpr int32_t LEVEL_VALUE_KEY = 1;
    static constexpr int32_t CURRENT_EXP_KEY = 2;

    static constexpr float DEFAULT_BASE_EXP = 100.0f;

    ExpGainer() = default;
    // The block written by Save: double exp, int32 level, float BASE_EXP.
    ExpGainer(engine::BinaryReader& reader, int32_t version);

    // Adds experience, takes every level it completes and announces the result on "EXP_GAINED",
    // also when no level was gained.
    void GainExp(double gained);

    // Experience that finishes the current level: BASE_EXP x (level + 1) + 0.1 x BASE_EXP x
    // (level + 2), with 0.1 the single-precision constant, so a hair above the whole number.
    double getMaxLevelExp() const;
    float getLevelProgress() const { return static_cast<float>(exp / getMaxLevelExp()); }
    float getLevelExp(int32_t forLevel) const { return BASE_EXP * static_cast<float>(forLevel + 1); }
    double getExp() const { return exp; }
    int32_t getLevel() const { return level; }

    void Save(engine::BinaryWriter& writer) const;

    double exp = 0.0;
    int32_t level = 0;
    float BASE_EXP = DEFAULT_BASE_EXP;
};

}  // namespace velmora
