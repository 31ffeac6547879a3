#include "world/records/AppleGathererTileStruct.h"

#include <cmath>

#include "core/GameSkills.h"
#include "engine/platform/Random.h"

namespace velmora {

namespace {
constexpr const char* GOOD = "res_apple";
constexpr int32_t NORMAL_FACTOR = 2;
constexpr int32_t FARMER_FACTOR = 4;
}  // namespace

int32_t AppleGathererTileStruct::Amount(int32_t factor) const {
    const float crop = getWaterBonus() * static_cast<float>(factor) * static_cast<float>(buildingLevel + 1);
    return static_cast<int32_t>(std::nearbyint(crop));
}

void AppleGathererTileStruct::NewDay(int32_t /*dayNum*/) {
    if (!canOperate()) return;
    // The farmer's chance is a whole percentage against a roll of 1 to 100; the roll is made even
    // without the skill.
    const int32_t chance = static_cast<int32_t>(SkillEffect(GameSkills::FARMER_SKILL_ID) * 100.f);
    const int32_t roll = engine::Random::Range(1, 101);
    ProduceIntoStorage(GOOD, Amount(roll < chance ? FARMER_FACTOR : NORMAL_FACTOR));
}

std::vector<ResourceCostHint::ResourceCostRecord> AppleGathererTileStruct::getGoodsProduced() const {
    return Line(GOOD, canOperate() ? Amount(NORMAL_FACTOR) : 0);
}

}  // namespace velmora
