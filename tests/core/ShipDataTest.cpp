/*
 * Exercises a ship's running state in memory: fuel, batteries, crew, water, module wear and
 * repair, plus the module price table, the ship size names and the ship picture loader. Most tests
 * change a ship and then compare both its fields and the messages a bus recorder caught, so the
 * recorder has to exist before the call under test. Fuel messages are limited by time, which is
 * why the fixture puts in a clock that moves only when a test advances it. The tests without the
 * fixture cover static tables and loading, which need no clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Captain.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "core/ShipLoader.h"
#include "engine/platform/LogCapture.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Time.h"
#include "tests/core/BusRecorder.h"

using velmora::Captain;
using velmora::GameSkills;
using velmora::ResourceContainer;
using velmora::ResourceLoader;
using velmora::ShipData;
using velmora::ShipRoute;
using Addon = ShipData::SHIP_ADDON;
using Type = ShipData::SHIP_TYPE;

namespace {

// A ship with chosen fuel and hold, and a clock the test moves by hand.
class ShipDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<engine::ManualClock>();
        engine::Time::SetClock(clock);
    }
    // The clock is global to the process, so it is taken out again here; otherwise later tests
    // would run on a clock that stands still.
    void TearDown() override { engine::Time::SetClock(nullptr); }

    // The fixed arguments give a crew of 2, an optimal crew of 4, a maximum of 10 and three module
    // slots. Later expectations rely on them, such as the performance ratio of 0.625 and the crew
    // limit of 10.
    static ShipData Ship(float fuel, float capacity, int hold = 6) {
        return ShipData(Type::SMOL, hold, 2, 4, 10, 22, fuel, capacity, 1.0f, 3, 1200, 30.0f);
    }

    std::shared_ptr<engine::ManualClock> clock;
};

}  // namespace

TEST_F(ShipDataTest, NewShipHasEmptySlotsAndNoRoute) {
    const ShipData ship = Ship(5, 10);
    EXPECT_EQ(ship.mainShipContainer.storageCapacity, 6);
    EXPECT_EQ(ship.addonSlots, std::vector<ShipData::ShipAddonSlot>(3, {Addon::NONE, 0.0f}));
    EXPECT_EQ(ship.crew, 2);
    EXPECT_EQ(ship.optimalCrew, 4);
    EXPECT_EQ(ship.maxCrew, 10);
    EXPECT_FALSE(ship.HasRoute());
    EXPECT_EQ(ship.waterStored, 0);
    EXPECT_FALSE(ship.docked);
    EXPECT_EQ(ship.lastMessageSent, -1.0f);
}

TEST_F(ShipDataTest, RemoveFuelStopsAtAnEmptyTankAndSaysWhetherAllWasTaken) {
    velmora::testing::BusRecorder bus({"fuel"});
    // More than is left of a small charge: the tank ends at 0, never below.
    ShipData ship = Ship(0.2f, 10);
    EXPECT_FALSE(ship.RemoveFuel(0.3f));
    EXPECT_EQ(ship.currentFuel, 0.0f);
    EXPECT_FALSE(ship.hasFuel());
    EXPECT_EQ(ship.getFuelNeeded(), 10);
    ASSERT_EQ(bus.entries.size(), 1u);
    EXPECT_FLOAT_EQ(bus.entries[0].message.Get<float>(1), -0.2f);  // what was left, not the request

    clock->Advance(1.0);
    ShipData full = Ship(10, 10);
    EXPECT_TRUE(full.RemoveFuel(10));  // exactly the charge
    EXPECT_EQ(full.currentFuel, 0.0f);
    EXPECT_FALSE(full.RemoveFuel(2));  // nothing left to take
    EXPECT_EQ(full.currentFuel, 0.0f);
    ASSERT_EQ(bus.entries.size(), 2u);
    // Field 1 is the signed change and field 0 the fuel left. The list holds one message for each
    // of the two ships, so the failed attempt to take 2 from the empty tank sent nothing.
    const auto& msg = bus.entries[1].message;
    EXPECT_EQ(msg.Get<float>(1), -10.0f);
    EXPECT_EQ(msg.Get<float>(0), 0.0f);
    EXPECT_EQ(msg.Get<float>(2), 0.0f);
    EXPECT_FALSE(msg.Get<bool>(3));
}

// The times are 0, 0.3, 0.6 and 0.7 seconds after the first removal. The message at 0.6 passes
// because the quiet removal at 0.3 did not restart the wait. The one at 0.7 comes only 0.1 s
// later, but 1.5 is more than a tenth of the tank (1.0), so it passes too.
TEST_F(ShipDataTest, FuelMessagesAreThrottledByRealTimeUnlessTheRemovalIsLarge) {
    velmora::testing::BusRecorder bus({"fuel"});
    ShipData ship = Ship(10, 10);
    ship.RemoveFuel(0.1f);  // first one always goes out
    clock->Advance(0.3);
    ship.RemoveFuel(0.1f);  // within half a second: quiet
    clock->Advance(0.3);
    ship.RemoveFuel(0.1f);  // 0.6 s since the last message
    clock->Advance(0.1);
    ship.RemoveFuel(1.5f);  // above a tenth of the tank
    ASSERT_EQ(bus.entries.size(), 3u);
    EXPECT_FLOAT_EQ(bus.entries[2].message.Get<float>(1), -1.5f);
    // A quiet removal still takes its fuel: 10 - 3 * 0.1 - 1.5 = 8.2.
    EXPECT_NEAR(ship.currentFuel, 8.2f, 1e-5f);
}

TEST_F(ShipDataTest, AddingFuelNeverPassesTheCapacity) {
    velmora::testing::BusRecorder bus({"fuel"});
    ShipData ship = Ship(7.5f, 10);
    ship.AddFuel(5, true);
    EXPECT_EQ(ship.currentFuel, 10.0f);
    ship.currentFuel = 4.0f;
    ship.TotalRefill();
    EXPECT_EQ(ship.currentFuel, 10.0f);
    // Both messages go out although the clock has not moved between them. They carry the fuel that
    // really went in: 2.5 of the 5 offered, then 10 - 4 = 6. The flag in field 3 is true for the
    // AddFuel call that passed true and false for the total refill.
    ASSERT_EQ(bus.entries.size(), 2u);
    EXPECT_EQ(bus.entries[0].message.Get<float>(1), 2.5f);
    EXPECT_TRUE(bus.entries[0].message.Get<bool>(3));
    EXPECT_EQ(bus.entries[1].message.Get<float>(1), 6.0f);
    EXPECT_FALSE(bus.entries[1].message.Get<bool>(3));
}

TEST_F(ShipDataTest, NeedsFuelAndFuelNeeded) {
    struct Case {
        float fuel, capacity;
        bool needs;
        int needed;
    };
    // The needed amount is the free room rounded up, so a gap of 0.1 already counts as 1. Whether
    // the ship needs fuel depends on the share of the tank: 9 of 10 and 2.7 of 3 are both 90
    // percent and say yes, though the second gap is only 0.3. A ship can therefore report 1 needed
    // and still not need fuel, as at 9.5 of 10.
    const Case cases[] = {
        {10, 10, false, 0}, {9.5f, 10, false, 1}, {9, 10, true, 1}, {2.7f, 3, true, 1}, {2.9f, 3, false, 1},
    };
    for (const Case& c : cases) {
        const ShipData ship = Ship(c.fuel, c.capacity);
        EXPECT_EQ(ship.needsFuel(), c.needs) << c.fuel << "/" << c.capacity;
        EXPECT_EQ(ship.getFuelNeeded(), c.needed) << c.fuel << "/" << c.capacity;
    }
}

TEST_F(ShipDataTest, BatteriesFromTheHold) {
    struct Case {
        float fuel, capacity;
        int batteries, taken;
        float fuelAfter;
        int left;
    };
    // One call takes a fifth of the capacity in batteries, cut to a whole number, at least 2 and
    // at most what the hold has. Each battery is worth one unit of fuel.
    const Case cases[] = {
        {0, 4, 5, 2, 2.0f, 3},     // a fifth of 4 is below the minimum of 2
        {0, 24, 9, 4, 4.0f, 5},    // 4.8 truncated
        {23, 24, 9, 4, 24.0f, 5},  // batteries beyond the room are used up all the same
        {0, 24, 3, 3, 3.0f, 0},
        {0, 24, 0, 0, 0.0f, 0},
    };
    for (const Case& c : cases) {
        velmora::testing::BusRecorder bus({"fuel"});
        ShipData ship = Ship(c.fuel, c.capacity);
        if (c.batteries > 0) ship.mainShipContainer.Add("res_battery", c.batteries, 20);
        EXPECT_EQ(ship.HasFuelInStorage(), c.batteries > 0);
        EXPECT_EQ(ship.TryTakeFuelFromStorage(), c.taken);
        EXPECT_EQ(ship.currentFuel, c.fuelAfter);
        EXPECT_EQ(ship.mainShipContainer.CountAmount("res_battery"), c.left);
        ASSERT_EQ(bus.entries.size(), c.taken > 0 ? 1u : 0u);
        if (c.taken > 0) {
            // The message reports the fuel gained and not the batteries spent: going from 23 to 24
            // gives 1, although 4 batteries were used.
            EXPECT_EQ(bus.entries[0].message.Get<float>(1), c.fuelAfter - c.fuel);
            EXPECT_TRUE(bus.entries[0].message.Get<bool>(3));
        }
    }
}

TEST_F(ShipDataTest, PerformanceAndConsumptionFollowCrewAndSkill) {
    struct Case {
        int crew, optimal;
        float ratio;
    };
    // The ratios fit 0.25 + 0.75 * crew / optimal, capped at 1: a crew of 2 out of 4 gives 0.25 +
    // 0.375 = 0.625. An empty ship still keeps 0.25. An optimal crew of 0 gives 1 whatever the
    // crew is, so there is no division by zero.
    const Case cases[] = {{2, 4, 0.625f}, {6, 4, 1.0f}, {0, 4, 0.25f}, {3, 0, 1.0f}, {0, 0, 1.0f}};
    for (const Case& c : cases) {
        ShipData ship = Ship(1, 1);
        ship.crew = c.crew;
        ship.optimalCrew = c.optimal;
        EXPECT_FLOAT_EQ(ship.getPerformanceRatio(), c.ratio) << c.crew << "/" << c.optimal;
    }
    ShipData ship = Ship(1, 1);
    ship.consumptionPerSecond = 2.0f;
    Captain captain;
    // Consumption is the base rate times the performance ratio, 2.0 * 0.625 = 1.25, so an
    // undermanned ship also burns less. Skill level 2 multiplies this by 0.8 and gives 1.0. A null
    // captain is accepted and counts like a new one without the skill.
    EXPECT_FLOAT_EQ(ship.getFuelConsumptionPerSecond(&captain), 1.25f);
    captain.gameSkills.GetSkillById(GameSkills::FUEL_EFFICIENCY_ID)->level = 2;
    EXPECT_FLOAT_EQ(ship.getFuelConsumptionPerSecond(&captain), 2.0f * 0.8f * 0.625f);
    EXPECT_FLOAT_EQ(ship.getFuelConsumptionPerSecond(nullptr), 1.25f);
    EXPECT_EQ(ship.getBaseConsumptionPerSecond(), 2.0f);
}

TEST_F(ShipDataTest, CrewStaysBetweenOneAndTheMaximum) {
    velmora::testing::BusRecorder bus({"crew"});
    ShipData ship = Ship(1, 1);
    ship.crew = 4;
    ship.RemoveCrew(5);
    EXPECT_EQ(ship.crew, 1);
    ship.crew = 9;
    ship.AddCrew(3);
    EXPECT_EQ(ship.crew, 10);
    ASSERT_EQ(bus.entries.size(), 2u);
    EXPECT_EQ(bus.entries[0].message.key, "crew");
    EXPECT_EQ(bus.entries[0].message.Get<int32_t>(0), 5);  // the amount as passed
    // Field 1 is the crew after clamping. Since field 0 repeats the request, a listener cannot
    // work out the old crew from the two: here 5 were asked for, but only 3 left.
    EXPECT_EQ(bus.entries[0].message.Get<int32_t>(1), 1);
    EXPECT_EQ(bus.entries[1].message.Get<int32_t>(0), 3);
    EXPECT_EQ(bus.entries[1].message.Get<int32_t>(1), 10);
}

TEST_F(ShipDataTest, WaterIsCappedAtEightUnitsPerHoldSlot) {
    velmora::testing::BusRecorder bus({"fuel"});
    ShipData ship = Ship(1, 1, 6);
    ship.waterStored = 20;
    // The limit is 6 slots * 8 = 48 units, of which 20 are already stored, leaving room for 28.
    EXPECT_EQ(ship.getWaterNeeded(), 28);
    ship.AddWater(100);
    EXPECT_EQ(ship.waterStored, 48);
    EXPECT_EQ(ship.getMaxWaterStored(), 48);
    // The recorder was opened on "fuel", and the water message arrives there under its own key.
    // The exact list also shows that adding water sends no other message to that recorder.
    EXPECT_EQ(bus.Keys(), std::vector<std::string>{"water_added"});
}

TEST_F(ShipDataTest, ModuleWearBreaksBelowTheMinimum) {
    struct Case {
        float durability, wear;
        ShipData::ModuleUseResponse response;
        float after;
    };
    // The first response field says whether a working module was worn, the second names the module
    // that broke during this use, or NONE. A module that breaks is set to exactly 0, even when a
    // little was left. One that starts at 0.005 already counts as broken, so it is refused and its
    // value stays as it was.
    const Case cases[] = {
        {0.2f, 0.25f, {true, Addon::AXES}, 0.0f},
        {0.5f, 0.25f, {true, Addon::NONE}, 0.25f},
        {0.015f, 0.01f, {true, Addon::AXES}, 0.0f},  // 0.005 left is broken
        {0.005f, 0.25f, {false, Addon::NONE}, 0.005f},
    };
    for (const Case& c : cases) {
        ShipData ship = Ship(1, 1);
        ship.addonSlots[1] = {Addon::AXES, c.durability};
        EXPECT_EQ(ship.takeModuleDurability(Addon::AXES, c.wear), c.response) << c.durability;
        EXPECT_FLOAT_EQ(ship.addonSlots[1].durability, c.after);
    }
    // Only the first working slot of the kind is worn.
    ShipData ship = Ship(1, 1);
    // Slot 0 holds a broken set, so the search passes over it and wears slot 1. The second working
    // set in slot 2 is left alone, because wear is not shared between modules of one kind.
    ship.addonSlots[0] = {Addon::SHOVELS, 0.0f};
    ship.addonSlots[1] = {Addon::SHOVELS, 1.0f};
    ship.addonSlots[2] = {Addon::SHOVELS, 1.0f};
    ship.takeModuleDurability(Addon::SHOVELS, 0.5f);
    EXPECT_EQ(ship.addonSlots[2].durability, 1.0f);
    EXPECT_EQ(ship.addonSlots[1].durability, 0.5f);
    EXPECT_EQ(ship.takeModuleDurability(Addon::SCYTHES, 0.1f), (ShipData::ModuleUseResponse{false, Addon::NONE}));
    EXPECT_TRUE(ship.hasAddon(Addon::SHOVELS, false));
    // Now every shovel slot is broken, as 0.009 is below the working minimum. The second argument
    // of hasAddon decides whether broken modules count too.
    ship.addonSlots[1].durability = 0.009f;
    ship.addonSlots[2].durability = 0.0f;
    EXPECT_FALSE(ship.hasAddon(Addon::SHOVELS, false));
    EXPECT_TRUE(ship.hasAddon(Addon::SHOVELS, true));
}

TEST_F(ShipDataTest, InstallingAndRepairingModules) {
    velmora::testing::BusRecorder bus({"fuel"});
    ResourceLoader catalogue({{"res_iron", "iron", 15, 14, ""}});
    ShipData ship = Ship(1, 1);
    ship.InstallAddon(0, Addon::AXES);
    ship.InstallAddon(1, Addon::SCYTHES);
    ship.InstallAddon(2, Addon::SCRAP_PROCESSOR);
    ship.InstallAddon(3, Addon::SAILS);  // no such slot
    EXPECT_EQ(bus.Count("module_purchased"), 3);
    EXPECT_EQ(ship.addonSlots[0], (ShipData::ShipAddonSlot{Addon::AXES, 1.0f}));
    // Modules start at full durability except the scrap processor, which starts at 0 and is filled
    // by repairs. That also makes it the first choice for the next repair.
    EXPECT_EQ(ship.addonSlots[2].durability, 0.0f);
    EXPECT_TRUE(ship.ModuleNeedsRepairs());  // the processor sits at 0

    // The scrap processor at 0 is the most worn module.
    int sounds = 0;
    ShipData::playChargeUpSound = [&sounds] { ++sounds; };
    // Scrap is divided by the module's repair cost. The processor costs 40, so 20 scrap adds 0.5,
    // while the axes below gain 0.2 from 2 scrap.
    EXPECT_TRUE(ship.RestoreMostDamagedAddon(20));
    EXPECT_FLOAT_EQ(ship.addonSlots[2].durability, 0.5f);

    ship.addonSlots[0].durability = 0.5f;
    ship.addonSlots[1].durability = 0.5f;
    ship.addonSlots[2].durability = 0.6f;
    EXPECT_TRUE(ship.RestoreMostDamagedAddon(2));  // tie: the earlier slot
    EXPECT_FLOAT_EQ(ship.addonSlots[0].durability, 0.7f);
    EXPECT_FLOAT_EQ(ship.addonSlots[1].durability, 0.5f);

    ship.addonSlots[0].durability = 1.0f;
    ship.addonSlots[1].durability = 1.0f;
    ship.addonSlots[2].durability = 0.98f;
    // A full processor pays out instead of staying full: it plays the sound, puts one iron in the
    // hold and drops back to 0. The earlier repairs made no sound, so the count is 1.
    EXPECT_TRUE(ship.RestoreMostDamagedAddon(1));  // 0.98 + 1/40 reaches a full charge
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(ship.addonSlots[2].durability, 0.0f);
    EXPECT_EQ(ship.mainShipContainer.CountAmount("res_iron"), 1);
    // The callback is static and holds a reference to the local counter, so it must be cleared
    // before this test returns.
    ShipData::playChargeUpSound = nullptr;

    // Modules without a scrap price are never chosen.
    ShipData sails = Ship(1, 1);
    sails.InstallAddon(0, Addon::SAILS);
    sails.addonSlots[0].durability = 0.2f;
    EXPECT_FALSE(sails.RestoreMostDamagedAddon(10));
    EXPECT_EQ(sails.addonSlots[0].durability, 0.2f);
    // A tiny loss, as float arithmetic can leave behind, does not count as damage.
    sails.addonSlots[0].durability = 0.99995f;
    EXPECT_FALSE(sails.ModuleNeedsRepairs());
}

TEST(ShipDataModulesTest, PriceTableInShopOrder) {
    const auto& table = ShipData::MODULE_PURCHASE_REQUIREMENTS();
    // The table starts with a NONE entry that costs nothing, so code that walks it meets an entry
    // that is no real module.
    ASSERT_EQ(table.size(), 18u);
    EXPECT_EQ(table[0].addon, Addon::NONE);
    EXPECT_TRUE(table[0].costs.empty());
    EXPECT_EQ(table[1].addon, Addon::AXES);
    EXPECT_EQ(table.back().addon, Addon::WATER_BARREL);
    const auto* sturdy = ShipData::GetModuleRequirements(Addon::STURDY_PICKAXES);
    ASSERT_NE(sturdy, nullptr);
    EXPECT_EQ(sturdy->costs, (std::vector<velmora::ResourceCostHint::ResourceCostRecord>{
                                 {3, velmora::ResourceCostHint::ResourceCostRecord::resType::resource, "guild_ticket"}}));
    EXPECT_EQ(sturdy->scrapRepairCost, 35);
    EXPECT_FALSE(sturdy->unique);
    const auto* barrel = ShipData::GetModuleRequirements(Addon::WATER_BARREL);
    EXPECT_EQ(barrel->costs[0].amount, 2000);
    EXPECT_EQ(barrel->costs[0].id, "gold");
    EXPECT_TRUE(barrel->unique);
    EXPECT_EQ(ShipData::GetModuleRequirements(Addon::SAILS_2)->name, "addon_supersails");
    EXPECT_EQ(ShipData::GetModuleRequirements(Addon::SAILS_2)->GetDesc(), "addon_supersails_desc");
    // These kinds exist as modules but have no entry in the table. The lookup returns null for
    // them, so callers have to check before using the result.
    for (Addon a : {Addon::STORAGE, Addon::FISHING_NETS, Addon::BUNKS, Addon::BATTERY}) {
        EXPECT_EQ(ShipData::GetModuleRequirements(a), nullptr);
    }
}

TEST(ShipDataTypesTest, SizeNamesAndBeginnerShips) {
    EXPECT_EQ(ShipData::ShipTypeToSizeString(Type::VERY_SMOL), "very_small_ship_size_name");
    EXPECT_EQ(ShipData::ShipTypeToSizeString(Type::LIGHTBLUEZONE), "bluezone_ship_name");
    // The types run from 0 to 10, so 11 is the first value outside them and gets an empty name.
    EXPECT_EQ(ShipData::ShipTypeToSizeString(static_cast<Type>(11)), "");
    const Type beginners[] = {Type::VERY_SMOL, Type::SMOL, Type::STARTER, Type::TINY};
    for (int t = 0; t <= 10; ++t) {
        const Type type = static_cast<Type>(t);
        ShipData ship(type, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1);
        const bool expected = std::find(std::begin(beginners), std::end(beginners), type) != std::end(beginners);
        EXPECT_EQ(ship.isBeginnerShip(), expected) << t;
    }
}

TEST(ShipLoaderTest, PicturesThatFailToLoadAreLoggedAndLeftEmpty) {
    engine::LogCapture log;
    // The loader puts "ships/" before the picture name when it asks the callback, but logs the
    // failure with the bare name. The failed ship keeps its place in the list, so the positions of
    // the others do not shift.
    const velmora::ShipLoader loader({{"tiny", "tiny", ""}, {"turtle", "turtle", ""}},
                                     [](const std::string& sprite) { return sprite == "ships/tiny"; });
    EXPECT_EQ(loader.defaultShips[0].shipSprite, "ships/tiny");
    EXPECT_EQ(loader.defaultShips[1].shipSprite, "");
    EXPECT_EQ(log.Count("Failed to load ship:turtle"), 1);
    EXPECT_TRUE(loader.possibleResources.empty());
}
