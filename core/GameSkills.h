#pragma once
// The captain's eighteen skills, keyed by the stable hash of their keys ("travel_time"), which is
// also how save files name them.
#include <cstdint>
#include <string_view>

#include "core/OrderedMap.h"
#include "core/UnlockableSkill.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace velmora {

class GameSkills {
public:
    // Ids of the skills; set again by every constructor.
    static int32_t SHIP_SPEED_ID;
    static int32_t FUEL_EFFICIENCY_ID;
    static int32_t OPTIMIZATION_SKILL_ID;
    static int32_t PLENTIFUL_SKILL_ID;
    static int32_t MARKET_SUCCESS_PERCENTAGE_SKILL_ID;
    static int32_t MARKET_PRICE_SKILL_ID;
    static int32_t RECRUITER_SKILL_ID;
    static int32_t ECONOMICAL_SKILL_ID;
    static int32_t ISLAND_EXPANSION_SKILL_ID;
    static int32_t UPGRADE_EFFICIENCY_SKILL_ID;
    static int32_t GATHERER_SKILL_ID;
    static int32_t TOOL_DURABILITY_SKILL_ID;
    static int32_t FARMER_SKILL_ID;
    static int32_t GLASSMAKER_SKILL_ID;
    static int32_t BLACKSMITHY_SKILL_ID;
    static int32_t BAKER_SKILL_ID;
    static int32_t MINE_SUPERVISOR_SKILL_ID;
    static int32_t BANKING_SKILL_ID;

    static constexpr int32_t SKILL_COUNT = 18;

    // All eighteen skills at level 0, in the table order (which is also the save order).
    GameSkills();
    // The block written by Save: the skills are made fresh and each stored id that is known gets
    // its stored level; unknown ids are skipped.
    GameSkills(engine::BinaryReader& reader, int32_t version);

    // The skill whose id is the stable hash of key; nullptr when there is none.
    UnlockableSkill* getSkill(std::string_view key);
    const UnlockableSkill* getSkill(std::string_view key) const;
    UnlockableSkill* GetSkillById(int32_t id) { return availableSkills.Find(id); }
    const UnlockableSkill* GetSkillById(int32_t id) const { return availableSkills.Find(id); }
    // 0 for an unknown id.
    int32_t GetSkillLevel(int32_t id) const;
    // The effect fraction a rule applies (0 for an unknown id or level 0).
    float GetSkillEffect(int32_t id) const;
    int32_t totalSkillLevel() const;

    void Save(engine::BinaryWriter& writer) const;

    OrderedMap<int32_t, UnlockableSkill> availableSkills;
};

}  // namespace velmora
