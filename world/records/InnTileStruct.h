#pragma once
// An inn: it serves the bread and juice the player brings, and pays while its guests trust it.
#include <string>

#include "core/ResourceContainer.h"
#include "world/IslandTileStruct.h"

namespace velmora {

class InnTileStruct : public IslandTileStruct {
public:
    static constexpr int32_t TRUST_RATING_MIN = 0;
    static constexpr int32_t TRUST_RATING_MAX = 4;
    static constexpr int32_t MAX_BREAD = 20;
    static constexpr int32_t MAX_JUICE = 20;
    static constexpr int32_t BREAD_CONSUMPTION = 2;
    static constexpr int32_t JUICE_CONSUMPTION = 1;
    static constexpr int32_t BREAD_PRICE = 25;
    static constexpr int32_t JUICE_PRICE = 75;

    InnTileStruct() = default;
    InnTileStruct(std::string key, int32_t level, int32_t island) : IslandTileStruct(std::move(key), level, island, 0) {}

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;
    void NewDay(int32_t dayNum) override;

    // Takes what the inn has room for out of the hold; returns how much was taken.
    int32_t ProvideBread(ResourceContainer& hold);
    int32_t ProvideJuice(ResourceContainer& hold);
    // A day's income at a rating.
    static int32_t IncomeAtRating(int32_t rating);

    int32_t breadStored = 0;
    int32_t juiceStored = 0;
    int32_t trustRating = 0;
};

}  // namespace velmora
