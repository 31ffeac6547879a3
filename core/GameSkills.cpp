/*
 * Builds the captain's skill set from one fixed table and turns skill keys into hashed ids for
 * lookup and saving. Constructing a set walks the table, refreshes the shared static ids and fills
 * availableSkills in row order; loading does the same first and then lays the stored levels over
 * it. Save writes just ids and levels, so texts, requirements, maximum levels and effects come
 * from the table again on every load.
 */
#include "core/GameSkills.h"

#include <string>
#include <vector>

#include "core/Util.h"

namespace velmora {

namespace {

struct SkillRow {
    // Hashed into the id that save files carry, so after a rename the levels stored under the old
    // key are skipped on load.
    const char* key;
    const char* nameKey;  // nullptr: key + "_skill_name" / key + "_skill_desc"
    const char* descKey;
    const char* requiredKey;  // nullptr: none
    int32_t maxLevel;
    // One number per level, as long as maxLevel is high: market_percentage has three levels and 5,
    // 10 and 15.
    std::vector<int32_t> effects;
    int32_t* idField;
};

// Built on first use, so a GameSkills constructed while other statics are still starting up finds
// the table complete. The rows hold only the addresses of the id fields, which are valid before
// those fields get their values.
const std::vector<SkillRow>& SkillTable() {
    static const std::vector<SkillRow> rows = {
        {"travel_time", "travel_time_name", "travel_time_desc", nullptr, 2, {10, 20}, &GameSkills::SHIP_SPEED_ID},
        {"fuel_efficiency", "fuel_efficiency_name", "fuel_efficiency_desc", "travel_time", 2, {10, 20},
         &GameSkills::FUEL_EFFICIENCY_ID},
        {"tax_optimization", "tax_optimization_skill_name", "tax_optimization_skill_desc", nullptr, 2, {25, 50},
         &GameSkills::OPTIMIZATION_SKILL_ID},
        {"plentiful", nullptr, nullptr, "tax_optimization", 1, {25}, &GameSkills::PLENTIFUL_SKILL_ID},
        {"market_percentage", nullptr, nullptr, "plentiful", 3, {5, 10, 15},
         &GameSkills::MARKET_SUCCESS_PERCENTAGE_SKILL_ID},
        {"market_bargaining", nullptr, nullptr, "market_percentage", 3, {13, 25, 40}, &GameSkills::MARKET_PRICE_SKILL_ID},
        {"recruiter", nullptr, nullptr, nullptr, 1, {50}, &GameSkills::RECRUITER_SKILL_ID},
        {"economical", nullptr, nullptr, nullptr, 2, {10, 20}, &GameSkills::ECONOMICAL_SKILL_ID},
        {"island_expansion", nullptr, nullptr, nullptr, 1, {1}, &GameSkills::ISLAND_EXPANSION_SKILL_ID},
        {"upgrade_efficiency", "upgrade_skill_name", "upgrade_skill_desc", nullptr, 1, {25},
         &GameSkills::UPGRADE_EFFICIENCY_SKILL_ID},
        {"gatherer", nullptr, nullptr, nullptr, 2, {1, 2}, &GameSkills::GATHERER_SKILL_ID},
        {"tool_durability", nullptr, nullptr, "gatherer", 2, {25, 50}, &GameSkills::TOOL_DURABILITY_SKILL_ID},
        {"farmer", nullptr, nullptr, "gatherer", 1, {15}, &GameSkills::FARMER_SKILL_ID},
        {"glassmaker", nullptr, nullptr, nullptr, 2, {20, 40}, &GameSkills::GLASSMAKER_SKILL_ID},
        {"blacksmith", nullptr, nullptr, nullptr, 2, {20, 40}, &GameSkills::BLACKSMITHY_SKILL_ID},
        {"baker", nullptr, nullptr, nullptr, 1, {50}, &GameSkills::BAKER_SKILL_ID},
        {"mine_supervisor", nullptr, nullptr, nullptr, 2, {15, 30}, &GameSkills::MINE_SUPERVISOR_SKILL_ID},
        {"banking", nullptr, nullptr, nullptr, 2, {1, 2}, &GameSkills::BANKING_SKILL_ID},
    };
    return rows;
}

}  // namespace

// Each literal has to equal the key of the matching table row. These values make the ids usable
// before a GameSkills exists; the constructor then writes the row's hash over them, which would
// change an id if the two spellings differed.
int32_t GameSkills::SHIP_SPEED_ID = Util::GetStableHashCode("travel_time");
int32_t GameSkills::FUEL_EFFICIENCY_ID = Util::GetStableHashCode("fuel_efficiency");
int32_t GameSkills::OPTIMIZATION_SKILL_ID = Util::GetStableHashCode("tax_optimization");
int32_t GameSkills::PLENTIFUL_SKILL_ID = Util::GetStableHashCode("plentiful");
int32_t GameSkills::MARKET_SUCCESS_PERCENTAGE_SKILL_ID = Util::GetStableHashCode("market_percentage");
int32_t GameSkills::MARKET_PRICE_SKILL_ID = Util::GetStableHashCode("market_bargaining");
int32_t GameSkills::RECRUITER_SKILL_ID = Util::GetStableHashCode("recruiter");
int32_t GameSkills::ECONOMICAL_SKILL_ID = Util::GetStableHashCode("economical");
int32_t GameSkills::ISLAND_EXPANSION_SKILL_ID = Util::GetStableHashCode("island_expansion");
int32_t GameSkills::UPGRADE_EFFICIENCY_SKILL_ID = Util::GetStableHashCode("upgrade_efficiency");
int32_t GameSkills::GATHERER_SKILL_ID = Util::GetStableHashCode("gatherer");
int32_t GameSkills::TOOL_DURABILITY_SKILL_ID = Util::GetStableHashCode("tool_durability");
int32_t GameSkills::FARMER_SKILL_ID = Util::GetStableHashCode("farmer");
int32_t GameSkills::GLASSMAKER_SKILL_ID = Util::GetStableHashCode("glassmaker");
int32_t GameSkills::BLACKSMITHY_SKILL_ID = Util::GetStableHashCode("blacksmith");
int32_t GameSkills::BAKER_SKILL_ID = Util::GetStableHashCode("baker");
int32_t GameSkills::MINE_SUPERVISOR_SKILL_ID = Util::GetStableHashCode("mine_supervisor");
int32_t GameSkills::BANKING_SKILL_ID = Util::GetStableHashCode("banking");

GameSkills::GameSkills() {
    for (const SkillRow& row : SkillTable()) {
        const std::string key = row.key;
        const int32_t id = Util::GetStableHashCode(key);
        *row.idField = id;
        // The requirement is kept as a hash without a lookup, so a misspelt requiredKey would go
        // unnoticed here.
        const int32_t dependency =
            row.requiredKey ? Util::GetStableHashCode(row.requiredKey) : UnlockableSkill::NULL_REQUIREMENT_HASH;
        // A null text key is derived from the skill key: baker gets "baker_skill_name" and
        // "baker_skill_desc". dependency and id are both int32_t, so swapping them would still
        // compile.
        availableSkills.Set(id, UnlockableSkill(row.nameKey ? row.nameKey : key + "_skill_name",
                                                row.descKey ? row.descKey : key + "_skill_desc", dependency, id,
                                                row.maxLevel, row.effects));
    }
}

GameSkills::GameSkills(engine::BinaryReader& reader, int32_t /*version*/) : GameSkills() {
    // One entry takes eight bytes, a four-byte id and a four-byte level, matching what Save writes
    // per skill.
    const int32_t count = reader.ReadCount(8);
    for (int32_t i = 0; i < count; ++i) {
        // Both numbers are read before the lookup, so an unknown id still leaves the reader at the
        // next pair. Skills absent from the block stay at level 0.
        const int32_t id = reader.ReadInt32();
        const int32_t storedLevel = reader.ReadInt32();
        if (UnlockableSkill* skill = availableSkills.Find(id)) skill->level = storedLevel;
    }
}

UnlockableSkill* GameSkills::getSkill(std::string_view key) { return availableSkills.Find(Util::GetStableHashCode(key)); }

const UnlockableSkill* GameSkills::getSkill(std::string_view key) const {
    return availableSkills.Find(Util::GetStableHashCode(key));
}

int32_t GameSkills::GetSkillLevel(int32_t id) const {
    const UnlockableSkill* skill = availableSkills.Find(id);
    return skill ? skill->level : 0;
}

float GameSkills::GetSkillEffect(int32_t id) const {
    const UnlockableSkill* skill = availableSkills.Find(id);
    return skill ? skill->getPercentageBasedOnLevelEffects() : 0.0f;
}

int32_t GameSkills::totalSkillLevel() const {
    int32_t total = 0;
    // Sums levels rather than counting skills: one at level 2 and another at level 1 give 3.
    for (const auto& [id, skill] : availableSkills) total += skill.level;
    return total;
}

void GameSkills::Save(engine::BinaryWriter& writer) const {
    writer.WriteInt32(static_cast<int32_t>(availableSkills.size()));
    for (const auto& [id, skill] : availableSkills) {
        writer.WriteInt32(id);
        writer.WriteInt32(skill.level);
    }
}

}  // namespace velmora
