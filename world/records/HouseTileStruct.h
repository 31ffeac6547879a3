/*
 * Holds the hiring state of one house: its price, its people and whether it stands abandoned. The
 * fields are public, and Load, Save and NewDay work on them directly.
 */
#pragma once
// Houses where crew can be hired; their people grow on the house's own weekday.
#include <cstdint>
#include <string>

#include "world/IslandTileStruct.h"

namespace velmora {

class HouseTileStruct : public IslandTileStruct {
public:
    static constexpr int32_t MAX_PEOPLE = 10;
    // The first save version that stores the abandoned flag; Load takes older houses as not
    // abandoned.
    static constexpr int32_t VERSION_ABANDONED = 15;

    HouseTileStruct() = default;
    // A new house starts with no people; the first ones come on its growth day.
    HouseTileStruct(std::string key, int32_t level, int32_t island, uint8_t costToHire, int32_t growthDay,
                    bool abandoned)
        : IslandTileStruct(std::move(key), level, island, 0),
          costToHire(costToHire),
          growthDay(growthDay),
          abandoned(abandoned) {}

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;
    void NewDay(int32_t dayNum) override;
    bool IsAbandoned() const override { return abandoned; }

    uint8_t costToHire = 0;
    int32_t growthDay = 0;  // weekday 0 to 4
    bool abandoned = false;
    // NewDay keeps this at MAX_PEOPLE or below.
    int32_t peoplePresent = 0;
};

}  // namespace velmora
