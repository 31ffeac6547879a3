/*
 * Runs the inn's daily trade: deliveries fill two capped stores, and each new day either uses them
 * up and pays, or costs trust. The rating carries over from day to day, so steady supply raises
 * the income step by step.
 */
#include "world/records/InnTileStruct.h"

#include <algorithm>
#include <cmath>

#include "world/records/HoldDelivery.h"

namespace velmora {

void InnTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    breadStored = reader.ReadInt32();
    juiceStored = reader.ReadInt32();
    trustRating = reader.ReadInt32();
}

void InnTileStruct::Save(engine::BinaryWriter& writer) const {
    IslandTileStruct::Save(writer);
    writer.WriteInt32(breadStored);
    writer.WriteInt32(juiceStored);
    writer.WriteInt32(trustRating);
}

int32_t InnTileStruct::IncomeAtRating(int32_t rating) {
    // What a day's bread and juice fetch, scaled by how much the guests trust the inn.
    const double served = BREAD_CONSUMPTION * BREAD_PRICE + JUICE_CONSUMPTION * JUICE_PRICE;
    // Served goods are worth 2 x 25 + 1 x 75 = 125, so rating 0 gives 31.25, paid as 31, and
    // rating 4 gives 281.25, paid as 281.
    return static_cast<int32_t>(std::nearbyint((rating * 0.5 + 0.25) * served));
}

void InnTileStruct::NewDay(int32_t /*dayNum*/) {
    // Both goods are needed; with one missing, the other is not used up either.
    if (breadStored > 0 && juiceStored > 0) {
        breadStored = std::max(0, breadStored - BREAD_CONSUMPTION);
        juiceStored = std::max(0, juiceStored - JUICE_CONSUMPTION);
        // Trust rises before the pay is worked out, so a served day at rating 0 already pays for
        // rating 1, which is 94.
        if (trustRating < TRUST_RATING_MAX) trustRating += 1;
        MakeMoney(IncomeAtRating(trustRating), true);
    } else if (trustRating > TRUST_RATING_MIN) {
        trustRating -= 1;
    }
}

int32_t InnTileStruct::ProvideBread(ResourceContainer& hold) {
    return HoldDelivery::Take(hold, "res_bread", breadStored, MAX_BREAD);
}

int32_t InnTileStruct::ProvideJuice(ResourceContainer& hold) {
    return HoldDelivery::Take(hold, "res_apple_juice", juiceStored, MAX_JUICE);
}

}  // namespace velmora
