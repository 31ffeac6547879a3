/*
 * Keeps an account whose balance, rate and credit score are saved behind the common tile fields,
 * and lets a positive balance grow each new day.
 */
#include "world/records/BankTileStruct.h"

#include <algorithm>

#include "core/GameSkills.h"
#include "engine/platform/Random.h"

namespace velmora {

BankTileStruct::BankTileStruct(std::string key, int32_t level, int32_t island)
    : IslandTileStruct(std::move(key), level, island, 0) {
    RefreshRate(0.f);
}

void BankTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    // Only the upper limit is applied on loading; NewDay also enforces the lower one.
    investment = std::min(reader.ReadDouble(), MAX_INVESTMENT);
    creditScore = reader.ReadInt32();
    interestRate = reader.ReadFloat();
}

void BankTileStruct::Save(engine::BinaryWriter& writer) const {
    IslandTileStruct::Save(writer);
    writer.WriteDouble(investment);
    writer.WriteInt32(creditScore);
    writer.WriteFloat(interestRate);
}

void BankTileStruct::NewDay(int32_t dayNum) {
    if (investment > 0.0) {
        // The daily factor is worked out in single precision, as the rate is stored.
        const float daily = 1.f + (interestRate - 1.f) / static_cast<float>(DAYS_OF_INTEREST);
        // At a rate of 1.05 the daily factor is about 1.01, so 1000 becomes 1010 and, compounding,
        // about 1051 after five days.
        investment *= static_cast<double>(daily);
    }
    investment = std::clamp(investment, -MAX_INVESTMENT, MAX_INVESTMENT);
    // Drawn after the interest is added, so the new rate first counts on the next day.
    if (dayNum == 0) RefreshRate(SkillEffect(GameSkills::BANKING_SKILL_ID));
}

void BankTileStruct::RefreshRate(float /*extra*/) { interestRate = engine::Random::Range(MIN_RATE, MAX_RATE); }

}  // namespace velmora
