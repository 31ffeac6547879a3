/*
 * Puts trade posts, sages and a whole map through their binary save blocks and compares what comes
 * back. Blocks hold plain values in a fixed order, so Save and Load must agree on every step, and
 * a reader standing at its end shows that nothing was left over. Blocks in older layouts are
 * written by hand, value by value, because Save takes no version. Tests that load by key install
 * the record classes first. The last test saves nothing and instead asks a live map about
 * directions, goals and banks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/TranslationHandler.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Random.h"
#include "tests/world/WorldFixture.h"
#include "world/IslandTileStructFactory.h"
#include "world/TradeRecordRegistry.h"
#include "world/goals/MultipleConditions.h"
#include "world/goals/SupplyInnsCondition.h"
#include "world/records/BankTileStruct.h"
#include "world/records/InnTileStruct.h"
#include "world/records/TradePostTileStruct.h"
#include "world/records/WisemenTileStruct.h"

using namespace velmora;
using Sale = TradePostTileStruct::ItemSaleRecord;

namespace {

// Save takes no version, so Load has to be told which layout the fresh bytes have. This number
// must keep step with what Save writes.
constexpr int32_t CURRENT_VERSION = 17;

// The head that comes before a post's own fields. Load reads the key itself, so the block has to
// begin with it.
void WriteBaseBlock(engine::BinaryWriter& w, const char* key, int32_t version) {
    w.WriteString(key);
    w.WriteInt32(1);  // level
    // Versions 5 to 7 in the cases below have no biome. Writing it for them would push every later
    // value one place along, and the stock would be read from the wrong integers.
    if (version >= 9) w.WriteInt32(2);  // biome
    w.WriteInt32(0);
    w.WriteInt32(0);
    w.WriteInt32(0);  // flags
    w.WriteInt32(5);  // island
    w.WriteInt32(1);  // record
}

// A post's block as an older file holds it: base, stock of 6 with some stone, restock day 3,
// tax 18, two sale records, then the fields the version had.
std::vector<uint8_t> OldPostBlock(int32_t version) {
    engine::BinaryWriter w;
    WriteBaseBlock(w, "velmora_tradepost", version);
    // The stock is a capacity of 6, then one entry, which is 7 of res_stone.
    w.WriteInt32(6);
    w.WriteInt32(1);
    w.WriteString("res_stone");
    w.WriteInt32(7);
    w.WriteInt32(3);
    w.WriteInt32(18);
    // The number of sale records comes first, then a key and a price index for each.
    w.WriteInt32(2);
    w.WriteString("res_stone");
    w.WriteInt32(3);
    w.WriteString("res_tea");
    w.WriteInt32(1);
    if (version >= 6) w.WriteInt32(1);  // discount
    if (version >= 7) {
        // These base levels, 2 for stone and 0 for tea, differ from the sale indexes 3 and 1
        // above. A test can therefore tell a table that was read from one that was filled in by
        // default.
        w.WriteInt32(2);
        w.WriteString("res_stone");
        w.WriteInt32(2);
        w.WriteString("res_tea");
        w.WriteInt32(0);
        w.WriteInt32(3);     // level
        w.WriteInt32(1234);  // cash
        w.WriteInt32(77);    // traded
    }
    // True is stored because a post without this field loads as not abandoned, so the two cases
    // can't be confused.
    if (version >= 15) w.WriteBool(true);
    return w.TakeBytes();
}

// Saves a record and loads it into a default-made T, so T needs a default constructor. The class
// is fixed by the caller and the factory takes no part.
template <class T>
std::unique_ptr<T> RoundTrip(const T& record) {
    engine::BinaryWriter writer;
    record.Save(writer);
    engine::BinaryReader reader(writer.Bytes());
    auto back = std::make_unique<T>();
    back->Load(reader, CURRENT_VERSION);
    // Matching fields alone could hide a value that was saved but not read at the end of the
    // block. This catches it.
    EXPECT_TRUE(reader.AtEnd());
    return back;
}

class TradePostSaveTest : public velmora::testing::WorldTest {};

}  // namespace

TEST_F(TradePostSaveTest, PostRoundTripsEveryField) {
    TradePostTileStruct::OriginTable origins;
    for (const auto& key : TradePostTileStruct::possible_resource_ids) origins.Set(key, {3.f, 1.f});
    TradePostTileStruct post(IslandTileStruct::TRADEPOST_IDENTIFICATOR, 2, 4, ResourceContainer(6), 1, origins, 0, 0,
                             GameMap::BIOME_RED, false, true);
    // These differ from what a post gets when the fields are absent (discount 0, level 1, spent
    // 0), so a field dropped by Save or Load can't pass by luck.
    post.discountLevel = 2;
    post.tradePostLevel = 3;
    post.tradeMoneySpent = 456;
    post.buildingFlags = {111};

    auto back = RoundTrip(post);
    EXPECT_EQ(back->buildingType, "velmora_tradepost");
    EXPECT_EQ(back->buildingLevel, 2);
    EXPECT_EQ(back->islandId, 4);
    EXPECT_EQ(back->biome, GameMap::BIOME_RED);
    EXPECT_EQ(back->buildingFlags, post.buildingFlags);
    EXPECT_TRUE(ResourceContainer::AreEqual(back->tileItems, post.tileItems));
    EXPECT_EQ(back->tileItems.storageCapacity, 6);
    EXPECT_EQ(back->refreshDay, 1);
    // Tax, sale list, price table and cash were left to the constructor, so they are compared with
    // the post itself and not with fixed numbers.
    EXPECT_EQ(back->incomeTax, post.incomeTax);
    EXPECT_EQ(back->tradeableItems, post.tradeableItems);
    EXPECT_EQ(back->discountLevel, 2);
    // Equal sizes, together with every key of the saved table being found, also rule out extra
    // keys in the loaded one.
    ASSERT_EQ(back->priceIndexTable.size(), post.priceIndexTable.size());
    for (const auto& [key, index] : post.priceIndexTable) EXPECT_EQ(*back->priceIndexTable.Find(key), index);
    EXPECT_EQ(back->tradePostLevel, 3);
    EXPECT_EQ(back->moneyleft, post.moneyleft);
    EXPECT_EQ(back->tradeMoneySpent, 456);
    EXPECT_TRUE(back->abandoned);
    EXPECT_TRUE(back->IsAbandoned());
}

TEST_F(TradePostSaveTest, OlderPostsReadWithTheirDefaults) {
    struct Case {
        int32_t version;
        int32_t discount, level, spent;
        bool cashDrawn;  // 450 to 550 instead of the stored 1234
        int32_t stoneBase;
        bool abandoned;
    };
    // The versions sit on both sides of each change: 5 and 6 for the discount, 6 and 7 for level,
    // cash and base levels, 14 and 15 for abandonment. The step from 7 to 14 also crosses version
    // 9, where the biome joins the head.
    const std::vector<Case> cases = {
        {5, 0, 1, 0, true, 3, false},
        {6, 1, 1, 0, true, 3, false},
        {7, 1, 3, 77, false, 2, false},
        {14, 1, 3, 77, false, 2, false},
        {15, 1, 3, 77, false, 2, true},
    };
    for (const auto& c : cases) {
        // A new capture for each case, set up before Load, keeps the count of the cash message to
        // this one load.
        engine::LogCapture logs;
        const auto bytes = OldPostBlock(c.version);
        engine::BinaryReader reader(bytes);
        TradePostTileStruct post;
        post.Load(reader, c.version);
        EXPECT_TRUE(reader.AtEnd()) << c.version;
        EXPECT_EQ(post.tileItems.CountAmount("res_stone"), 7);
        EXPECT_EQ(post.refreshDay, 3);
        EXPECT_EQ(post.incomeTax, 18);
        EXPECT_EQ(post.tradeableItems, (std::vector<Sale>{{"res_stone", 3}, {"res_tea", 1}}));
        EXPECT_EQ(post.discountLevel, c.discount) << c.version;
        EXPECT_EQ(post.tradePostLevel, c.level) << c.version;
        EXPECT_EQ(post.tradeMoneySpent, c.spent) << c.version;
        // Before version 7 no cash is stored, so Load draws it and logs the amount once. The
        // stored 1234 lies outside 450 to 550, so a drawn amount can't pass for a stored one.
        if (c.cashDrawn) {
            EXPECT_GE(post.moneyleft, 450);
            EXPECT_LE(post.moneyleft, 550);
            EXPECT_EQ(logs.Count("Money left? " + std::to_string(post.moneyleft)), 1);
            // The base levels are the current ones.
            EXPECT_EQ(*post.priceIndexTable.Find("res_tea"), 1);
        } else {
            EXPECT_EQ(post.moneyleft, 1234);
            EXPECT_EQ(*post.priceIndexTable.Find("res_tea"), 0);
        }
        EXPECT_EQ(*post.priceIndexTable.Find("res_stone"), c.stoneBase) << c.version;
        EXPECT_EQ(post.abandoned, c.abandoned) << c.version;
    }
}

TEST_F(TradePostSaveTest, DamagedPriceLevelsAreKeptInsideTheRatioTable) {
    engine::BinaryWriter w;
    TradePostTileStruct post;
    post.tradeableItems = {{"res_stone", 2}};
    post.Save(w);
    auto bytes = w.TakeBytes();
    // The sale record's index follows the key "res_stone": put 9 there.
    const std::string key = "res_stone";
    // This finds the first res_stone in the bytes. The stock is written ahead of the sale records,
    // so the search is right only while the post's stock holds no stone.
    auto at = std::search(bytes.begin(), bytes.end(), key.begin(), key.end()) - bytes.begin();
    // The index follows the key's characters directly, so skipping the 9 characters of res_stone
    // lands on its first byte.
    const size_t index = static_cast<size_t>(at) + key.size();
    bytes[index] = 9;
    engine::BinaryReader reader(bytes);
    TradePostTileStruct back;
    back.Load(reader, CURRENT_VERSION);
    // The 9 comes back as 4, which gives a ratio of 1.5, so a bad number in a save does not reach
    // the price lookup as it stands.
    EXPECT_EQ(back.tradeableItems[0].priceIndex, 4);
    EXPECT_FLOAT_EQ(back.GetPriceRatio("res_stone"), 1.5f);
}

TEST_F(TradePostSaveTest, SagesMakeTheirFixedStockAndRoundTrip) {
    WisemenTileStruct sages(IslandTileStruct::WISEMEN_IDENTIFICATOR, 0, 3, ResourceContainer(6), 0, 400.f, 500.f,
                            120.f, 80.f);
    EXPECT_EQ(sages.moneyleft, 9999);
    EXPECT_EQ(sages.peopleToOperate, 0);
    // The starting angle is a whole number of degrees from 0 up to but not including 360, hence
    // the comparison with its own floor.
    EXPECT_GE(sages.angle, 0.f);
    EXPECT_LT(sages.angle, 360.f);
    EXPECT_EQ(sages.angle, std::floor(sages.angle));
    const std::vector<std::pair<std::string, int32_t>> stock = {
        {"res_medicine", 5}, {"res_gem", 5}, {"res_brick", 6}, {"res_lumber", 20}};
    for (const auto& [key, amount] : stock) EXPECT_EQ(sages.ownedItems.CountAmount(key), amount) << key;
    // 5 + 5 + 6 + 20 makes 36, so the total shows there is nothing in stock besides these four
    // goods.
    EXPECT_EQ(sages.ownedItems.ItemAmount(), 36);

    // Taking out all the gems leaves 31 items. Day 1 changes nothing, and day 0, the refresh day
    // given to the constructor, brings the gems back. A total of 36 again shows that the other
    // goods were not added a second time.
    sages.ownedItems.RemoveItem("res_gem", 5, true);
    sages.NewDay(1);  // not its day
    EXPECT_EQ(sages.ownedItems.CountAmount("res_gem"), 0);
    sages.NewDay(0);
    EXPECT_EQ(sages.ownedItems.CountAmount("res_gem"), 5);
    EXPECT_EQ(sages.ownedItems.ItemAmount(), 36);

    // Neither value can come from the constructor, which sets the money to 9999 and a
    // whole-numbered angle, so a match proves both were loaded.
    sages.moneyleft = 4321;
    sages.angle = 123.5f;
    auto back = RoundTrip(sages);
    EXPECT_TRUE(ResourceContainer::AreEqual(back->ownedItems, sages.ownedItems));
    EXPECT_EQ(back->refreshDay, 0);
    EXPECT_EQ(back->moneyleft, 4321);
    EXPECT_EQ(back->centerPosX, 400.f);
    EXPECT_EQ(back->centerPosY, 500.f);
    EXPECT_EQ(back->rotationRadiusX, 120.f);
    EXPECT_EQ(back->rotationRadiusY, 80.f);
    EXPECT_EQ(back->angle, 123.5f);
    // A good's cost is a list, and these lines look at its first entry: the amount for medicine
    // and the id for lumber.
    EXPECT_EQ(WisemenTileStruct::COSTS.at("res_medicine").front().amount, 200);
    EXPECT_EQ(WisemenTileStruct::COSTS.at("res_lumber").front().id, "gold");
}

TEST_F(TradePostSaveTest, TheFactoryMakesTheRegisteredClassesForTheirKeys) {
    TradeRecordRegistry::Install();
    auto post = IslandTileStructFactory::CreateForLoad("velmora_tradepost", CURRENT_VERSION);
    auto sages = IslandTileStructFactory::CreateForLoad("velmora_wisemen", CURRENT_VERSION);
    // The cast gives null for a wrong class and for an empty pointer alike, so one check covers
    // both.
    EXPECT_NE(dynamic_cast<TradePostTileStruct*>(post.get()), nullptr);
    EXPECT_NE(dynamic_cast<WisemenTileStruct*>(sages.get()), nullptr);
}

// A whole map with a goal, a trade post and the sages goes through the map block and back.
TEST_F(TradePostSaveTest, MapBlockKeepsItsGoalAndItsShops) {
    // The map's records are made again from their keys during loading, so the classes have to be
    // installed before that.
    TradeRecordRegistry::Install();
    map->gamemodeSettings.wincondition = std::make_shared<MultipleConditions>(4);
    // The third condition is the one looked up as FEED_THE_MONSTER after loading. Its 120 shows
    // that progress inside a nested goal is kept.
    static_cast<MultipleConditions&>(*map->gamemodeSettings.wincondition).allConditions[2]->progress = 120;
    IslandMapStruct& capital = AddIsland();
    map->capitalIsland = &capital;
    TradePostTileStruct::OriginTable origins;
    for (const auto& key : TradePostTileStruct::possible_resource_ids) origins.Set(key, {1.f, 1.f});
    AddRecord<TradePostTileStruct>(capital, IslandTileStruct::TRADEPOST_IDENTIFICATOR, 0, ResourceContainer(6), 2,
                                   origins, 2, 2, 0, true, false);
    // Added second, so it is islands[1] in the loaded map, while the capital is islands[0]. The
    // checks at the end depend on this order.
    IslandMapStruct& wandering = AddIsland(IslandMapStruct::Ownership::ByAiNonPurchasable,
                                           IslandMapStruct::IslandType::Wisemen);
    AddRecord<WisemenTileStruct>(wandering, IslandTileStruct::WISEMEN_IDENTIFICATOR, 0, ResourceContainer(6), 0, 300.f,
                                 300.f, 100.f, 100.f);

    engine::BinaryWriter writer;
    map->Save(writer);
    engine::BinaryReader reader(writer.Bytes());
    GameMap back(reader, CURRENT_VERSION);
    // Goal, islands and records share one stream, so a single value too many or too few in any of
    // them would upset whatever follows.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(back.GetGoalType(), Wincondition::STORY_CAMPAIGN_MULTIPLE);
    ASSERT_NE(back.GetMajorGoal(Wincondition::FEED_THE_MONSTER), nullptr);
    EXPECT_EQ(back.GetMajorGoal(Wincondition::FEED_THE_MONSTER)->progress, 120);
    EXPECT_EQ(back.GetWinconditionList().size(), 5u);
    const auto* post = dynamic_cast<TradePostTileStruct*>(back.islands[0]->tiles[0].get());
    ASSERT_NE(post, nullptr);
    // The constructor made the sale list, so the live record is the one place to get the expected
    // values from.
    const auto* original = static_cast<TradePostTileStruct*>(capital.tiles[0].get());
    EXPECT_EQ(post->tradeableItems, original->tradeableItems);
    EXPECT_NE(dynamic_cast<WisemenTileStruct*>(back.islands[1]->tiles[0].get()), nullptr);
}

TEST_F(TradePostSaveTest, MapAnswersTheGoalsQuestions) {
    TradeRecordRegistry::Install();
    map->gamemodeSettings.wincondition = std::make_shared<SupplyInnsCondition>(1, true);
    IslandMapStruct& capital = AddIsland(IslandMapStruct::Ownership::ByPlayer, IslandMapStruct::IslandType::None,
                                         {100.f, 100.f});
    map->capitalIsland = &capital;
    IslandMapStruct& innIsland = AddIsland(IslandMapStruct::Ownership::Purchasable, IslandMapStruct::IslandType::None,
                                           {500.f, 300.f});
    auto& inn = AddRecord<InnTileStruct>(innIsland, IslandTileStruct::INN_IDENTIFICATOR, 0);
    innIsland.visited = true;

    // The inn island lies 400 to the right of the capital and 200 further along y. Northeast is
    // expected, so a larger y means further north.
    EXPECT_EQ(map->GetDirectionFromCapital(1), TranslationHandler::Translate("direction_northeast"));
    // The assertion stops the test before the next line reads an empty result. A goal the map
    // doesn't have, like GET_RICH below, gives such an empty result.
    ASSERT_TRUE(map->GetCondition(Wincondition::SUPPLY_INNS).has_value());
    EXPECT_TRUE(map->GetCondition(Wincondition::SUPPLY_INNS)->revealed);
    EXPECT_FALSE(map->GetCondition(Wincondition::GET_RICH).has_value());

    // The daily tick counts the inn once the day's serving has brought it to full trust.
    velmora::testing::BusRecorder state({"GAME_STATE"});
    // The inn starts below full trust with bread and juice in store. It must be served before the
    // goal counts inns within the same tick, or progress would still be 0. One inn is the target,
    // so the game is won that day.
    inn.trustRating = 3;
    inn.breadStored = 2;
    inn.juiceStored = 1;
    SendDay(1);
    EXPECT_EQ(map->gamemodeSettings.wincondition->progress, 1);
    EXPECT_EQ(state.KeysWithValue(), (std::vector<std::string>{"GAME_VICTORY=7"}));

    // The bank that bails the player out is the first record of the first island with a bank.
    EXPECT_EQ(map->GetBailOutBankInvestment(), nullptr);
    // This bank becomes the second record on the island, behind the inn.
    AddRecord<BankTileStruct>(innIsland, IslandTileStruct::BANK_IDENTIFICATOR, 0);
    IslandMapStruct& bankIsland = AddIsland();
    auto& ownBank = AddRecord<BankTileStruct>(bankIsland, IslandTileStruct::BANK_IDENTIFICATOR, 0);
    // The inn island is the first with a bank, and its inn stands first there: no bail-out.
    EXPECT_EQ(map->GetBailOutBankInvestment(), nullptr);
    // This removes the second record, the bank, and the inn stays. The island then has no bank, so
    // the search moves on to the next one, where the bank stands first.
    innIsland.RemoveTile(1);
    // The addresses are compared, so the result must be the bank's own investment and not a copy.
    // It points into the record and is valid only as long as that record lives.
    EXPECT_EQ(map->GetBailOutBankInvestment(), &ownBank.investment);
}
