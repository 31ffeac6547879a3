// The build table, its check and upgrade prices, the processor factory and new records, and the
// row tests processors share.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <typeindex>
#include <typeinfo>

#include "buildings/BuildingProcessor.h"
#include "buildings/BuildingProcessorFactory.h"
#include "buildings/BuildingRequirements.h"
#include "engine/platform/LogCapture.h"
#include "tests/buildings/BuildingsFixture.h"
#include "world/records/AlchemistTileStruct.h"
#include "world/records/AppleGathererTileStruct.h"
#include "world/records/BankTileStruct.h"
#include "world/records/CarrotTileStruct.h"
#include "world/records/ForgeTileStruct.h"
#include "world/records/FuelDepotTileStruct.h"
#include "world/records/GemQuarryTileStruct.h"
#include "world/records/InnTileStruct.h"
#include "world/records/IronQuarryTileStruct.h"
#include "world/records/LumberMillTileStruct.h"
#include "world/records/LumberjackTileStruct.h"
#include "world/records/OrasWorkshopTileStruct.h"
#include "world/records/OvenTileStruct.h"
#include "world/records/SandMineTileStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"
#include "world/records/SpiceGathererTileStruct.h"
#include "world/records/StoneQuarryTileStruct.h"
#include "world/records/StorageTileStruct.h"
#include "world/records/TeaGathererTileStruct.h"
#include "world/records/ToolWorkshopTileStruct.h"
#include "world/records/WaterTowerTileStruct.h"
#include "world/records/WheatFarmTileStruct.h"
#include "world/records/WindmillTileStruct.h"

namespace velmora::testing {
namespace {

using Type = IslandMapStruct::IslandType;
using Reason = BuildingRequirements::CheckResult::reasonType;
using Cost = ResourceCostHint::ResourceCostRecord;
using Option = BuildingProcessor::BuildingOption;
using Addon = ShipData::SHIP_ADDON;

// Checks the rules that decide which building may stand where, what it and its upgrades cost,
// which record and processor class a key gets, and how shared row tests explain a refusal. Each
// test puts islands and records into the session inherited from the quest fixture and makes one
// island current through session.islandId, which the checks read. Expected captions come from a
// small text file loaded before each test body. The row tests at the end add a forest record and
// drive the shared tests through a minimal processor, with a fake panel and scene standing in
// where closing or sweeping matters.
class BuildingRulesTest : public QuestTest {
protected:
    // Runs before each test. VELMORA_DATA_DIR must be set, because getenv gives null otherwise and
    // a path cannot be made from null. Keys left out of the text file are shown as the key itself,
    // which the trade post's title relies on.
    BuildingRulesTest() {
        const auto file = std::filesystem::path(std::getenv("VELMORA_DATA_DIR")) / "building-texts.xml";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before SetLanguage reads the file.
        std::ofstream(file) << "<lang>"
                               "<line key=\"module_missing\">Needs {0}</line>"
                               "<line key=\"addon_axes\">Axes</line>"
                               "<line key=\"addon_baskets\">Baskets</line>"
                               "<line key=\"storage_full\">Hold full</line>"
                               "<line key=\"come_back_tomorrow\">Tomorrow</line>"
                               "<line key=\"velmora_storage\">Storage</line>"
                               "<line key=\"velmora_caravan_office\">Caravan office</line>"
                               "<line key=\"velmora_fueldepot\">Fuel depot</line>"
                               "<line key=\"velmora_watertower\">Water tower</line>"
                               "</lang>";
        TranslationHandler::getInstance().SetLanguage("en", file);
    }

    // The island the player is at.
    IslandMapStruct& Here(Type type, IslandMapStruct::Ownership owner = IslandMapStruct::Ownership::ByPlayer) {
        // Islands pile up in the session when a test calls this in a loop. Only session.islandId
        // moves, so a check sees the newest island and not the buildings left on earlier ones.
        IslandMapStruct& island = AddIsland(owner, type);
        session.islandId = island.islandId;
        return island;
    }
    void Put(IslandMapStruct& island, const char* key) { Building(island, key); }

    // An unknown key fails the test but returns a default result instead of dereferencing null, so
    // the remaining cases of a table still run.
    static BuildingRequirements::CheckResult CheckRow(const std::string& key, const GameSession& s) {
        const BuildingRequirements* row = BuildingRequirements::Find(key);
        EXPECT_NE(row, nullptr) << key;
        return row ? row->Check(s) : BuildingRequirements::CheckResult{};
    }
};

// ---- build table ----

TEST_F(BuildingRulesTest, TableListsTheBuildingsInMenuOrderWithTheirRules) {
    // Keys are gathered in iteration order and compared as a vector, so moving a building in the
    // table fails here even when no rule changed.
    std::vector<std::string> keys;
    for (const auto& [key, row] : BuildingRequirements::POSSIBLE_BUILDINGS()) {
        EXPECT_EQ(key, row.building_key);
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "velmora_storage", "velmora_lumberjack", "velmora_sand_digging", "velmora_stone_quarry",
                        "velmora_apple_garden", "velmora_gem_quarry", "velmora_iron_quarry", "velmora_lumbermill",
                        "velmora_oven", "velmora_forge", "velmora_fueldepot", "velmora_tool_workshop",
                        "velmora_alchemist", "velmora_caravan_office", "velmora_wheat_farm", "velmora_windmill",
                        "velmora_tea_gatherer", "velmora_spice_gatherer", "velmora_watertower"}));

    // The office carries a value in nearly every rule: a required building, a flag, uniqueness, an
    // upgrade limit and mixed costs. Type::None as its required type means that no particular
    // island type is asked for, as the check on a city further down shows.
    const auto& caravan = *BuildingRequirements::Find("velmora_caravan_office");
    EXPECT_EQ(caravan.requiredIslandTypes, std::vector<Type>{Type::None});
    EXPECT_EQ(caravan.requiredBuildings, std::vector<std::string>{"velmora_fueldepot"});
    EXPECT_EQ(caravan.required_flag, "LR");
    EXPECT_TRUE(caravan.unique);
    EXPECT_EQ(caravan.maxLevel, 2);
    EXPECT_EQ(caravan.costs, (std::vector<Cost>{{2000, Cost::resType::resource, "gold"},
                                                {20, Cost::resType::item, "res_brick"},
                                                {20, Cost::resType::item, "res_lumber"}}));

    // The four required buildings are alternatives, not a set to complete: one of them is enough
    // in the check cases below.
    const auto& tower = *BuildingRequirements::Find("velmora_watertower");
    EXPECT_EQ(tower.requiredIslandTypes, (std::vector<Type>{Type::Wheat, Type::Tea, Type::Spices, Type::Apples}));
    EXPECT_EQ(tower.requiredBuildings.size(), 4u);
    EXPECT_EQ(tower.maxLevel, 1);

    // A building without a prerequisite holds one empty string rather than an empty list, so code
    // that walks requiredBuildings must expect "" as an entry.
    const auto& depot = *BuildingRequirements::Find("velmora_fueldepot");
    EXPECT_EQ(depot.requiredBuildings, std::vector<std::string>{""});
    EXPECT_EQ(depot.maxLevel, 0);
    EXPECT_FALSE(BuildingRequirements::Find("velmora_oven")->unique);
    // A key outside the table gives null, so callers have to test the result before using it.
    // Trade post records exist all the same; they just have no build rule or price.
    EXPECT_EQ(BuildingRequirements::Find("velmora_tradepost"), nullptr);
}

// One island set up from nothing and the verdict expected for it. The message is the key of the
// missing building for REQUIRED_BUILDING_MISSING and empty for the other reasons used here.
struct CheckCase {
    const char* name;
    const char* key;
    Type islandType;
    std::vector<const char*> standing;  // records already on the island
    std::vector<const char*> flags;
    Reason reason;
    const char* message;
};

// The cases pin the order of the rules as well as their outcome. A depot on an island that already
// has one, without its flag, must report QUEST_FLAG_MISSING; once HR is set, the same setup
// reports ALREADY_PRESENT.
TEST_F(BuildingRulesTest, CheckTellsTheFirstRuleThatFails) {
    const std::vector<CheckCase> cases = {
        {"mill with lumberjack", "velmora_lumbermill", Type::Forest, {"velmora_lumberjack"}, {}, Reason::OK, ""},
        {"mill without lumberjack", "velmora_lumbermill", Type::Forest, {"velmora_storage"}, {},
         Reason::REQUIRED_BUILDING_MISSING, "velmora_lumberjack"},
        {"mill off a forest", "velmora_lumbermill", Type::StoneMine, {"velmora_lumberjack"}, {},
         Reason::WRONG_ISLAND_TYPE, ""},
        // The flag is tested before uniqueness.
        {"depot without flag", "velmora_fueldepot", Type::None, {"velmora_fueldepot"}, {},
         Reason::QUEST_FLAG_MISSING, ""},
        {"second depot", "velmora_fueldepot", Type::City, {"velmora_fueldepot"}, {"HR"}, Reason::ALREADY_PRESENT, ""},
        {"first depot", "velmora_fueldepot", Type::City, {}, {"HR"}, Reason::OK, ""},
        {"second oven", "velmora_oven", Type::City, {"velmora_storage", "velmora_oven"}, {}, Reason::OK, ""},
        {"second forge", "velmora_forge", Type::Sand, {"velmora_storage", "velmora_forge"}, {}, Reason::OK, ""},
        {"second storage", "velmora_storage", Type::City, {"velmora_storage"}, {}, Reason::ALREADY_PRESENT, ""},
        {"oven without storage", "velmora_oven", Type::City, {}, {}, Reason::REQUIRED_BUILDING_MISSING,
         "velmora_storage"},
        {"tower on tea island", "velmora_watertower", Type::Tea, {"velmora_storage"}, {},
         Reason::REQUIRED_BUILDING_MISSING, "velmora_tea_gatherer"},
        {"tower on apple island", "velmora_watertower", Type::Apples, {}, {}, Reason::REQUIRED_BUILDING_MISSING,
         "velmora_apple_garden"},
        // Any of the listed buildings will do, not only the island's own.
        {"tower beside another gatherer", "velmora_watertower", Type::Spices, {"velmora_tea_gatherer"}, {},
         Reason::OK, ""},
        {"tower on a city", "velmora_watertower", Type::City, {"velmora_wheat_farm"}, {}, Reason::WRONG_ISLAND_TYPE,
         ""},
        {"office without depot", "velmora_caravan_office", Type::City, {}, {"LR"}, Reason::REQUIRED_BUILDING_MISSING,
         "velmora_fueldepot"},
    };
    for (const auto& c : cases) {
        // A fresh island for each case keeps the buildings of the case before out of the check.
        IslandMapStruct& island = Here(c.islandType);
        for (const char* key : c.standing) Put(island, key);
        // Flags belong to the session, not the island, so they would carry over: HR from a depot
        // case would otherwise still be set in the cases after it.
        session.flagList.clear();
        for (const char* flag : c.flags) session.AddFlag(flag);
        const auto result = CheckRow(c.key, session);
        EXPECT_EQ(static_cast<int>(result.reason), static_cast<int>(c.reason)) << c.name;
        EXPECT_EQ(result.message, c.message) << c.name;
    }
}

// No island was added under id 99, so there is no type to match. The storage row must then answer
// WRONG_ISLAND_TYPE instead of passing or reading a missing island.
TEST_F(BuildingRulesTest, CheckWithoutAnIslandNeverPasses) {
    session.islandId = 99;
    EXPECT_EQ(CheckRow("velmora_storage", session).reason, Reason::WRONG_ISLAND_TYPE);
}

// ---- upgrade prices ----

struct UpgradeCase {
    const char* key;
    // The level stored in the record, counted from 0; the loop passes this plus one to
    // getUpgradeCost.
    int32_t recordLevel;
    // The share taken off the price: 0.1 is ten percent, and 1 makes the upgrade free.
    float discount;
    // One expected amount for each cost line of the row, in the row's own order.
    std::vector<int32_t> amounts;
};

// The amount is the base price times (record level + 2) times (1 - discount), cut down to a whole
// number. The caravan office at level 1 with 0.25 off gives 2000 * 3 * 0.75 = 4500 gold and 20 * 3
// * 0.75 = 45 of each good. Switching the sum to double or rounding it changes the results below.
TEST_F(BuildingRulesTest, UpgradeCostIsLevelPlusTwoTimesThePriceLessTheSkillTruncatedInSinglePrecision) {
    const std::vector<UpgradeCase> cases = {
        {"velmora_storage", 0, 0.f, {100, 4}},
        {"velmora_storage", 0, 0.1f, {90, 3}},  // 3.6 wood truncated; 89.99... gold in double would give 89
        {"velmora_storage", 5, 0.f, {350, 14}},
        {"velmora_lumberjack", 1, 0.1f, {13, 5}},
        {"velmora_caravan_office", 1, 0.25f, {4500, 45, 45}},
        {"velmora_gem_quarry", 3, 0.1f, {4500, 22, 22}},
        {"velmora_oven", 2, 1.f, {0, 0}},
    };
    for (const auto& c : cases) {
        const BuildingRequirements& row = *BuildingRequirements::Find(c.key);
        const auto costs = row.getUpgradeCost(c.recordLevel + 1, c.discount);
        // Stops before the indexed loop, since a shorter list would be read past its end.
        ASSERT_EQ(costs.size(), row.costs.size()) << c.key;
        for (size_t i = 0; i < costs.size(); ++i) {
            EXPECT_EQ(costs[i].amount, c.amounts[i]) << c.key << " line " << i;
            EXPECT_EQ(costs[i].id, row.costs[i].id);
            EXPECT_EQ(costs[i].rType, row.costs[i].rType);
        }
    }
    // A row without costs must give an empty list, whatever the level and discount.
    const BuildingRequirements empty("velmora_test", Type::None, "", "", false, {}, 3);
    EXPECT_TRUE(empty.getUpgradeCost(4, 0.5f).empty());
}

// Skill level 10 has to act as a discount of 0.1. A storage at level 0 therefore costs 90 gold and
// 3 wood, the same figures as the second case of the price table above.
TEST_F(BuildingRulesTest, NextUpgradeCostReadsTheCaptainsUpgradeSkill) {
    IslandMapStruct& island = Here(Type::City);
    auto& storage = AddRecord<StorageTileStruct>(island, "velmora_storage", 0);
    SetSkill(GameSkills::UPGRADE_EFFICIENCY_SKILL_ID, 10);
    EXPECT_EQ(BuildingRequirements::NextUpgradeCost(storage, session),
              (std::vector<Cost>{{90, Cost::resType::resource, "gold"}, {3, Cost::resType::item, "res_wood"}}));
    // The trade post has no row in the build table, so its upgrade price is an empty list and not
    // an error.
    IslandTileStruct& post = Building(island, "velmora_tradepost");
    EXPECT_TRUE(BuildingRequirements::NextUpgradeCost(post, session).empty());
}

// ---- headers ----

TEST_F(BuildingRulesTest, TitleShowsTheLevelOnlyForBuildingsWithMoreThanTwoLevels) {
    IslandMapStruct& island = Here(Type::City);
    struct TitleCase {
        const char* key;
        int32_t level;
        const char* title;
    };
    for (const TitleCase& c : std::vector<TitleCase>{{"velmora_storage", 2, "Storage (3/7)"},
                                                     {"velmora_caravan_office", 0, "Caravan office (1/3)"},
                                                     {"velmora_fueldepot", 0, "Fuel depot"},
                                                     {"velmora_watertower", 1, "Water tower"},
                                                     {"velmora_tradepost", 3, "velmora_tradepost"}}) {
        IslandTileStruct& record = Building(island, c.key);
        record.buildingLevel = c.level;
        EXPECT_EQ(BuildingProcessor::FormatTitle(record), c.title) << c.key;
    }
}

// ---- factory ----

TEST_F(BuildingRulesTest, NewRecordsGetTheirKindsClassAtLevelZero) {
    // Pairs each key with the exact class its record must have. A key that loses its class would
    // silently fall back to the plain record, losing the fields of its kind, so a new record class
    // needs a line here.
    const std::vector<std::pair<const char*, std::type_index>> table = {
        {"velmora_alchemist", typeid(AlchemistTileStruct)},
        {"velmora_apple_garden", typeid(AppleGathererTileStruct)},
        {"velmora_bank", typeid(BankTileStruct)},
        {"velmora_caravan_office", typeid(ShippingOfficeTileStruct)},
        {"velmora_carrot", typeid(CarrotTileStruct)},
        {"velmora_forge", typeid(ForgeTileStruct)},
        {"velmora_fueldepot", typeid(FuelDepotTileStruct)},
        {"velmora_gem_quarry", typeid(GemQuarryTileStruct)},
        {"velmora_inn", typeid(InnTileStruct)},
        {"velmora_iron_quarry", typeid(IronQuarryTileStruct)},
        {"velmora_lumberjack", typeid(LumberjackTileStruct)},
        {"velmora_lumbermill", typeid(LumberMillTileStruct)},
        {"velmora_ora_workshop", typeid(OrasWorkshopTileStruct)},
        {"velmora_oven", typeid(OvenTileStruct)},
        {"velmora_sand_digging", typeid(SandMineTileStruct)},
        {"velmora_spice_gatherer", typeid(SpiceGathererTileStruct)},
        {"velmora_stone_quarry", typeid(StoneQuarryTileStruct)},
        {"velmora_storage", typeid(StorageTileStruct)},
        {"velmora_tea_gatherer", typeid(TeaGathererTileStruct)},
        {"velmora_tool_workshop", typeid(ToolWorkshopTileStruct)},
        {"velmora_watertower", typeid(WaterTowerTileStruct)},
        {"velmora_wheat_farm", typeid(WheatFarmTileStruct)},
        {"velmora_windmill", typeid(WindmillTileStruct)},
        // Kinds without a class of their own get the plain record.
        {"velmora_tradepost", typeid(IslandTileStruct)},
        {"velmora_house", typeid(IslandTileStruct)},
        {"velmora_nothing", typeid(IslandTileStruct)},
    };
    for (const auto& [key, type] : table) {
        // The last argument is the id of the island the record will belong to, checked below. The
        // level is not passed in and has to start at 0.
        auto record = BuildingProcessorFactory::CreateTileStruct(key, 7, 3);
        ASSERT_NE(record, nullptr) << key;
        // typeid of the dereferenced pointer gives the class of the object itself. The pointer's
        // declared type would be the same for every key and prove nothing.
        EXPECT_EQ(std::type_index(typeid(*record)), type) << key;
        EXPECT_EQ(record->buildingType, key);
        EXPECT_EQ(record->buildingLevel, 0) << key;
        EXPECT_EQ(record->islandId, 3) << key;
    }
    auto depot = BuildingProcessorFactory::CreateTileStruct("velmora_fueldepot", 0, 1);
    // The cast is unchecked and relies on the class the table above expects for this key. A new
    // depot must start with a fuel price of 1.
    EXPECT_EQ(static_cast<FuelDepotTileStruct&>(*depot).costPerFuel, 1);
    EXPECT_EQ(BuildingProcessorFactory::CreateTileStruct("velmora_nothing", 0, 1)->peopleToOperate, 0);
    // A forge needs the same workers as one read from a save.
    EXPECT_EQ(BuildingProcessorFactory::CreateTileStruct("velmora_forge", 0, 1)->peopleToOperate,
              ForgeTileStruct::WORKERS);
}

// The smallest processor that can be registered. Its option list carries the record it was built
// for, so a test can tell which record the factory passed on, and it gives the row tests below an
// object to call the shared checks on.
class EchoProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit EchoProcessor(IslandTileStruct* record) : BuildingProcessor(record) {}
    BuildingOptionList getBuildingOptions() override { return {FormatTitle(*tile), tile}; }
    engine::GameObject* getDescriptor() override { return nullptr; }
};

// Lookup goes by the record's buildingType. One registration may serve several keys, and a key
// without a processor gives null and one warning instead of failing.
TEST_F(BuildingRulesTest, FactoryBuildsRegisteredProcessorsAndWarnsForKeysWithoutOne) {
    IslandMapStruct& island = Here(Type::City);
    // Keys of our own: the game's keys have their real processors, which later tests rely on.
    IslandTileStruct& storage = Building(island, "test_echo_storage");
    IslandTileStruct& statue = Building(island, "test_echo_statue");
    {
        // Registers both keys with the same maker, which builds an EchoProcessor for whichever
        // record is asked about.
        const BuildingProcessorFactory::Registration reg{{"test_echo_storage", "test_echo_statue"},
                                                         BuildingProcessorFactory::Make<EchoProcessor>};
        for (IslandTileStruct* record : {&storage, &statue}) {
            auto processor = BuildingProcessorFactory::GetTileProcessor(record);
            ASSERT_NE(processor, nullptr) << record->buildingType;
            EXPECT_EQ(processor->getBuildingOptions().tile, record);
        }
    }
    // Taken out by hand, so the lookup below finds nothing and the test keys do not reach later
    // tests.
    BuildingProcessorFactory::Unregister("test_echo_storage");
    BuildingProcessorFactory::Unregister("test_echo_statue");

    engine::LogCapture log;
    EXPECT_EQ(BuildingProcessorFactory::GetTileProcessor(&storage), nullptr);
    // Counted before the null lookup, so the single warning belongs to the storage record.
    EXPECT_EQ(log.Count("BuildingProcessorFactory.GetTileProcessor - No processor for test_echo_storage"), 1);
    EXPECT_EQ(BuildingProcessorFactory::GetTileProcessor(nullptr), nullptr);
}

// A set drops duplicates, so equal sizes prove that no key is listed twice. The loop then checks
// one direction only: processors may exist for keys that cannot be built, but not the other way
// round.
TEST_F(BuildingRulesTest, EveryBuildableBuildingIsAProcessorKey) {
    const auto& keys = BuildingProcessorFactory::PROCESSOR_KEYS();
    const std::set<std::string> distinct(keys.begin(), keys.end());
    EXPECT_EQ(distinct.size(), keys.size());
    for (const auto& [key, row] : BuildingRequirements::POSSIBLE_BUILDINGS()) EXPECT_TRUE(distinct.count(key)) << key;
}

// ---- shared row tests ----

class RowTestsTest : public BuildingRulesTest {
protected:
    // The base constructor has already loaded the texts. The record sits on a forest island the
    // player is at, and its kind plays no part in the rows expected below.
    RowTestsTest() {
        IslandMapStruct& island = Here(Type::Forest);
        record = &Building(island, "velmora_forest");
    }
    ShipData& Ship() { return *session.getPlayerShip(); }
    // Adds one load of 20 stone per slot, reading the capacity from the hold itself, so no slot is
    // left for the wood the tests try to gather.
    void FillHold() {
        for (int i = 0; i < Hold().storageCapacity; ++i) Hold().Add("res_stone", 20, 20);
    }
    // Three wood in a container of two slots: the goods of one scouting trip. The sweep test
    // further down expects these 3 units to arrive at the scene.
    static ResourceContainer Site() {
        ResourceContainer site(2);
        site.Add("res_wood", 3, 20);
        return site;
    }

    IslandTileStruct* record = nullptr;
};

// The tools are alternatives. Baskets alone are enough although axes are listed first, but when
// neither works the label names only the first, here "Needs Axes".
TEST_F(RowTestsTest, ToolTestPassesWithAnyListedWorkingToolAndNamesTheFirstWhenNoneIs) {
    EchoProcessor p(record);
    std::vector<Option> rows;
    EXPECT_FALSE(p.gatheringValiditypassed(rows, "res_wood", {Addon::AXES, Addon::BASKETS}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].blankText);
    EXPECT_EQ(rows[0].name, "Needs Axes");

    // Goes into slot 1, the slot whose durability is worn down further on.
    Ship().InstallAddon(1, Addon::BASKETS);
    rows.clear();
    EXPECT_TRUE(p.gatheringValiditypassed(rows, "res_wood", {Addon::AXES, Addon::BASKETS}));
    EXPECT_TRUE(rows.empty());

    // A tool worn below the threshold counts as missing although it is fitted.
    Ship().addonSlots[1].durability = 0.009f;
    EXPECT_FALSE(p.craftingValidityPassed(rows, "res_wood", Addon::BASKETS));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Needs Baskets");
}

// Axes are fitted first so that the tool rule adds no row of its own. The rows are not cleared
// between the calls, so the list ends up with one label from each refusal, in call order.
TEST_F(RowTestsTest, ToolTestExplainsATakenDayAndAFullHoldAsLabels) {
    EchoProcessor p(record);
    Ship().InstallAddon(0, Addon::AXES);
    std::vector<Option> rows;
    session.dailyActionTaken = true;
    EXPECT_FALSE(p.craftingValidityPassed(rows, "res_wood", Addon::AXES));
    // The day has to be free again, so that the second refusal can only come from the full hold.
    session.dailyActionTaken = false;
    FillHold();
    EXPECT_FALSE(p.craftingValidityPassed(rows, "res_wood", Addon::AXES));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].blankText && rows[1].blankText);
    EXPECT_EQ(rows[0].name, "Tomorrow");
    EXPECT_EQ(rows[1].name, "Hold full");
}

// Walks one record through free, day taken, hold full and swept. No tool is installed at any
// point, as scouting asks for none. canScout looks at whether the place was swept, while
// scoutingValidityPassed also adds the row that explains a refusal.
TEST_F(RowTestsTest, ScoutingTest) {
    EchoProcessor p(record);
    std::vector<Option> rows;
    EXPECT_TRUE(p.canScout());
    EXPECT_TRUE(p.scoutingValidityPassed(rows, Site()));
    EXPECT_TRUE(rows.empty());

    // A taken day shows an inert button, not a label.
    session.dailyActionTaken = true;
    EXPECT_FALSE(p.scoutingValidityPassed(rows, Site()));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].blankText);
    EXPECT_EQ(rows[0].icon, Option::ICON_TYPE::QUEST);
    EXPECT_EQ(rows[0].name, "Tomorrow");
    // Without callbacks the row is drawn as a button but does nothing when pressed or hovered.
    EXPECT_FALSE(rows[0].clickCallback);
    EXPECT_FALSE(rows[0].hoverCallback);

    session.dailyActionTaken = false;
    FillHold();
    rows.clear();
    EXPECT_FALSE(p.scoutingValidityPassed(rows, Site()));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].blankText);
    EXPECT_EQ(rows[0].name, "Hold full");

    // Once swept, nothing is offered and nothing explained.
    record->buildingFlags.push_back(IslandTileStruct::GATHERING_HAPPENED_FLAG);
    rows.clear();
    EXPECT_FALSE(p.canScout());
    EXPECT_FALSE(p.scoutingValidityPassed(rows, Site()));
    EXPECT_TRUE(rows.empty());
}

// StartExplorationGathering only asks the panel to close and hands it the rest as a callback. The
// scene is called from that callback, which looks at the day again because it may be taken in the
// meantime.
TEST_F(RowTestsTest, ScoutingSweepStartsOnlyOnceThePanelHasClosedAndTheDayIsStillFree) {
    // Both fakes make themselves active when constructed, so they have to exist before the
    // processor starts the sweep.
    FakePanel panel;
    FakeIslandScene scene;
    EchoProcessor p(record);
    p.StartExplorationGathering(Site());
    EXPECT_EQ(panel.closes, 1);
    EXPECT_TRUE(scene.sweeps.empty());
    panel.FinishClosing();
    ASSERT_EQ(scene.sweeps.size(), 1u);
    EXPECT_EQ(scene.sweeps[0].tile, record->tileId);
    EXPECT_EQ(scene.sweeps[0].ship, 0);
    EXPECT_EQ(scene.sweeps[0].units, 3);

    p.StartExplorationGathering(Site());
    session.dailyActionTaken = true;  // taken while the panel slid away
    panel.FinishClosing();
    // Still the one sweep from before: the second callback ran and found the day taken.
    EXPECT_EQ(scene.sweeps.size(), 1u);
}

// The call without a panel has to come before FakePanel is constructed. The single entry at the
// end shows that the earlier text was dropped and not kept for a later panel.
TEST_F(RowTestsTest, ExplanationGoesBesideTheActivePanel) {
    EchoProcessor p(record);
    p.ExplainAction("Title", "Text");  // no panel: nothing to do, nothing breaks
    FakePanel panel;
    p.ExplainAction("Title", "Text");
    EXPECT_EQ(panel.explanations, (std::vector<std::pair<std::string, std::string>>{{"Title", "Text"}}));
}

}  // namespace
}  // namespace velmora::testing
