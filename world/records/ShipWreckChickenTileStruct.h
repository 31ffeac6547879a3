/*
 * Holds the island's story state and the stores of the hen. The status picks what a new day does,
 * and the stage matters to NewDay only while the status is WAITING_FOR_CHICKEN.
 */
#pragma once
// The shipwreck island's story: the wreck, then a chicken that is fed wheat, hatches, grows up
// and lays eggs.
#include <cstdint>
#include <string>

#include "core/ResourceContainer.h"
#include "world/IslandTileStruct.h"

namespace velmora {

class ShipWreckChickenTileStruct : public IslandTileStruct {
public:
    // Saved as plain numbers, so existing values must keep their meaning; the same holds for the
    // stages below.
    enum ISLAND_STATUS : int16_t { NORMAL = 0, SHIPWRECKED = 1, WAITING_FOR_CHICKEN = 2, CHICKEN = 3 };
    enum CHICKEN_STAGE : int16_t { NEEDS_WHEAT = 0, NEEDS_EGG = 1, GROWING = 2 };

    static constexpr int32_t MAX_WHEAT = 15;
    static constexpr int32_t MAX_EGGS_STORED = 5;
    static constexpr int32_t MAX_CHICKEN_GROWTH = 15;
    // Progress needed for one egg, filled daily by one of the two amounts below.
    static constexpr int32_t EGG_COMPLETION_FILL = 30;
    static constexpr int32_t FED_EGG_GROWTH = 6;
    static constexpr int32_t HUNGRY_EGG_GROWTH = 3;

    ShipWreckChickenTileStruct() = default;
    ShipWreckChickenTileStruct(std::string key, int32_t level, int32_t island)
        : IslandTileStruct(std::move(key), level, island, 0) {}

    void Load(engine::BinaryReader& reader, int32_t saveVer) override;
    void Save(engine::BinaryWriter& writer) const override;
    void NewDay(int32_t dayNum) override;

    int32_t ProvideWheat(ResourceContainer& hold);

    // Kept as 16-bit numbers to match how Load and Save handle them.
    int16_t status = NORMAL;
    int16_t chickenStage = NEEDS_WHEAT;
    // Days grown so far; counted only in the GROWING stage.
    int32_t chickenGrowth = 0;
    int32_t wheatStored = 0;
    int32_t eggsStored = 0;
    int32_t eggCompletion = 0;

private:
    // One hen's day: at most one wheat eaten and one egg laid.
    void LayEggs();
};

}  // namespace velmora
