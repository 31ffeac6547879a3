/*
 * Builds a ship from its type number: GetStats picks a row of a constant table, WeeklyUpkeep and
 * Price derive two more values from that row, and GenerateShip puts them all into a ShipData.
 * GenerateShipPtr does the same for callers that need to own the ship through a pointer. No state
 * is kept between calls.
 */
#include "world/ShipGenerator.h"

#include <array>

namespace velmora {

namespace {
// One row per ship type, in type order.
// speed, base price, module slots, max fuel, fuel per second, max crew, optimal crew, crew, hold
constexpr std::array<ShipGenerator::ShipStats, 11> kStats{{
    {30.0f, 600, 3, 15.0f, 0.75f, 10, 5, 0, 8},      // VERY_SMOL
    {30.0f, 1200, 4, 25.0f, 1.0f, 14, 4, 0, 12},     // SMOL
    {30.0f, 2400, 5, 50.0f, 1.25f, 25, 5, 0, 16},    // MEDIUM
    {30.0f, 4800, 6, 112.0f, 1.4f, 40, 20, 0, 20},   // LARGE
    {30.0f, 9000, 7, 250.0f, 1.5f, 70, 35, 0, 24},   // YUGE
    {45.0f, 100, 1, 3.0f, 0.22f, 4, 2, 1, 4},        // STARTER
    {40.0f, 300, 2, 8.0f, 0.5f, 6, 3, 0, 6},         // TINY
    {70.0f, 7500, 7, 500.0f, 1.25f, 24, 12, 0, 10},  // YELLOWZONE
    {40.0f, 3500, 5, 1000.0f, 1.0f, 32, 16, 0, 12},  // REDZONE
    {20.0f, 10000, 5, 350.0f, 1.5f, 100, 50, 0, 30}, // LIGHTBLUEZONE
    {20.0f, 30, 6, 800.0f, 1.0f, 40, 20, 0, 20},     // TURTLE
}};
}  // namespace

ShipGenerator::ShipStats ShipGenerator::GetStats(ShipData::SHIP_TYPE shipType) {
    const auto index = static_cast<int32_t>(shipType);
    // The type number is the row index, so negatives and numbers above 10 must be caught before
    // the array is read.
    if (index < 0 || index >= static_cast<int32_t>(kStats.size())) return ShipStats{};
    return kStats[static_cast<size_t>(index)];
}

// Counts the crew limit, not the crew aboard: the MEDIUM row gives 25 + 3 * 16 = 73.
int32_t ShipGenerator::WeeklyUpkeep(const ShipStats& stats) { return stats.maxCrew + 3 * stats.holdSlots; }

int32_t ShipGenerator::Price(ShipData::SHIP_TYPE shipType, const ShipStats& stats) {
    // The factor starts at 1, so the first row still pays for tank and hold: 600 + (15 + 80) * 1 =
    // 695. The third costs 2400 + (50 + 160) * 3 = 3030.
    const int32_t typeFactor = static_cast<int32_t>(shipType) + 1;
    return stats.basePrice + (static_cast<int32_t>(stats.maxFuel) + 10 * stats.holdSlots) * typeFactor;
}

ShipData ShipGenerator::GenerateShip(ShipData::SHIP_TYPE shipType) {
    const ShipStats stats = GetStats(shipType);
    return ShipData(shipType, stats.holdSlots, stats.crew, stats.optimalCrew, stats.maxCrew, WeeklyUpkeep(stats),
                    0.0f, stats.maxFuel, stats.fuelPerSecond, stats.moduleSlots, Price(shipType, stats), stats.speed);
}

std::unique_ptr<ShipData> ShipGenerator::GenerateShipPtr(ShipData::SHIP_TYPE shipType) {
    return std::make_unique<ShipData>(GenerateShip(shipType));
}

}  // namespace velmora
