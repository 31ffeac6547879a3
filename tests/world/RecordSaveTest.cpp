/*
 * Saves and loads building records, islands and whole maps, comparing the bytes of a second save
 * with those of the first. AllClasses supplies one filled record per building key; SaveOf and
 * LoadOf take it through the factory, and the island and map tests reuse the same table. Blocks of
 * older versions are written by hand with WriteBase and OldMapBlock, which leave out the fields
 * that the version lacked, and the tests then check the defaults that the load puts in their
 * place. Most loads also check that no byte is left over, since one misread field would shift
 * everything after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/TranslationHandler.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "tests/world/WorldFixture.h"
#include "world/IslandTileStructFactory.h"
#include "world/goals/MultipleConditions.h"
#include "world/records/AlchemistTileStruct.h"
#include "world/records/AppleGathererTileStruct.h"
#include "world/records/BankTileStruct.h"
#include "world/records/BotanicalGardenTileStruct.h"
#include "world/records/CarrotTileStruct.h"
#include "world/records/FishGodTileStruct.h"
#include "world/records/ForgeTileStruct.h"
#include "world/records/FuelDepotTileStruct.h"
#include "world/records/GemQuarryTileStruct.h"
#include "world/records/GiantHandsTileStruct.h"
#include "world/records/HouseTileStruct.h"
#include "world/records/InnTileStruct.h"
#include "world/records/IronQuarryTileStruct.h"
#include "world/records/LumberMillTileStruct.h"
#include "world/records/LumberjackTileStruct.h"
#include "world/records/MansionTileStruct.h"
#include "world/records/MarketTileStruct.h"
#include "world/records/OrasWorkshopTileStruct.h"
#include "world/records/OvenTileStruct.h"
#include "world/records/SandMineTileStruct.h"
#include "world/records/ShipVendorTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"
#include "world/records/SpiceGathererTileStruct.h"
#include "world/records/StatueTileStruct.h"
#include "world/records/StoneQuarryTileStruct.h"
#include "world/records/StorageTileStruct.h"
#include "world/records/TeaGathererTileStruct.h"
#include "world/records/ToolWorkshopTileStruct.h"
#include "world/records/TradeGuildTileStruct.h"
#include "world/records/WaterTowerTileStruct.h"
#include "world/records/WheatFarmTileStruct.h"
#include "world/records/WindmillTileStruct.h"

namespace velmora {
namespace {

// Passed to loads of blocks that Save has just written. A new format version needs this raised,
// while the literal versions in the old-save tests must stay as they are.
constexpr int32_t CURRENT = 17;
using Bytes = std::vector<uint8_t>;
using RecordPtr = std::unique_ptr<IslandTileStruct>;

// Blocks as a load leaves them (a loaded container lists every slot up to its capacity), so a
// record built here writes the same bytes after a round trip.
template <class T>
T Normalised(const T& value) {
    // T needs a Save method and a constructor that takes a reader and a version. The value passed
    // in stays unchanged; the result is the copy that was read back.
    engine::BinaryWriter w;
    value.Save(w);
    engine::BinaryReader r(w.Bytes());
    return T(r, CURRENT);
}

// Test ships differ in their crew number alone, which is enough for the bytes to change if two
// ships are swapped or one is loaded twice.
ShipData TestShip(int32_t crew) {
    return Normalised(ShipData(ShipData::SHIP_TYPE::STARTER, 4, crew, 3, 5, 10, 20.f, 20.f, 0.5f, 2, 300, 1.f));
}

// Every base field away from its default, so a field the reader skips shows in the bytes.
template <class T>
std::unique_ptr<T> Filled(std::unique_ptr<T> record) {
    record->buildingLevel = 2;
    record->biome = 3;
    record->peopleAssigned = 1;
    record->buildingFlags = {IslandTileStruct::GATHERING_HAPPENED_FLAG, 7};
    record->islandId = 5;
    record->tileId = 4;
    // The branch is dropped at compile time for records that aren't producers, which have no
    // SetProductionLimit to call. The caps cover an ordinary number and -1, the value that a
    // product without a cap also reports.
    if constexpr (std::is_base_of_v<ProductionTileStruct, T>) {
        record->SetProductionLimit("res_wood", 9);
        record->SetProductionLimit("res_gem", -1);
    }
    return record;
}

// Builds a maker instead of a record, so a case can be made afresh as often as a test needs. The
// extra arguments go to T's constructor after the key and two zeros.
template <class T, class... Args>
std::function<RecordPtr()> Make(const char* key, std::function<void(T&)> fill, Args... args) {
    // Captures by value because the maker outlives this call. The key is captured as a pointer, so
    // it must be a string literal or something that lives as long.
    return [=] {
        auto record = Filled(std::make_unique<T>(key, 0, 0, args...));
        // Runs after Filled, so a case can override the shared values. Passing nullptr gives an
        // empty function, which must not be called.
        if (fill) fill(*record);
        return RecordPtr(std::move(record));
    };
}

// The key is what the factory is asked for on load, and the made record must carry the same one as
// its building type.
struct RoundTripCase {
    const char* key;
    std::function<RecordPtr()> make;
};

// The order of the entries matters to the island and map tests. Index 15 must remain the storage,
// and velmora_giants must remain the last entry whose record names its island. Entries that don't
// name an island can be added at the end without changing either.
std::vector<RoundTripCase> AllClasses() {
    return {
        {"velmora_lumberjack", Make<LumberjackTileStruct>("velmora_lumberjack", nullptr)},
        {"velmora_stone_quarry", Make<StoneQuarryTileStruct>("velmora_stone_quarry", nullptr)},
        {"velmora_iron_quarry", Make<IronQuarryTileStruct>("velmora_iron_quarry", nullptr)},
        {"velmora_gem_quarry", Make<GemQuarryTileStruct>("velmora_gem_quarry", nullptr)},
        {"velmora_sand_digging", Make<SandMineTileStruct>("velmora_sand_digging", nullptr)},
        {"velmora_apple_garden", Make<AppleGathererTileStruct>("velmora_apple_garden", nullptr)},
        {"velmora_spice_gatherer", Make<SpiceGathererTileStruct>("velmora_spice_gatherer", nullptr)},
        {"velmora_tea_gatherer", Make<TeaGathererTileStruct>("velmora_tea_gatherer", nullptr)},
        {"velmora_wheat_farm", Make<WheatFarmTileStruct>("velmora_wheat_farm", nullptr)},
        {"velmora_alchemist",
         Make<AlchemistTileStruct>("velmora_alchemist", [](AlchemistTileStruct& r) { r.appleJuiceProductionOn = false; })},
        {"velmora_forge", Make<ForgeTileStruct>("velmora_forge", [](ForgeTileStruct& r) { r.ingotProductionOn = false; })},
        {"velmora_lumbermill", Make<LumberMillTileStruct>("velmora_lumbermill",
                                                          [](LumberMillTileStruct& r) { r.lumberProductionTurnedOn = false; })},
        {"velmora_oven", Make<OvenTileStruct>("velmora_oven", [](OvenTileStruct& r) { r.brickProductionOn = false; })},
        {"velmora_tool_workshop", Make<ToolWorkshopTileStruct>("velmora_tool_workshop",
                                                               [](ToolWorkshopTileStruct& r) { r.bottleProductionOn = false; })},
        {"velmora_windmill",
         Make<WindmillTileStruct>("velmora_windmill", [](WindmillTileStruct& r) { r.flourProductionTurnedOn = false; })},
        {"velmora_storage", Make<StorageTileStruct>("velmora_storage",
                                                    [](StorageTileStruct& r) {
                                                        r.Upgrade();
                                                        r.inventory.Add("res_wood", 7, 20);
                                                        r.inventory.Add("res_gem", 3, 10);
                                                        // Comes after both Adds so that the free slots
                                                        // beside the wood and gems are listed before the
                                                        // first save, as they will be after a load.
                                                        r.inventory = Normalised(r.inventory);
                                                    })},
        {"velmora_watertower", Make<WaterTowerTileStruct>("velmora_watertower",
                                                          [](WaterTowerTileStruct& r) {
                                                              r.functional = true;
                                                              r.waterLeft = 33;
                                                          })},
        {"velmora_inn", Make<InnTileStruct>("velmora_inn",
                                            [](InnTileStruct& r) {
                                                r.breadStored = 3;
                                                r.juiceStored = 5;
                                                r.trustRating = 2;
                                            })},
        {"velmora_bank", Make<BankTileStruct>("velmora_bank",
                                              [](BankTileStruct& r) {
                                                  // Far below the 2e9 at which a load caps the
                                                  // investment, so the value comes back unchanged.
                                                  r.investment = 1234.5;
                                                  r.creditScore = 3;
                                                  r.interestRate = 1.03f;
                                              })},
        {"velmora_house", Make<HouseTileStruct>("velmora_house", [](HouseTileStruct& r) { r.peoplePresent = 4; },
                                                uint8_t{9}, 2, true)},
        {"velmora_market",
         Make<MarketTileStruct>("velmora_market", [](MarketTileStruct& r) { r.peopleIndicator = {5, 1, 4, 2, 3}; })},
        {"velmora_fueldepot", Make<FuelDepotTileStruct>("velmora_fueldepot", nullptr, uint8_t{7})},
        {"velmora_shipshop",
         Make<ShipVendorTileStruct>("velmora_shipshop", nullptr, std::vector<ShipData>{TestShip(2)}, true)},
        {"velmora_caravan_office", Make<ShippingOfficeTileStruct>("velmora_caravan_office",
                                                                  [](ShippingOfficeTileStruct& r) {
                                                                      // Two ships check the count and the order of the
                                                                      // list as well as the ship data.
                                                                      r.AddShip(TestShip(1));
                                                                      r.AddShip(TestShip(3));
                                                                  })},
        {"velmora_tradeguild",
         Make<TradeGuildTileStruct>("velmora_tradeguild", [](TradeGuildTileStruct& r) { r.InstallMailbox(); }, 2)},
        {"velmora_mansion", Make<MansionTileStruct>("velmora_mansion",
                                                    [](MansionTileStruct& r) {
                                                        r.LevelUp();
                                                        r.inventory.Add("res_brick", 4, 20);
                                                        r.inventory = Normalised(r.inventory);
                                                        // The places have gaps and one is negative, and
                                                        // layers 1 to 3 are left empty. No value is 0,
                                                        // because a load drops places that hold 0 and the
                                                        // second save would then be shorter than the first.
                                                        r.layerTiles[0][3] = 12;
                                                        r.layerTiles[4][-2] = 1;
                                                        r.layerTiles[4][8] = 77;
                                                    })},
        {"velmora_shipwreck", Make<ShipWreckChickenTileStruct>("velmora_shipwreck",
                                                               [](ShipWreckChickenTileStruct& r) {
                                                                   // The numbers from here on differ from one another,
                                                                   // so two fields read in the wrong order would not
                                                                   // pass for each other.
                                                                   r.status = ShipWreckChickenTileStruct::CHICKEN;
                                                                   r.chickenStage = ShipWreckChickenTileStruct::GROWING;
                                                                   r.chickenGrowth = 15;
                                                                   r.wheatStored = 6;
                                                                   r.eggsStored = 2;
                                                                   r.eggCompletion = 12;
                                                               })},
        {"velmora_hugefish", Make<FishGodTileStruct>("velmora_hugefish", nullptr, engine::Vector2{300.f, 400.f})},
        {"velmora_carrot", Make<CarrotTileStruct>("velmora_carrot", [](CarrotTileStruct& r) { r.daysLeft = 2; })},
        {"velmora_hands", Make<GiantHandsTileStruct>("velmora_hands", [](GiantHandsTileStruct& r) { r.daysLeft = 4; })},
        {"velmora_hub_statue", Make<StatueTileStruct>("velmora_hub_statue", [](StatueTileStruct& r) { r.daysLeft = 11; })},
        {"velmora_griette_explorer",
         Make<StatueTileStruct>("velmora_griette_explorer", [](StatueTileStruct& r) { r.daysLeft = 1; })},
        {"velmora_griette_merchant",
         Make<StatueTileStruct>("velmora_griette_merchant", [](StatueTileStruct& r) { r.daysLeft = 2; })},
        {"velmora_griette_builder",
         Make<StatueTileStruct>("velmora_griette_builder", [](StatueTileStruct& r) { r.daysLeft = 3; })},
        {"velmora_griette_musician",
         Make<StatueTileStruct>("velmora_griette_musician", [](StatueTileStruct& r) { r.daysLeft = 4; })},
        {"velmora_botanical",
         Make<BotanicalGardenTileStruct>("velmora_botanical", [](BotanicalGardenTileStruct& r) { r.upgradeProgress = 3; })},
        {"velmora_ora_workshop",
         Make<OrasWorkshopTileStruct>("velmora_ora_workshop", [](OrasWorkshopTileStruct& r) { r.isBuilt = true; })},
        {"velmora_giants", [] { return RecordPtr(Filled(std::make_unique<IslandTileStruct>("velmora_giants", 0, 0, 3))); }},
        {"velmora_forest", [] { return RecordPtr(Filled(std::make_unique<IslandTileStruct>("velmora_forest", 0, 0, 1))); }},
        {"velmora_lighthouse",
         [] { return RecordPtr(Filled(std::make_unique<IslandTileStruct>("velmora_lighthouse", 0, 0, 0))); }},
    };
}

// Save is virtual in effect here: a reference to the base record still writes the block of the
// record's own class.
Bytes SaveOf(const IslandTileStruct& record) {
    engine::BinaryWriter writer;
    record.Save(writer);
    return writer.Bytes();
}

// Loads in two steps: the factory picks the class from the key and version, then that class's Load
// fills it from the block. The block contains a key of its own, so the two may differ, as the test
// of registered kinds uses. If Load throws, the half-read record is freed and left keeps its old
// value.
RecordPtr LoadOf(const std::string& key, const Bytes& bytes, int32_t version, size_t* left = nullptr) {
    engine::BinaryReader reader(bytes);
    RecordPtr record = IslandTileStructFactory::CreateForLoad(key, version);
    record->Load(reader, version);
    if (left) *left = reader.Remaining();
    return record;
}

TEST(RecordSaveTest, EveryClassRoundTripsIntoItsOwnClass) {
    for (const RoundTripCase& c : AllClasses()) {
        SCOPED_TRACE(c.key);
        const RecordPtr original = c.make();
        ASSERT_EQ(original->buildingType, c.key);
        const Bytes bytes = SaveOf(*original);
        // Starts away from 0, so the check below passes only if LoadOf has really stored the
        // remainder.
        size_t left = 99;
        const RecordPtr loaded = LoadOf(c.key, bytes, CURRENT, &left);
        EXPECT_EQ(left, 0u);
        // Compares the exact classes. A key that the factory didn't know would give a plain
        // record, which this catches even where the class adds few bytes.
        EXPECT_EQ(typeid(*loaded), typeid(*original));
        EXPECT_EQ(SaveOf(*loaded), bytes);
        EXPECT_EQ(loaded->buildingFlags, original->buildingFlags);
        // These are the values set by Filled. Comparing bytes alone would not notice a base field
        // missing from both saves.
        EXPECT_EQ(loaded->biome, 3);
        EXPECT_EQ(loaded->tileId, 4);
    }
}

TEST(RecordSaveTest, EveryClassFailsCleanlyOnATruncatedBlock) {
    for (const RoundTripCase& c : AllClasses()) {
        SCOPED_TRACE(c.key);
        Bytes bytes = SaveOf(*c.make());
        // The last byte belongs to the last field that the class writes, so a Load that forgot
        // this field would not throw. Earlier cuts are not tried here.
        bytes.pop_back();
        EXPECT_THROW(LoadOf(c.key, bytes, CURRENT), engine::ReadError);
    }
}

TEST(RecordSaveTest, BaseBlockIsWrittenFieldByField) {
    IslandTileStruct record("velmora_forest", 2, 6, 3);
    record.biome = 1;
    record.peopleAssigned = 1;
    record.buildingFlags = {111};
    record.tileId = 4;
    engine::BinaryWriter expected;
    expected.WriteString("velmora_forest");
    // In order: level 2, region 1, workers needed 3, assigned 1, a flag count of 1 with the flag
    // 111, island 6 and record 4. The flags are the one part of variable length, so their count
    // must come before them.
    for (int32_t v : {2, 1, 3, 1, 1, 111, 6, 4}) expected.WriteInt32(v);
    EXPECT_EQ(SaveOf(record), expected.Bytes());
}

TEST(RecordSaveTest, ProducersWriteTheirCapsAfterTheBaseBlockAndWorkshopsTheirSwitchesAfterThat) {
    // The arguments are level 1 and island 2. The 2 workers needed in the expected block are not
    // passed in, so they come from the forge class itself.
    ForgeTileStruct forge("velmora_forge", 1, 2);
    forge.SetProductionLimit("res_glass", 9);
    forge.SetProductionLimit("res_iron_ingot", -1);
    forge.glassProductionOn = false;
    engine::BinaryWriter expected;
    expected.WriteString("velmora_forge");
    for (int32_t v : {1, 0, 2, 0, 0, 2, 0}) expected.WriteInt32(v);  // level, region, workers, flags, island, record
    // The number of caps, then a name and a number for each. The -1 is written like any other cap,
    // so an entry that was set to no limit still takes up space in the block.
    expected.WriteInt32(2);
    expected.WriteString("res_glass");
    expected.WriteInt32(9);
    expected.WriteString("res_iron_ingot");
    expected.WriteInt32(-1);
    expected.WriteBool(true);   // ingots
    expected.WriteBool(false);  // glass
    EXPECT_EQ(SaveOf(forge), expected.Bytes());
}

// The record base block as a file of that version holds it.
void WriteBase(engine::BinaryWriter& w, const std::string& key, int32_t version, int32_t biome = 2) {
    w.WriteString(key);
    w.WriteInt32(1);  // level
    // The region exists from version 9 on; below that the biome argument is ignored. Whatever a
    // building class adds is written by the caller after this base.
    if (version >= 9) w.WriteInt32(biome);
    w.WriteInt32(3);  // workers needed
    w.WriteInt32(2);  // assigned
    w.WriteInt32(1);  // one flag
    w.WriteInt32(111);
    w.WriteInt32(8);  // island
    w.WriteInt32(5);  // record
}

// A wrong class records a failure without stopping the test and returns null. The pointer still
// belongs to the RecordPtr, so it must be fetched again after that has been assigned a new record.
template <class T>
T* As(const RecordPtr& record) {
    auto* typed = dynamic_cast<T*>(record.get());
    EXPECT_NE(typed, nullptr);
    return typed;
}

TEST(RecordOldSaveTest, BaseBlockBeforeRegionsHasNone) {
    engine::BinaryWriter w;
    // Version 8 skips the region, so the default biome of 2 never reaches the block and the record
    // must load with 0.
    WriteBase(w, "velmora_forest", 8);
    size_t left = 1;
    const RecordPtr record = LoadOf("velmora_forest", w.Bytes(), 8, &left);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(record->biome, 0);
    EXPECT_EQ(record->buildingLevel, 1);
    EXPECT_EQ(record->peopleToOperate, 3);
    EXPECT_EQ(record->peopleAssigned, 2);
    EXPECT_EQ(record->buildingFlags, std::vector<int32_t>{111});
    EXPECT_EQ(record->islandId, 8);
    EXPECT_EQ(record->tileId, 5);
}

TEST(RecordOldSaveTest, OldMansionKeyIsTheGemMineSite) {
    engine::BinaryWriter w;
    WriteBase(w, "velmora_mansion", 10);
    const RecordPtr old = LoadOf("velmora_mansion", w.Bytes(), 10);
    EXPECT_EQ(typeid(*old), typeid(IslandTileStruct));
    // The block itself spells out the old key, so the new name has to be put in place after the
    // base fields are read, or survive that reading.
    EXPECT_EQ(old->buildingType, "velmora_gems");

    engine::BinaryWriter current;
    WriteBase(current, "velmora_mansion", 11);
    // From version 11 the key means the real mansion, whose block goes on with its inventory and
    // the number of parts bought. The tile layers are not there yet.
    ResourceContainer(16).Save(current);
    current.WriteInt32(3);
    const RecordPtr mansion = LoadOf("velmora_mansion", current.Bytes(), 11);
    EXPECT_EQ(mansion->buildingType, "velmora_mansion");
    As<MansionTileStruct>(mansion);
}

TEST(RecordOldSaveTest, ProducersBeforeCapsLoadWithoutCaps) {
    engine::BinaryWriter w;
    WriteBase(w, "velmora_windmill", 16);
    // In version 16 the two switches follow the base block directly. A reader that looked for the
    // cap count of version 17 would take these bytes for part of a number.
    w.WriteBool(false);
    w.WriteBool(false);
    size_t left = 1;
    const RecordPtr record = LoadOf("velmora_windmill", w.Bytes(), 16, &left);
    EXPECT_EQ(left, 0u);
    auto* mill = As<WindmillTileStruct>(record);
    EXPECT_EQ(mill->productionLimits.size(), 0u);
    EXPECT_FALSE(mill->flourProductionTurnedOn);
    EXPECT_FALSE(mill->dyeProductionTurnedOn);
    // A product without an entry answers -1, so a producer from an old file works without limits.
    EXPECT_EQ(mill->getProductionLimit("res_flour"), -1);
}

TEST(RecordOldSaveTest, WindmillBeforeDyesMakesDyes) {
    engine::BinaryWriter w;
    WriteBase(w, "velmora_windmill", 9);
    // Version 9 has the flour switch alone. It is written as off while the dye switch is expected
    // on, which shows that the dye default is not copied from flour.
    w.WriteBool(false);
    size_t left = 1;
    const RecordPtr record = LoadOf("velmora_windmill", w.Bytes(), 9, &left);
    EXPECT_EQ(left, 0u);
    auto* mill = As<WindmillTileStruct>(record);
    EXPECT_FALSE(mill->flourProductionTurnedOn);
    EXPECT_TRUE(mill->dyeProductionTurnedOn);
}

TEST(RecordOldSaveTest, HouseAndShipShopBeforeAbandonment) {
    engine::BinaryWriter house;
    WriteBase(house, "velmora_house", 14);
    // The hiring cost is a single byte, and the growth day and the people present are full
    // integers. Three different values keep a mix-up between them visible.
    house.WriteByte(12);
    house.WriteInt32(3);
    house.WriteInt32(6);
    size_t left = 1;
    const RecordPtr h = LoadOf("velmora_house", house.Bytes(), 14, &left);
    EXPECT_EQ(left, 0u);
    auto* typed = As<HouseTileStruct>(h);
    EXPECT_EQ(typed->costToHire, 12);
    EXPECT_EQ(typed->growthDay, 3);
    EXPECT_EQ(typed->peoplePresent, 6);
    EXPECT_FALSE(typed->abandoned);

    engine::BinaryWriter shop;
    WriteBase(shop, "velmora_shipshop", 14);
    // An empty ship list is just its count. Nothing follows it in version 14, so the shop must
    // load as not abandoned without reading on.
    shop.WriteInt32(0);
    const RecordPtr s = LoadOf("velmora_shipshop", shop.Bytes(), 14, &left);
    EXPECT_EQ(left, 0u);
    auto* vendor = As<ShipVendorTileStruct>(s);
    EXPECT_TRUE(vendor->availableShipList.empty());
    EXPECT_FALSE(vendor->abandoned);
}

TEST(RecordOldSaveTest, GuildBeforeMailboxesHasOneInTheCentreOnly) {
    // Version 14 says nothing about mailboxes, so the load decides by region: a guild in region 0
    // gets one and a guild in region 2 does not.
    for (const auto& [biome, mailbox] : std::vector<std::pair<int32_t, bool>>{{0, true}, {2, false}}) {
        engine::BinaryWriter w;
        WriteBase(w, "velmora_tradeguild", 14, biome);
        size_t left = 1;
        const RecordPtr record = LoadOf("velmora_tradeguild", w.Bytes(), 14, &left);
        EXPECT_EQ(left, 0u);
        EXPECT_EQ(As<TradeGuildTileStruct>(record)->hasMailbox, mailbox) << biome;
    }
}

TEST(RecordOldSaveTest, MansionLayersAndDroppedZeroes) {
    engine::BinaryWriter old;
    WriteBase(old, "velmora_mansion", 11);
    ResourceContainer(20).Save(old);
    old.WriteInt32(4);
    size_t left = 1;
    RecordPtr record = LoadOf("velmora_mansion", old.Bytes(), 11, &left);
    EXPECT_EQ(left, 0u);
    auto* mansion = As<MansionTileStruct>(record);
    EXPECT_EQ(mansion->partsBought, 4);
    EXPECT_EQ(mansion->inventory.storageCapacity, 20);
    // Version 11 ends after the parts bought, so the layers must be left empty without a read past
    // the end.
    for (const auto& layer : mansion->layerTiles) EXPECT_TRUE(layer.empty());

    engine::BinaryWriter w;
    WriteBase(w, "velmora_mansion", 12);
    ResourceContainer(16).Save(w);
    w.WriteInt32(3);
    // Version 12 adds five layers, each a count followed by pairs of place and value. Layer 3
    // writes (13, 3) and (20, 5) and keeps both; layer 0 writes (10, 0) and (20, 5) and keeps the
    // second alone.
    for (int layer = 0; layer < 5; ++layer) {
        w.WriteInt32(2);
        w.WriteInt32(10 + layer);
        w.WriteInt32(layer);  // 0 on the first layer: an empty place
        w.WriteInt32(20);
        w.WriteInt32(5);
    }
    record = LoadOf("velmora_mansion", w.Bytes(), 12, &left);
    EXPECT_EQ(left, 0u);
    // The assignment to record freed the first mansion, so the typed pointer has to be taken
    // again.
    mansion = As<MansionTileStruct>(record);
    EXPECT_EQ(mansion->layerTiles[0], (MansionTileStruct::Layer{{20, 5}}));
    EXPECT_EQ(mansion->layerTiles[3], (MansionTileStruct::Layer{{13, 3}, {20, 5}}));
}

TEST(RecordOldSaveTest, FishPositionDecidesWhetherItSwims) {
    engine::BinaryWriter old;
    WriteBase(old, "velmora_hugefish", 14);
    size_t left = 1;
    RecordPtr record = LoadOf("velmora_hugefish", old.Bytes(), 14, &left);
    EXPECT_EQ(left, 0u);
    // Version 14 holds no position, so the fish loads at the zero vector and stays put.
    EXPECT_TRUE(As<FishGodTileStruct>(record)->stopMovement);
    EXPECT_EQ(As<FishGodTileStruct>(record)->basePos, engine::Vector2());

    // A position close to zero counts as none: (0.5, 0.5) stops the fish, while (1, 0) is enough
    // to let it swim. One coordinate of 0 is not a reason to stop, as (0, 5) shows. The stored
    // position is kept in either case.
    const std::vector<std::pair<engine::Vector2, bool>> cases = {
        {{0.5f, 0.5f}, true}, {{300.f, 2.f}, false}, {{0.f, 5.f}, false}, {{1.f, 0.f}, false}};
    for (const auto& [pos, stopped] : cases) {
        engine::BinaryWriter w;
        WriteBase(w, "velmora_hugefish", 15);
        w.WriteFloat(pos.x);
        w.WriteFloat(pos.y);
        record = LoadOf("velmora_hugefish", w.Bytes(), 15, &left);
        EXPECT_EQ(left, 0u);
        EXPECT_EQ(As<FishGodTileStruct>(record)->stopMovement, stopped) << pos.x << "," << pos.y;
        EXPECT_EQ(As<FishGodTileStruct>(record)->basePos, pos);
    }
}

TEST(RecordOldSaveTest, StatueCountdownArrivedLaterThanTheCarrots) {
    engine::BinaryWriter statue;
    // Nothing follows the base block of a statue in version 15, so its countdown starts at 0.
    WriteBase(statue, "velmora_hub_statue", 15);
    size_t left = 1;
    RecordPtr record = LoadOf("velmora_hub_statue", statue.Bytes(), 15, &left);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(As<StatueTileStruct>(record)->daysLeft, 0);

    engine::BinaryWriter carrot;
    WriteBase(carrot, "velmora_carrot", 15);
    // The countdown is a 16-bit number; writing four bytes here would leave two unread.
    carrot.WriteInt16(2);
    record = LoadOf("velmora_carrot", carrot.Bytes(), 15, &left);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(As<CarrotTileStruct>(record)->daysLeft, 2);
}

TEST(RecordOldSaveTest, BankInvestmentAboveTheMaximumIsCapped) {
    engine::BinaryWriter w;
    WriteBase(w, "velmora_bank", CURRENT);
    // The cap of 2e9 is applied while reading, and to the current version too, so a file with
    // 3.5e9 is cut down whatever its age. The interest rate after it must still be read from the
    // right place.
    w.WriteDouble(3.5e9);
    w.WriteInt32(1);
    w.WriteFloat(1.02f);
    const RecordPtr record = LoadOf("velmora_bank", w.Bytes(), CURRENT);
    EXPECT_EQ(As<BankTileStruct>(record)->investment, 2e9);
    EXPECT_EQ(As<BankTileStruct>(record)->interestRate, 1.02f);
}

// A kind another part of the world brings along.
class OtherPostRecord : public IslandTileStruct {
public:
    // The base fields come first in the block, so the base Load has to run before this class reads
    // its own number.
    void Load(engine::BinaryReader& reader, int32_t version) override {
        IslandTileStruct::Load(reader, version);
        cash = reader.ReadInt32();
    }
    int32_t cash = 0;
};

TEST(RecordFactoryTest, RegisteredKindsLoadIntoTheirClassOthersArePlain) {
    engine::BinaryWriter w;
    // The block keeps the key velmora_wisemen while the factory is asked for the test key. The
    // class therefore follows from the key given to CreateForLoad.
    WriteBase(w, "velmora_wisemen", CURRENT);
    w.WriteInt32(9999);
    // The factory's table lives for the whole process: a fresh key on every run of this test.
    static int runs = 0;
    const std::string key = "velmora_wisemen_test_" + std::to_string(++runs);
    EXPECT_FALSE(IslandTileStructFactory::IsRegistered(key));
    // Registers a function that makes an empty record; LoadOf fills it afterwards through the
    // virtual Load.
    IslandTileStructFactory::Register(key, [] { return std::make_unique<OtherPostRecord>(); });
    EXPECT_TRUE(IslandTileStructFactory::IsRegistered(key));
    const RecordPtr record = LoadOf(key.c_str(), w.Bytes(), CURRENT);
    EXPECT_EQ(As<OtherPostRecord>(record)->cash, 9999);

    // An unregistered key is no error: it gives a plain record, which reads the base block and
    // nothing more.
    EXPECT_EQ(typeid(*IslandTileStructFactory::CreateForLoad("velmora_unheard_of", CURRENT)), typeid(IslandTileStruct));
    EXPECT_TRUE(IslandTileStructFactory::SetsSpecialIslandName("velmora_carrot", CURRENT));
    EXPECT_FALSE(IslandTileStructFactory::SetsSpecialIslandName("velmora_storage", CURRENT));
}

// Takes the map and the AddIsland helper from WorldTest.
class IslandBlockTest : public testing::WorldTest {};

RecordPtr Plain(const char* key) { return std::make_unique<IslandTileStruct>(key, 0, 0, 0); }

TEST_F(IslandBlockTest, IslandRoundTripsWithItsRecordsAndSpecialName) {
    IslandMapStruct island({123.5f, 456.25f}, 7, IslandMapStruct::IslandType::Carrot, IslandMapStruct::Ownership::ByPlayer);
    island.name = "Carrotia";
    island.visited = true;
    // Puts one record of each case on a single island. The blocks lie one after another, so a
    // class that reads too much or too little upsets the records behind it.
    for (const RoundTripCase& c : AllClasses()) island.AddTile(c.make());
    engine::BinaryWriter w;
    island.Save(w);

    engine::BinaryReader r(w.Bytes());
    IslandMapStruct loaded(r, CURRENT);
    EXPECT_EQ(r.Remaining(), 0u);
    engine::BinaryWriter again;
    loaded.Save(again);
    EXPECT_EQ(again.Bytes(), w.Bytes());
    EXPECT_EQ(loaded.tiles.size(), island.tiles.size());
    for (size_t i = 0; i < island.tiles.size(); ++i) EXPECT_EQ(typeid(*loaded.tiles[i]), typeid(*island.tiles[i]));
    EXPECT_EQ(loaded.islandType, IslandMapStruct::IslandType::Carrot);
    // The last naming record read names the island.
    EXPECT_EQ(loaded.islandSpecialTileNameId, "velmora_giants");
    EXPECT_EQ(loaded.Name(), TranslationHandler::Translate("velmora_giants"));
}

TEST_F(IslandBlockTest, TradeHubIslandTakesTheHubsName) {
    IslandMapStruct island({1.f, 2.f}, 0, IslandMapStruct::IslandType::TradeHub, IslandMapStruct::Ownership::Purchasable);
    island.name = "Generated";
    island.AddTile(Plain("velmora_forest"));
    island.AddTile(std::make_unique<StatueTileStruct>("velmora_hub_statue", 0, 0));
    EXPECT_EQ(island.Name(), "Generated");  // made by the generator: no special name
    engine::BinaryWriter w;
    island.Save(w);
    engine::BinaryReader r(w.Bytes());
    IslandMapStruct loaded(r, CURRENT);
    // Checked before Name is called, because Name changes this field: it first holds the statue's
    // key and afterwards the key of the hub's own name. Swapping these checks would make this one
    // fail.
    EXPECT_EQ(loaded.islandSpecialTileNameId, "velmora_hub_statue");
    EXPECT_EQ(loaded.Name(), TranslationHandler::Translate("trade_hub_island"));
    EXPECT_EQ(loaded.islandSpecialTileNameId, "trade_hub_island");
    // The special name covers the stored one without overwriting it.
    EXPECT_EQ(loaded.name, "Generated");
}

TEST_F(IslandBlockTest, OldMansionIslandTypeIsAGemMine) {
    for (const auto& [version, type] : std::vector<std::pair<int32_t, IslandMapStruct::IslandType>>{
             {10, IslandMapStruct::IslandType::GemMine}, {11, IslandMapStruct::IslandType::Mansion}}) {
        engine::BinaryWriter w;
        w.WriteInt32(0);
        w.WriteFloat(1.f);
        w.WriteFloat(2.f);
        w.WriteBool(false);
        w.WriteInt32(3);
        // Type number 20 stands for a gem mine up to version 10 and for a mansion from 11 on. The
        // two blocks are identical, so the version passed to the reader makes the whole
        // difference.
        w.WriteInt32(20);
        w.WriteInt32(0);
        w.WriteString("Old");
        engine::BinaryReader r(w.Bytes());
        EXPECT_EQ(IslandMapStruct(r, version).islandType, type) << version;
    }
}

TEST_F(IslandBlockTest, MapBlockRoundTrips) {
    // Two different codes at places whose column and row differ, so a grid read with its axes
    // swapped would not match.
    map->tileTypes[1][2] = GameMap::RED_ZONE_MASK;
    map->tileTypes[3][0] = GameMap::YELLOW_ZONE_BORDER;
    IslandMapStruct& a = AddIsland();
    a.name = "A";
    // Index 15 is the storage, which brings a filled inventory into the map block.
    a.AddTile(AllClasses()[15].make());
    IslandMapStruct& b = AddIsland(IslandMapStruct::Ownership::Purchasable);
    b.name = "B";
    // The map holds a pointer to its capital while the block holds a number. The second island is
    // chosen because its number, 1, can't be mistaken for a default of 0.
    map->capitalIsland = &b;
    map->GenerateResourceOrigins();
    // Unequal sides and a revealed corner at (4, 2), the last cell, check the size and the order
    // of the flags. Its neighbour (3, 2) must stay hidden.
    map->revealMap = std::make_unique<RevealMap>(5, 3);
    map->revealMap->Reveal(4, 2);
    engine::BinaryWriter w;
    map->Save(w);

    engine::BinaryReader r(w.Bytes());
    GameMap loaded(r, CURRENT);
    EXPECT_EQ(r.Remaining(), 0u);
    engine::BinaryWriter again;
    loaded.Save(again);
    EXPECT_EQ(again.Bytes(), w.Bytes());
    EXPECT_EQ(loaded.GetCapitalIslandId(), 1);
    EXPECT_EQ(loaded.tileTypes[1][2], GameMap::RED_ZONE_MASK);
    ASSERT_NE(loaded.revealMap, nullptr);
    EXPECT_TRUE(loaded.revealMap->IsRevealed(4, 2));
    EXPECT_FALSE(loaded.revealMap->IsRevealed(3, 2));
}

// A map block of an old version: no zones, the given islands (each an empty island of that id),
// a capital index, no origins, and (from version 8) a reveal map of that size with its last flag set.
Bytes OldMapBlock(int32_t version, const std::vector<int32_t>& islandIds, int32_t capital, int32_t revealW,
                  int32_t revealH) {
    engine::BinaryWriter w;
    w.WriteInt32(6);
    w.WriteInt32(6);
    // One zone code for each of the 6 by 6 tiles. Before version 9 the map has none, and the flag
    // below follows the size directly.
    if (version >= 9)
        for (int i = 0; i < 36; ++i) w.WriteInt32(0);
    w.WriteBool(false);
    w.WriteInt32(static_cast<int32_t>(islandIds.size()));
    for (int32_t id : islandIds) {
        w.WriteInt32(0);
        w.WriteFloat(0.f);
        w.WriteFloat(0.f);
        w.WriteBool(false);
        w.WriteInt32(id);
        w.WriteInt32(0);
        w.WriteInt32(0);
        w.WriteString("Isle " + std::to_string(id));
    }
    w.WriteInt32(capital);
    FactionRelationship().Write(w);
    // An origin count of 0 is not the same as no count: version 7 and later load with no origins,
    // while version 6 makes new ones.
    if (version >= 7) w.WriteInt32(0);
    // The fog record came with version 8.
    if (version >= 8) {
        w.WriteBool(true);
        w.WriteInt32(revealW);
        w.WriteInt32(revealH);
        // Sets the flag of the last cell alone, so one misplaced flag is enough to make a check
        // fail.
        for (int32_t i = 0; i < revealW * revealH; ++i) w.WriteBool(i == revealW * revealH - 1);
    }
    return w.Bytes();
}

TEST_F(IslandBlockTest, VersionEightMapIsFourByFourWithItsFogInTheCorner) {
    // The fog is 3 by 2 cells, so its single revealed cell is (2, 1).
    const Bytes bytes = OldMapBlock(8, {0, 1}, 0, 3, 2);
    engine::BinaryReader r(bytes);
    GameMap loaded(r, 8);
    EXPECT_EQ(r.Remaining(), 0u);
    // The block says 6 by 6, yet a map without zone codes loads as 4 by 4 with each code 0. The
    // stored size must still be read to reach the fields behind it.
    EXPECT_EQ(loaded.mapTileWidth, 4);
    EXPECT_EQ(loaded.mapTileHeight, 4);
    for (const auto& column : loaded.tileTypes)
        for (int32_t code : column) EXPECT_EQ(code, 0);
    ASSERT_NE(loaded.revealMap, nullptr);
    // The small fog map is placed in the corner of one that is 792 by 792. Cells keep their
    // coordinates, so (2, 1) is still the revealed one.
    EXPECT_EQ(loaded.revealMap->w, 792);
    EXPECT_EQ(loaded.revealMap->h, 792);
    EXPECT_TRUE(loaded.revealMap->IsRevealed(2, 1));
    EXPECT_FALSE(loaded.revealMap->IsRevealed(1, 1));
    EXPECT_EQ(loaded.resourceOriginDictionary.size(), 0u);
}

TEST_F(IslandBlockTest, MapsFromBeforeOriginsGetNewOnes) {
    // Version 6 ends after the faction data, so the fog size passed here goes unused.
    const Bytes bytes = OldMapBlock(6, {0}, 0, 1, 1);
    engine::BinaryReader r(bytes);
    GameMap loaded(r, 6);
    EXPECT_EQ(r.Remaining(), 0u);
    // With no origins in the block, the load generates one for each tradeable good.
    EXPECT_EQ(loaded.resourceOriginDictionary.size(), GameMap::TRADEABLE_GOODS.size());
    EXPECT_EQ(*loaded.GetResourceOrigin("res_wheat"), engine::Vector2(3.f, 0.f));
}

TEST_F(IslandBlockTest, DuplicateIslandIdsKeepTheFirstAndBadCapitalsFail) {
    // Four islands with ids 0, 1, 1 and 2. The second 1 is dropped, which moves island 2 to index
    // 2. Capital 2 therefore has to be looked up after the removal, or by id: position 2 in the
    // file is the duplicate.
    const Bytes bytes = OldMapBlock(9, {0, 1, 1, 2}, 2, 1, 1);
    engine::BinaryReader r(bytes);
    GameMap loaded(r, 9);
    ASSERT_EQ(loaded.islands.size(), 3u);
    EXPECT_EQ(loaded.islands[1]->name, "Isle 1");
    EXPECT_EQ(loaded.islands[2]->islandId, 2);
    EXPECT_EQ(loaded.GetCapitalIslandId(), 2);

    // With three islands, 3 is one past the last and -2 lies below the range. The load fails
    // instead of leaving the map with a wrong capital.
    for (int32_t capital : {3, -2}) {
        const Bytes bad = OldMapBlock(9, {0, 1, 2}, capital, 1, 1);
        engine::BinaryReader rb(bad);
        EXPECT_THROW(GameMap(rb, 9), engine::ReadError) << capital;
    }
}

TEST_F(IslandBlockTest, MapBlockKeepsItsGoal) {
    auto campaign = std::make_shared<MultipleConditions>(4);
    // Some progress is set, since a goal rebuilt from its type alone would start again without it.
    campaign->progress = 2;
    map->gamemodeSettings.wincondition = campaign;
    map->gamemodeSettings.extraBig = true;
    engine::BinaryWriter w;
    map->Save(w);
    engine::BinaryReader r(w.Bytes());
    GameMap loaded(r, CURRENT);
    EXPECT_EQ(r.Remaining(), 0u);
    // This setting was true on the saved map and is false here, so it is not part of the block.
    // The bytes of the second save match all the same.
    EXPECT_FALSE(loaded.gamemodeSettings.extraBig);
    ASSERT_NE(loaded.gamemodeSettings.wincondition, nullptr);
    EXPECT_EQ(loaded.GetGoalType(), SessionMap::GOAL_STORY_CAMPAIGN_MULTIPLE);
    EXPECT_EQ(loaded.gamemodeSettings.wincondition->progress, 2);
    EXPECT_EQ(loaded.GetWinconditionList().size(), 5u);
    engine::BinaryWriter again;
    loaded.Save(again);
    EXPECT_EQ(again.Bytes(), w.Bytes());
}

}  // namespace
}  // namespace velmora
