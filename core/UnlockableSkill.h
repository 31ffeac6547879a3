#pragma once
// One captain skill: a level bought with skill points, read by the game's rules as a percentage.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class UnlockableSkill {
public:
    static constexpr int32_t NULL_REQUIREMENT_HASH = 0;

    UnlockableSkill() = default;
    UnlockableSkill(std::string nameKey, std::string descKey, int32_t dependencyId, int32_t id, int32_t maxLevel,
                    std::vector<int32_t> effects)
        : name(std::move(nameKey)),
          desc(std::move(descKey)),
          dependency(dependencyId),
          hash(id),
          max_level(maxLevel),
          levelEffects(std::move(effects)) {}

    // levelEffects[level - 1] / 100, and 0 at level 0. A level beyond the table (a save from a
    // game with longer tables) reads the last effect.
    float getPercentageBasedOnLevelEffects() const;
    bool CanLevelUp() const { return level < max_level; }
    // One level more, held at max_level; logs "levelled up " + the name key when it rose.
    void LevelUp();

    std::string GetTranslatedName() const;
    // The description with {0} replaced by one effect value in a colour tag: with forLevelUp the
    // current level's effect in green, otherwise the next level's in red.
    std::string GetTranslatedDescription(bool forLevelUp) const;

    std::string name;
    std::string desc;
    int32_t dependency = NULL_REQUIREMENT_HASH;
    int32_t hash = 0;
    int32_t max_level = 0;
    int32_t level = 0;
    std::vector<int32_t> levelEffects;
};

}  // namespace velmora
