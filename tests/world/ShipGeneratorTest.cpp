// New ships from the stat tables: every type's numbers, and the upkeep and price worked out
// from them.
#include <gtest/gtest.h>

#include <vector>

#include "world/ShipGenerator.h"

namespace velmora {
namespace {

using ShipType = ShipData::SHIP_TYPE;

// Rows are filled by position, so the order of these fields has to match the order of the values
// in each brace list below. Two swapped columns of the same type would still compile.
struct Row {
    ShipType type;
    int32_t hold, crew, optimal, maxCrew, upkeep;
    float maxFuel, fuelPerSecond;
    int32_t slots, price;
    float speed;
};

// The upkeep and price columns depend on the hold, crew and fuel columns, so they must be changed
// together. For VERY_SMOL, 10 + 3 x 8 gives the 34. One more unit of hold would add 3 to upkeep
// and 10 x (type + 1) to price.
TEST(ShipGeneratorTest, EveryTypeFromTheTable) {
    // Upkeep = max crew + 3 x hold; price = base + (max fuel + 10 x hold) x (type + 1).
    const std::vector<Row> rows = {
        {ShipType::VERY_SMOL, 8, 0, 5, 10, 34, 15.f, 0.75f, 3, 695, 30.f},
        {ShipType::SMOL, 12, 0, 4, 14, 50, 25.f, 1.0f, 4, 1490, 30.f},
        {ShipType::MEDIUM, 16, 0, 5, 25, 73, 50.f, 1.25f, 5, 3030, 30.f},
        {ShipType::LARGE, 20, 0, 20, 40, 100, 112.f, 1.4f, 6, 6048, 30.f},
        {ShipType::YUGE, 24, 0, 35, 70, 142, 250.f, 1.5f, 7, 11450, 30.f},
        {ShipType::STARTER, 4, 1, 2, 4, 16, 3.f, 0.22f, 1, 358, 45.f},
        {ShipType::TINY, 6, 0, 3, 6, 24, 8.f, 0.5f, 2, 776, 40.f},
        {ShipType::YELLOWZONE, 10, 0, 12, 24, 54, 500.f, 1.25f, 7, 12300, 70.f},
        {ShipType::REDZONE, 12, 0, 16, 32, 68, 1000.f, 1.0f, 5, 13580, 40.f},
        {ShipType::LIGHTBLUEZONE, 30, 0, 50, 100, 190, 350.f, 1.5f, 5, 16500, 20.f},
        {ShipType::TURTLE, 20, 0, 20, 40, 100, 800.f, 1.0f, 6, 11030, 20.f},
    };
    for (const Row& row : rows) {
        // The checks below don't stop the loop when they fail, so this number tells which ship a
        // failure belongs to.
        SCOPED_TRACE(static_cast<int>(row.type));
        const ShipData ship = ShipGenerator::GenerateShip(row.type);
        EXPECT_EQ(ship.shipType, row.type);
        EXPECT_EQ(ship.mainShipContainer.storageCapacity, row.hold);
        EXPECT_EQ(ship.crew, row.crew);
        EXPECT_EQ(ship.optimalCrew, row.optimal);
        EXPECT_EQ(ship.maxCrew, row.maxCrew);
        EXPECT_EQ(ship.maintenanceCost, row.upkeep);
        // A new ship has an empty tank whatever its maxFuel, and zero is exact enough for a plain
        // comparison.
        EXPECT_EQ(ship.currentFuel, 0.0f);
        EXPECT_FLOAT_EQ(ship.maxFuel, row.maxFuel);
        EXPECT_FLOAT_EQ(ship.getBaseConsumptionPerSecond(), row.fuelPerSecond);
        EXPECT_EQ(ship.addonSlotAmount, row.slots);
        // The slot list has to be as long as the slot count says, since the two are separate
        // fields.
        EXPECT_EQ(ship.addonSlots.size(), static_cast<size_t>(row.slots));
        EXPECT_EQ(ship.shipPrice, row.price);
        EXPECT_FLOAT_EQ(ship.shipSpeed, row.speed);
        EXPECT_FALSE(ship.HasRoute());
    }
}

TEST(ShipGeneratorTest, UnknownTypeIsAnEmptyShipAtDefaultSpeed) {
    // The value 11 matches no table row, so everything the table would supply stays at 0. The
    // price is 0 as well, which means no base is added either.
    const ShipData ship = ShipGenerator::GenerateShip(static_cast<ShipType>(11));
    EXPECT_EQ(ship.mainShipContainer.storageCapacity, 0);
    EXPECT_EQ(ship.maxCrew, 0);
    EXPECT_EQ(ship.maintenanceCost, 0);
    EXPECT_EQ(ship.maxFuel, 0.0f);
    EXPECT_EQ(ship.addonSlotAmount, 0);
    EXPECT_EQ(ship.shipPrice, 0);
    EXPECT_FLOAT_EQ(ship.shipSpeed, 30.f);
}

}  // namespace
}  // namespace velmora
