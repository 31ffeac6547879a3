#pragma once
// A bazaar: how crowded it is on each weekday, drawn once when it is built.
#include <array>
#include <cstdint>
#include <string>

#include "world/IslandTileStruct.h"

namespace velmora {

class MarketTileStruct : public IslandTileStruct {
public:
    static constexpr int32_t PEOPLE_PER_INDEX = 10;
    static constexpr int32_t MAX_INDICATOR_VALUE = 5;

    MarketTileStruct() = default;
    MarketTileStruct(std::string key, int32_t level, int32_t island);

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;

    // The weekdays get the crowd levels 1 to 5 in a random order.
    void Init();
    // The crowd on a weekday: its level x 10 less 3 to 5; 0 for a day outside the week.
    int32_t GetPeopleAmountAt(int32_t day) const;

    std::array<int32_t, MAX_INDICATOR_VALUE> peopleIndicator{};
};

}  // namespace velmora
