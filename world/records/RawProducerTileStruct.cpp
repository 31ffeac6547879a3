/*
 * Turns a kind's GetOutput into a day's goods and into the forecast of them, both through
 * BaseAmount.
 */
#include "world/records/RawProducerTileStruct.h"

#include <cmath>

#include "core/GameSkills.h"

namespace velmora {

int32_t RawProducerTileStruct::BaseAmount(const Output& output) const {
    const int32_t amount = output.perLevel * (buildingLevel + 1);
    if (!output.watered) return amount;
    // At level 1 spices start from 2 x 2 = 4; a water bonus of 1.125 would make 4.5, rounded to 4.
    return static_cast<int32_t>(std::nearbyint(getWaterBonus() * static_cast<float>(amount)));
}

void RawProducerTileStruct::NewDay(int32_t /*dayNum*/) {
    if (!canOperate()) return;
    const Output output = GetOutput();
    // The skill is tested only for kinds that ask for it.
    const int32_t bonus = output.mineSupervisor && SkillTestPasses(GameSkills::MINE_SUPERVISOR_SKILL_ID) ? 1 : 0;
    ProduceIntoStorage(output.good, BaseAmount(output) + bonus);
}

std::vector<ResourceCostHint::ResourceCostRecord> RawProducerTileStruct::getGoodsProduced() const {
    const Output output = GetOutput();
    // The forecast leaves out the supervisor's extra good, which depends on a test made on the
    // day.
    return Line(output.good, canOperate() ? BaseAmount(output) : 0);
}

}  // namespace velmora
