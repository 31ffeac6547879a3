/*
 * Runs the daily rules of the island building records, from producers and workshops to the inn,
 * the bank and the chicken coop. A typical test puts records on an island through the WorldTest
 * helpers, sets levels, stock and skills by hand, then calls NewDay on the record or on the whole
 * map. Results are read from the record's fields, the island's storage and the messages caught in
 * bus. The bus keeps collecting until it is cleared, so tests that run several days clear it
 * before the day they check. Records that can work alone are built without an island.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameSkills.h"
#include "core/TranslationHandler.h"
#include "tests/world/WorldFixture.h"
#include "world/records/AlchemistTileStruct.h"
#include "world/records/AppleGathererTileStruct.h"
#include "world/records/BankTileStruct.h"
#include "world/records/CarrotTileStruct.h"
#include "world/records/ForgeTileStruct.h"
#include "world/records/GemQuarryTileStruct.h"
#include "world/records/GiantHandsTileStruct.h"
#include "world/records/HouseTileStruct.h"
#include "world/records/InnTileStruct.h"
#include "world/records/IronQuarryTileStruct.h"
#include "world/records/LumberMillTileStruct.h"
#include "world/records/LumberjackTileStruct.h"
#include "world/records/MansionTileStruct.h"
#include "world/records/MarketTileStruct.h"
#include "world/records/OvenTileStruct.h"
#include "world/records/SandMineTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"
#include "world/records/SpiceGathererTileStruct.h"
#include "world/records/StatueTileStruct.h"
#include "world/records/StoneQuarryTileStruct.h"
#include "world/records/TeaGathererTileStruct.h"
#include "world/records/ToolWorkshopTileStruct.h"
#include "world/records/TradeGuildTileStruct.h"
#include "world/records/WaterTowerTileStruct.h"
#include "world/records/WheatFarmTileStruct.h"
#include "world/records/WindmillTileStruct.h"

namespace velmora {
namespace {

using testing::WorldTest;
using Island = IslandMapStruct;
using Keys = std::vector<std::string>;

class RecordsTest : public WorldTest {
protected:
    // The amount of the first storage intake message of the day, -1 when none was sent.
    int32_t ProducedAmount() const {
        // Entries are in the order sent, so the first match is the first good made that day.
        for (const auto& e : bus.entries)
            if (e.key == IslandTileStruct::RESOURCE_PRODUCED_MESSAGE)
                return e.message.Get<int32_t>(IslandTileStruct::RESOURCE_AMOUNT_KEY);
        return -1;
    }
    std::string ProducedGood() const {
        for (const auto& e : bus.entries)
            if (e.key == IslandTileStruct::RESOURCE_PRODUCED_MESSAGE)
                return e.message.Get<std::string>(IslandTileStruct::RESOURCE_NAME_KEY);
        return "";
    }
    WaterTowerTileStruct& AddTower(Island& island, int32_t level, bool functional) {
        auto& tower = AddRecord<WaterTowerTileStruct>(island, IslandTileStruct::WATER_TOWER_IDENTIFICATOR, level);
        // Set directly, so a tower can work, or be idle, without first living through a day with
        // water.
        tower.functional = functional;
        return tower;
    }
};

// One row is one building on an island of its own; the expected amounts already include the effect
// of level and tower.
struct ProducerCase {
    std::string name;
    std::function<std::unique_ptr<ProductionTileStruct>(int32_t island)> make;
    int32_t level;
    int32_t towerLevel;  // -1: no working tower
    int32_t skillId;     // 0: none
    const char* good;
    int32_t plain;       // a day without the skill bonus, and getGoodsProduced
    int32_t withSkill;
};

// Returns a factory instead of a record, because a row is run twice and needs a fresh building
// each time. The lambda keeps just the key pointer, which is fine for the string literals passed
// here.
template <class T>
std::function<std::unique_ptr<ProductionTileStruct>(int32_t)> Maker(const char* key) {
    return [key](int32_t island) { return std::make_unique<T>(key, 0, island); };
}

// The four mine rows gain one unit from the supervisor skill, for example stone 3 to 4. The farmer
// skill doubles apples, 3 to 6 and 4 to 8. Rows with skill 0 expect the same amount in both runs.
std::vector<ProducerCase> ProducerCases() {
    const int32_t mine = GameSkills::MINE_SUPERVISOR_SKILL_ID;
    return {
        {"lumberjack", Maker<LumberjackTileStruct>("velmora_lumberjack"), 2, -1, 0, "res_wood", 3, 3},
        {"stone", Maker<StoneQuarryTileStruct>("velmora_stone_quarry"), 2, -1, mine, "res_stone", 3, 4},
        {"iron", Maker<IronQuarryTileStruct>("velmora_iron_quarry"), 0, -1, mine, "res_iron", 1, 2},
        {"gem", Maker<GemQuarryTileStruct>("velmora_gem_quarry"), 1, -1, mine, "res_gem", 2, 3},
        {"sand", Maker<SandMineTileStruct>("velmora_sand_digging"), 1, -1, mine, "res_sand", 6, 7},
        {"spices_dry", Maker<SpiceGathererTileStruct>("velmora_spice_gatherer"), 1, -1, 0, "res_spices", 4, 4},
        {"spices_tower0", Maker<SpiceGathererTileStruct>("velmora_spice_gatherer"), 0, 0, 0, "res_spices", 3, 3},
        {"tea_tower1", Maker<TeaGathererTileStruct>("velmora_tea_gatherer"), 1, 1, 0, "res_tea", 12, 12},
        // 2.5 x 4 = 10; 1.5 x 4 = 6; wheat level 0 with tower 0: 1.5 x 4 = 6.
        {"wheat_tower2", Maker<WheatFarmTileStruct>("velmora_wheat_farm"), 0, 2, 0, "res_wheat", 10, 10},
        {"wheat_tower0", Maker<WheatFarmTileStruct>("velmora_wheat_farm"), 0, 0, 0, "res_wheat", 6, 6},
        {"apple_tower0", Maker<AppleGathererTileStruct>("velmora_apple_garden"), 0, 0, GameSkills::FARMER_SKILL_ID,
         "res_apple", 3, 6},
        {"apple_dry_l1", Maker<AppleGathererTileStruct>("velmora_apple_garden"), 1, -1, GameSkills::FARMER_SKILL_ID,
         "res_apple", 4, 8},
    };
}

TEST_F(RecordsTest, ProducersMakeTheirDailyAmountWithAndWithoutTheSkill) {
    for (const ProducerCase& c : ProducerCases()) {
        for (const bool skilled : {false, true}) {
            SCOPED_TRACE(c.name + (skilled ? " skilled" : " plain"));
            // A new captain drops the skills set for the previous row.
            session.captain = Captain();
            // At 100 the bonus is certain and at 0 it cannot happen, so no row depends on a random
            // draw.
            if (c.skillId != 0) SetSkill(c.skillId, skilled ? 100 : 0);
            // Starting from no islands keeps the tower of an earlier row from watering this
            // building.
            map->islands.clear();
            Island& island = AddIsland();
            if (c.towerLevel >= 0) AddTower(island, c.towerLevel, true);
            auto owned = c.make(island.islandId);
            // Taken before the pointer is moved into the island. The move hands over ownership
            // without moving the record, so the reference stays valid.
            ProductionTileStruct& producer = *owned;
            producer.buildingLevel = c.level;
            // Exactly the number needed: the check at the end of the loop shows that one less
            // stops the work entirely.
            producer.peopleAssigned = producer.peopleToOperate;
            island.AddTile(std::move(owned));
            bus.Clear();

            producer.NewDay(0);

            EXPECT_EQ(ProducedGood(), c.good);
            EXPECT_EQ(ProducedAmount(), skilled && c.skillId != 0 ? c.withSkill : c.plain);
            const auto lines = producer.getGoodsProduced();
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].id, c.good);
            // The card shows the plain amount even in the skilled run, since the skill bonus is
            // not part of the forecast.
            EXPECT_EQ(lines[0].amount, c.plain);
            EXPECT_EQ(lines[0].rType, ResourceCostHint::ResourceCostRecord::resType::item);

            // One worker short: nothing made, and the card shows 0.
            producer.peopleAssigned -= 1;
            bus.Clear();
            producer.NewDay(0);
            EXPECT_EQ(ProducedAmount(), -1);
            EXPECT_EQ(producer.getGoodsProduced()[0].amount, 0);
        }
    }
}

// The number is set by the constructor of each kind. The records here are temporaries, and only
// the copied number outlives its line.
TEST_F(RecordsTest, WorkersNeededFollowTheBuildingKind) {
    const std::vector<std::pair<int32_t, int32_t>> workers = {
        {LumberjackTileStruct("k", 0, 0).peopleToOperate, 2},   {StoneQuarryTileStruct("k", 0, 0).peopleToOperate, 2},
        {IronQuarryTileStruct("k", 0, 0).peopleToOperate, 3},   {GemQuarryTileStruct("k", 0, 0).peopleToOperate, 4},
        {SandMineTileStruct("k", 0, 0).peopleToOperate, 2},     {AppleGathererTileStruct("k", 0, 0).peopleToOperate, 2},
        {SpiceGathererTileStruct("k", 0, 0).peopleToOperate, 6}, {TeaGathererTileStruct("k", 0, 0).peopleToOperate, 4},
        {WheatFarmTileStruct("k", 0, 0).peopleToOperate, 5},    {AlchemistTileStruct("k", 0, 0).peopleToOperate, 1},
        {ForgeTileStruct("k", 0, 0).peopleToOperate, 2},        {LumberMillTileStruct("k", 0, 0).peopleToOperate, 2},
        {OvenTileStruct("k", 0, 0).peopleToOperate, 2},         {ToolWorkshopTileStruct("k", 0, 0).peopleToOperate, 3},
        {WindmillTileStruct("k", 0, 0).peopleToOperate, 3},     {ShippingOfficeTileStruct("k", 0, 0).peopleToOperate, 25},
        {InnTileStruct("k", 0, 0).peopleToOperate, 0},
    };
    // The index is printed on failure, as the pairs carry no name.
    for (size_t i = 0; i < workers.size(); ++i) EXPECT_EQ(workers[i].first, workers[i].second) << i;
}

// Crafting is limited by both the level and the stock: the level 2 oven could do three crafts of
// each recipe, but the single flour allows one of bread.
TEST_F(RecordsTest, WorkshopCraftsFromStorageAndShowsWhatItMade) {
    Island& island = AddIsland();
    StorageTileStruct& storage = AddStorage(island);
    storage.inventory.Add("res_sand", 12, 20);
    storage.inventory.Add("res_stone", 5, 20);
    storage.inventory.Add("res_flour", 1, 20);
    auto& oven = AddManned<OvenTileStruct>(island, IslandTileStruct::OVEN_IDENTIFICATOR, 2);  // 3 crafts each
    SetSkill(GameSkills::BAKER_SKILL_ID, 100);

    oven.NewDay(0);

    // Bricks: 3 crafts of 2 sand + 1 stone. Bread: one flour for one craft of 4, plus the baker's 2 x 2 + 2.
    EXPECT_EQ(storage.inventory.CountAmount("res_brick"), 3);
    EXPECT_EQ(storage.inventory.CountAmount("res_sand"), 6);
    EXPECT_EQ(storage.inventory.CountAmount("res_bread"), 10);
    // One message per good, bricks before bread; the lookups by index below rely on this order.
    EXPECT_EQ(bus.Keys(), (Keys{"RESOURCE_PRODUCED_DISPLAY", "RESOURCE_PRODUCED_DISPLAY"}));
    EXPECT_EQ(bus.entries[0].message.Get<std::string>(IslandTileStruct::RESOURCE_NAME_KEY), "res_brick");
    EXPECT_EQ(bus.entries[1].message.Get<int32_t>(IslandTileStruct::RESOURCE_AMOUNT_KEY), 10);

    const auto lines = oven.getGoodsProduced();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].id, "res_brick");
    EXPECT_EQ(lines[0].amount, 3);
    EXPECT_EQ(lines[1].id, "res_bread");
    // The card assumes full stock and no skill: 3 crafts x 4 = 12 loaves, though the day made 10.
    EXPECT_EQ(lines[1].amount, 12);
}

TEST_F(RecordsTest, WorkshopSwitchesCapsAndMissingStorageStopIt) {
    Island& island = AddIsland();
    StorageTileStruct& storage = AddStorage(island);
    storage.inventory.Add("res_wood", 10, 20);
    auto& mill = AddManned<LumberMillTileStruct>(island, IslandTileStruct::LUMBERMILL_IDENTIFICATOR, 0);

    // With the recipe switched off, the card shows 0 as well, although wood and workers are there.
    mill.lumberProductionTurnedOn = false;
    mill.NewDay(0);
    EXPECT_EQ(storage.inventory.CountAmount("res_lumber"), 0);
    EXPECT_EQ(mill.getGoodsProduced()[0].amount, 0);

    mill.lumberProductionTurnedOn = true;
    // A limit of 0 stops the recipe although it is switched on, and -1 further down lifts the
    // limit again.
    mill.SetProductionLimit("res_lumber", 0);
    mill.NewDay(0);
    EXPECT_EQ(storage.inventory.CountAmount("res_lumber"), 0);
    // The bus has not been cleared since the start, so this covers both idle days.
    EXPECT_TRUE(bus.entries.empty());

    mill.SetProductionLimit("res_lumber", -1);
    mill.NewDay(0);
    // The wood was left untouched by the idle days, and a level 0 mill now turns part of it into 2
    // lumber.
    EXPECT_EQ(storage.inventory.CountAmount("res_lumber"), 2);

    // No storage on the island: the workshop does nothing.
    Island& bare = AddIsland();
    auto& lonely = AddManned<LumberMillTileStruct>(bare, IslandTileStruct::LUMBERMILL_IDENTIFICATOR, 0);
    // Drops the message of the mill that did work, so that what follows can come only from the one
    // without storage.
    bus.Clear();
    lonely.NewDay(0);
    EXPECT_TRUE(bus.entries.empty());
}

// Random draws come from one shared sequence, so a needless draw would change every later random
// result. Skills of 50 are neither certain nor impossible, which makes a draw necessary if the
// recipe were on.
TEST_F(RecordsTest, SwitchedOffRecipeSpendsNoSkillDraw) {
    Island& island = AddIsland();
    AddStorage(island);
    auto& forge = AddManned<ForgeTileStruct>(island, IslandTileStruct::FORGE_IDENTIFICATOR, 0);
    SetSkill(GameSkills::BLACKSMITHY_SKILL_ID, 50);
    SetSkill(GameSkills::GLASSMAKER_SKILL_ID, 50);
    forge.ingotProductionOn = false;
    forge.glassProductionOn = false;
    engine::Random::Seed(99);
    const float expectedNext = engine::Random::Value();
    // Seeding again rewinds the sequence. If the forge draws nothing, the next value is the same
    // first value as before.
    engine::Random::Seed(99);
    forge.NewDay(0);
    EXPECT_EQ(engine::Random::Value(), expectedNext);
}

TEST_F(RecordsTest, ForgeBlacksmithAddsLevelPlusOneIngots) {
    Island& island = AddIsland();
    StorageTileStruct& storage = AddStorage(island);
    storage.inventory.Add("res_iron", 20, 20);
    auto& forge = AddManned<ForgeTileStruct>(island, IslandTileStruct::FORGE_IDENTIFICATOR, 1);
    // Leaves ingots as the single recipe, so the numbers below belong to it alone.
    forge.glassProductionOn = false;
    SetSkill(GameSkills::BLACKSMITHY_SKILL_ID, 100);
    forge.NewDay(0);
    // Two crafts at level 1 make 2 ingots, and the blacksmith adds level + 1 = 2 more. The extra
    // ingots cost no iron: only the two crafts take 2 each, from 20 down to 16.
    EXPECT_EQ(storage.inventory.CountAmount("res_iron_ingot"), 2 + 2);
    EXPECT_EQ(storage.inventory.CountAmount("res_iron"), 16);
}

// A good that the named recipe does not make, or that no recipe makes, gives 0 instead of an
// error.
TEST_F(RecordsTest, RecipeOutputLookup) {
    EXPECT_EQ(IslandTileStruct::GetRecipeOutput("res_bread", ""), 4);
    EXPECT_EQ(IslandTileStruct::GetRecipeOutput("res_bottle", "res_bottle"), 3);
    EXPECT_EQ(IslandTileStruct::GetRecipeOutput("res_bottle", "res_glass"), 0);
    EXPECT_EQ(IslandTileStruct::GetRecipeOutput("res_nothing", ""), 0);
}

// Stock and trust before the day, the same three after it, and the gold earned.
struct InnDay {
    int32_t bread, juice, trust;
    int32_t breadAfter, juiceAfter, trustAfter;
    int32_t income;  // -1: none
};

// A served day uses up to 2 bread and 1 juice and raises trust by one, up to 4. Income depends on
// the trust after the day: 94, 156, 219 and 281 for 1 to 4. Lacking either good, the inn serves
// nothing, keeps the other good and loses one trust, but not below 0. In the first row a single
// loaf is still enough to open.
TEST_F(RecordsTest, InnServesPaysAndLosesTrustWhenEmpty) {
    const std::vector<InnDay> days = {
        {1, 3, 0, 0, 2, 1, 94},    {20, 20, 1, 18, 19, 2, 156}, {4, 4, 2, 2, 3, 3, 219}, {4, 4, 3, 2, 3, 4, 281},
        {4, 4, 4, 2, 3, 4, 281},   {0, 3, 2, 0, 3, 1, -1},      {5, 0, 0, 5, 0, 0, -1},
    };
    Island& island = AddIsland();
    auto& inn = AddRecord<InnTileStruct>(island, IslandTileStruct::INN_IDENTIFICATOR, 0);
    for (const InnDay& d : days) {
        inn.breadStored = d.bread;
        inn.juiceStored = d.juice;
        inn.trustRating = d.trust;
        bus.Clear();
        // Gold adds up over the rows, so each day is measured against the amount just before it.
        const int32_t gold = session.resources.GetValue(ResourceHolder::GOLD);
        map->NewDay(0);
        EXPECT_EQ(inn.breadStored, d.breadAfter);
        EXPECT_EQ(inn.juiceStored, d.juiceAfter);
        EXPECT_EQ(inn.trustRating, d.trustAfter);
        EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD) - gold, d.income < 0 ? 0 : d.income);
        EXPECT_EQ(bus.Count("MONEY_MADE"), d.income < 0 ? 0 : 1);
    }
}

// The amount taken is the smaller of the free room and what the hold carries, and the same amount
// leaves the hold. The inn with 12 of 20 bread takes 8 of 15 and leaves 7.
TEST_F(RecordsTest, DeliveriesTakeOnlyWhatFits) {
    ResourceContainer hold(4);
    hold.Add("res_bread", 15, 20);
    hold.Add("res_apple_juice", 3, 20);
    hold.Add("res_wheat", 30, 30);
    InnTileStruct inn("velmora_inn", 0, 0);
    inn.breadStored = 12;
    EXPECT_EQ(inn.ProvideBread(hold), 8);
    EXPECT_EQ(inn.breadStored, 20);
    EXPECT_EQ(hold.CountAmount("res_bread"), 7);
    EXPECT_EQ(inn.ProvideBread(hold), 0);  // full
    EXPECT_EQ(inn.ProvideJuice(hold), 3);
    EXPECT_EQ(inn.ProvideJuice(hold), 0);  // hold empty of juice
    EXPECT_EQ(inn.juiceStored, 3);
    ShipWreckChickenTileStruct coop("velmora_shipwreck", 0, 0);
    // The coop has room for 15 wheat, so half of the 30 stays in the hold.
    EXPECT_EQ(coop.ProvideWheat(hold), 15);
    EXPECT_EQ(hold.CountAmount("res_wheat"), 15);
    // A store above its cap (an odd save) takes nothing and gives nothing back.
    coop.wheatStored = 17;
    EXPECT_EQ(coop.ProvideWheat(hold), 0);
    EXPECT_EQ(hold.CountAmount("res_wheat"), 15);
}

// The argument of NewDay is the weekday from 0 to 4. The weekly rate is spread over these five
// days, and a fifth of its gain is added daily.
TEST_F(RecordsTest, BankInterestInSinglePrecisionClampAndWeeklyRate) {
    BankTileStruct bank("velmora_bank", 0, 0);
    EXPECT_GE(bank.interestRate, 1.01f);
    EXPECT_LE(bank.interestRate, 1.05f);
    bank.investment = 1000.0;
    bank.interestRate = 1.05f;
    bank.NewDay(1);
    // Repeats the calculation in float and widens it only for the multiplication, because the
    // comparison below is exact. The float result lies just under 1.01, so 1000 grows to slightly
    // less than 1010.
    const float factor = 1.f + (1.05f - 1.f) / 5.f;
    EXPECT_EQ(bank.investment, 1000.0 * static_cast<double>(factor));
    EXPECT_LT(bank.investment, 1010.0);
    EXPECT_EQ(bank.interestRate, 1.05f);  // only the first weekday draws

    // A negative balance earns and costs no interest.
    bank.investment = -500.0;
    bank.NewDay(2);
    EXPECT_EQ(bank.investment, -500.0);
    // The balance is held between -2e9 and 2e9. The lower bound takes effect even without
    // interest; the upper one catches 1.999999999e9 after its 1% gain.
    bank.investment = -3e9;
    bank.NewDay(3);
    EXPECT_EQ(bank.investment, -2e9);
    bank.investment = 1.999999999e9;
    bank.NewDay(3);
    EXPECT_EQ(bank.investment, 2e9);

    // Weekday 0 draws a new rate, so fifty such days sample the range.
    for (int i = 0; i < 50; ++i) {
        bank.NewDay(0);
        EXPECT_GE(bank.interestRate, 1.01f);
        EXPECT_LE(bank.interestRate, 1.05f);
    }
}

// People arrive only on the house's own weekday, here 3, by one or two at a time.
TEST_F(RecordsTest, HouseGrowsOnItsWeekdayUpToTen) {
    HouseTileStruct house("velmora_house", 0, 0, uint8_t{8}, 3, false);
    house.NewDay(2);
    EXPECT_EQ(house.peoplePresent, 0);
    house.NewDay(3);
    EXPECT_GE(house.peoplePresent, 1);
    EXPECT_LE(house.peoplePresent, 2);
    // At least one person comes each week, so twenty more weeks would pass ten without the cap.
    for (int week = 0; week < 20; ++week) house.NewDay(3);
    EXPECT_EQ(house.peoplePresent, 10);
}

// The coop's fields before the day, the same fields after it, and the key of the message expected.
// The stage has no value after the day, as it is not checked.
struct ChickenDay {
    int16_t status, stage;
    int32_t growth, wheat, eggs, completion;
    int16_t statusAfter;
    int32_t growthAfter, wheatAfter, eggsAfter, completionAfter;
    const char* message;  // nullptr: none
};

// A waiting chick in the growing stage gains one growth a day and becomes a chicken at 15. A
// chicken adds 3 to the egg's completion, or 6 when it eats one wheat: 10 + 6 = 16. At 30 or more
// an egg is laid and completion restarts at 0 without carrying the rest over, so 27 + 6 = 33 also
// gives 0. With five eggs in store neither wheat nor completion changes.
TEST_F(RecordsTest, ChickenGrowsUpAndLaysEggs) {
    using C = ShipWreckChickenTileStruct;
    const std::vector<ChickenDay> days = {
        {C::WAITING_FOR_CHICKEN, C::GROWING, 3, 0, 0, 0, C::WAITING_FOR_CHICKEN, 4, 0, 0, 0, nullptr},
        {C::WAITING_FOR_CHICKEN, C::GROWING, 14, 0, 0, 0, C::CHICKEN, 15, 0, 0, 0, "chicken_grew_up"},
        {C::WAITING_FOR_CHICKEN, C::NEEDS_EGG, 14, 0, 0, 0, C::WAITING_FOR_CHICKEN, 14, 0, 0, 0, nullptr},
        {C::CHICKEN, C::GROWING, 15, 1, 0, 27, C::CHICKEN, 15, 0, 1, 0, "new_egg_laid"},
        {C::CHICKEN, C::GROWING, 15, 0, 0, 27, C::CHICKEN, 15, 0, 1, 0, "new_egg_laid"},  // 27 + 3 = 30
        {C::CHICKEN, C::GROWING, 15, 0, 0, 20, C::CHICKEN, 15, 0, 0, 23, nullptr},
        {C::CHICKEN, C::GROWING, 15, 2, 0, 10, C::CHICKEN, 15, 1, 0, 16, nullptr},
        {C::CHICKEN, C::GROWING, 15, 0, 2, 31, C::CHICKEN, 15, 0, 3, 0, "new_egg_laid"},  // already full
        {C::CHICKEN, C::GROWING, 15, 3, 5, 27, C::CHICKEN, 15, 3, 5, 27, nullptr},       // five eggs: nothing
        {C::NORMAL, C::NEEDS_WHEAT, 0, 3, 0, 0, C::NORMAL, 0, 3, 0, 0, nullptr},
        {C::SHIPWRECKED, C::GROWING, 0, 3, 0, 0, C::SHIPWRECKED, 0, 3, 0, 0, nullptr},
    };
    Island& island = AddIsland();
    auto& coop = AddRecord<C>(island, IslandTileStruct::SHIPWRECK_IDENTIFICATOR, 0);
    for (size_t i = 0; i < days.size(); ++i) {
        const ChickenDay& d = days[i];
        SCOPED_TRACE(i);
        // The table overwrites the fields it checks, so one coop can serve all rows without
        // passing results on.
        coop.status = d.status;
        coop.chickenStage = d.stage;
        coop.chickenGrowth = d.growth;
        coop.wheatStored = d.wheat;
        coop.eggsStored = d.eggs;
        coop.eggCompletion = d.completion;
        bus.Clear();
        coop.NewDay(0);
        EXPECT_EQ(coop.status, d.statusAfter);
        EXPECT_EQ(coop.chickenGrowth, d.growthAfter);
        EXPECT_EQ(coop.wheatStored, d.wheatAfter);
        EXPECT_EQ(coop.eggsStored, d.eggsAfter);
        EXPECT_EQ(coop.eggCompletion, d.completionAfter);
        if (d.message) {
            ASSERT_EQ(bus.Keys(), Keys{"MAP_ISLAND_MESSAGE"});
            // The expected text goes through the same translation, so the test does not depend on
            // the wording of a language.
            EXPECT_EQ(bus.entries[0].message.Get<std::string>(IslandTileStruct::MESSAGE_STRING_KEY),
                      TranslationHandler::Translate(d.message));
        } else {
            EXPECT_TRUE(bus.entries.empty());
        }
    }
}

// The bonus is 1 until the tower has worked with water in it, and 2 at this level from then on.
// Water is spent only when there is a garden on the island.
TEST_F(RecordsTest, WaterTowerBecomesFunctionalAndWatersOnlyGardens) {
    Island& island = AddIsland();
    auto& tower = AddTower(island, 1, false);
    EXPECT_EQ(tower.getMaxWater(), 240);
    EXPECT_EQ(tower.getWaterPerDay(), 4);
    EXPECT_FLOAT_EQ(tower.getBonus(), 1.f);

    tower.NewDay(0);  // dry and never filled: nothing
    EXPECT_FALSE(tower.functional);

    tower.waterLeft = 10;
    tower.NewDay(0);  // no garden to water: the water stays
    EXPECT_TRUE(tower.functional);
    EXPECT_EQ(tower.waterLeft, 10);
    EXPECT_FLOAT_EQ(tower.getBonus(), 2.f);

    AddRecord<TeaGathererTileStruct>(island, IslandTileStruct::TEA_GATHERER_IDENTIFICATOR, 0);
    tower.NewDay(0);
    tower.NewDay(0);
    // Two days at 4 each take the 10 units down to 2.
    EXPECT_EQ(tower.waterLeft, 2);
    tower.NewDay(0);
    // Only 2 units were left of the 4 a day needs; the level stops at 0 instead of going negative.
    EXPECT_EQ(tower.waterLeft, 0);
    tower.NewDay(0);
    EXPECT_TRUE(tower.functional);  // run dry, still watering
    EXPECT_FLOAT_EQ(tower.getWaterBonus(), 2.f);
}

// Five days run past the carrot's three and the single day of the hands, so this also shows that
// the counters stop at 0.
TEST_F(RecordsTest, CountdownsRunDownToZero) {
    CarrotTileStruct carrot("velmora_carrot", 0, 0);
    GiantHandsTileStruct hands("velmora_hands", 0, 0);
    StatueTileStruct statue("velmora_hub_statue", 0, 0);
    EXPECT_EQ(CarrotTileStruct::RELOAD_TIME, 3);
    EXPECT_EQ(GiantHandsTileStruct::RELOAD_TIME, 5);
    EXPECT_EQ(StatueTileStruct::RELOAD_TIME, 14);
    carrot.daysLeft = CarrotTileStruct::RELOAD_TIME;
    hands.daysLeft = 1;
    for (int i = 0; i < 5; ++i) {
        carrot.NewDay(i);
        hands.NewDay(i);
        statue.NewDay(i);
    }
    EXPECT_EQ(carrot.daysLeft, 0);
    EXPECT_EQ(hands.daysLeft, 0);
    EXPECT_EQ(statue.daysLeft, 0);
    // The loop cannot show the size of a step, so a single day checks that it is exactly one.
    carrot.daysLeft = 3;
    carrot.NewDay(0);
    EXPECT_EQ(carrot.daysLeft, 2);
}

// The five weekdays share the levels 1 to 5, one each, in an order that may differ between
// markets; hence the repeated trials.
TEST_F(RecordsTest, MarketCrowdsAreOneToFivePerWeekday) {
    for (int trial = 0; trial < 10; ++trial) {
        MarketTileStruct market("velmora_market", 0, 0);
        // Sorts a copy, because the market's own order is needed for the weekdays below.
        std::vector<int32_t> levels(market.peopleIndicator.begin(), market.peopleIndicator.end());
        std::sort(levels.begin(), levels.end());
        EXPECT_EQ(levels, (std::vector<int32_t>{1, 2, 3, 4, 5}));
        for (int32_t day = 0; day < 5; ++day) {
            const int32_t people = market.GetPeopleAmountAt(day);
            // The crowd is ten times the level less 3 to 5, so level 3 means 25 to 27 people.
            EXPECT_LE(people, market.peopleIndicator[static_cast<size_t>(day)] * 10 - 3);
            EXPECT_GE(people, market.peopleIndicator[static_cast<size_t>(day)] * 10 - 5);
        }
        // Days outside 0 to 4 count as empty instead of reading past the array.
        EXPECT_EQ(market.GetPeopleAmountAt(5), 0);
        EXPECT_EQ(market.GetPeopleAmountAt(-1), 0);
    }
}

// Storage gains 2 slots per upgrade: 4 + 3 x 2 = 10. The mansion gains 4 per level, 16 + 6 x 4 =
// 40, and stops there.
TEST_F(RecordsTest, StorageAndMansionGrow) {
    StorageTileStruct storage("velmora_storage", 0, 0);
    EXPECT_EQ(storage.inventory.storageCapacity, 4);
    for (int i = 0; i < 3; ++i) storage.Upgrade();
    EXPECT_EQ(storage.buildingLevel, 3);
    EXPECT_EQ(storage.inventory.storageCapacity, 10);

    MansionTileStruct mansion("velmora_mansion", 0, 0);
    EXPECT_EQ(mansion.inventory.storageCapacity, 16);
    EXPECT_EQ(mansion.partsBought, 3);
    mansion.LevelUp();
    EXPECT_EQ(mansion.inventory.storageCapacity, 20);
    for (int i = 0; i < 5; ++i) mansion.LevelUp();
    EXPECT_EQ(mansion.partsBought, 9);
    EXPECT_EQ(mansion.inventory.storageCapacity, 40);
    // Beyond 40 slots the two counts part: the part is still counted, but the capacity no longer
    // grows.
    mansion.LevelUp();
    EXPECT_EQ(mansion.partsBought, 10);
    EXPECT_EQ(mansion.inventory.storageCapacity, 40);
}

TEST_F(RecordsTest, CaravanOfficeBerths) {
    ShippingOfficeTileStruct office("velmora_caravan_office", 1, 0);
    EXPECT_EQ(office.GetMaxShips(), 4);
    ShipData ship(ShipData::SHIP_TYPE::STARTER, 4, 1, 3, 5, 10, 20.f, 20.f, 0.5f, 2, 300, 1.f);
    office.AddShip(ship);
    office.AddShip(ship);
    auto route = std::make_unique<ShipRoute>();
    // One waiting point is enough, since a ship counts as used once it has a route.
    route->routePoints.push_back(std::make_unique<ShipRoute::RoutePoint>(0, ShipRoute::PointType::WAIT));
    office.availableShipList[1].activeCaravanRoute = std::move(route);
    // Berths are taken by ships with or without a route, 4 - 2 = 2, while the unused count covers
    // only those without one.
    EXPECT_EQ(office.GetFreeShipSlots(), 2);
    EXPECT_EQ(office.GetUnusedShips(), 1);
    // An index outside the list is ignored, and both ships remain.
    office.RemoveShip(7);
    EXPECT_EQ(office.availableShipList.size(), 2u);
    // Removes the idle ship, so the one left is on its route and none is unused.
    office.RemoveShip(0);
    EXPECT_EQ(office.GetUnusedShips(), 0);
}

// The last constructor argument is the biome. Biome 0 has its mailbox from the start, while
// another biome gets one through InstallMailbox.
TEST_F(RecordsTest, FactionKeysAndMailboxes) {
    TradeGuildTileStruct central("velmora_tradeguild", 0, 0, 0);
    TradeGuildTileStruct yellow("velmora_tradeguild", 0, 0, 2);
    EXPECT_TRUE(central.hasMailbox);
    EXPECT_FALSE(yellow.hasMailbox);
    EXPECT_EQ(yellow.biome, 2);
    // Outside biome 0 the number is added to the key, which keeps the guilds of different biomes
    // apart; the shop of biome 0 below keeps its plain name.
    EXPECT_EQ(yellow.getFactionKey(), "velmora_tradeguild_2");
    yellow.InstallMailbox();
    EXPECT_TRUE(yellow.hasMailbox);
    EXPECT_EQ(IslandTileStruct("velmora_shipshop", 0, 0, 0).getFactionKey(), "velmora_shipshop");
    EXPECT_EQ(IslandTileStruct("velmora_market", 0, 0, 0).getFactionKey(), "");
}

}  // namespace
}  // namespace velmora
