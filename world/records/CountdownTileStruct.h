#pragma once
// A building whose action recharges over days: its processor sets the days left after the
// action and offers it again once they have run out.
#include <cstdint>
#include <string>

#include "world/IslandTileStruct.h"

namespace velmora {

class CountdownTileStruct : public IslandTileStruct {
public:
    CountdownTileStruct() = default;
    CountdownTileStruct(std::string key, int32_t level, int32_t island)
        : IslandTileStruct(std::move(key), level, island, 0) {}

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;
    void NewDay(int32_t dayNum) override;

    int16_t daysLeft = 0;

protected:
    // The first version whose files hold the count; older records start at 0.
    virtual int32_t CountdownVersion() const { return 0; }
};

}  // namespace velmora
