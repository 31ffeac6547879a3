/*
 * Checks which options the trade post, market, storage and caravan office processors list, and
 * what choosing them does. A test adds a record to the fixture's island, wraps it in a processor,
 * compares the captions from getBuildingOptions and then fires a row's click or hover callback.
 * Effects are read from the record, the guild tickets and the recording panel and scenes. The
 * trade, selling and storage rows only ask the panel to close and act afterwards, so those tests
 * call panel.FinishClosing before looking for a result.
 */
#include "buildings/processors/CompanyOfficeProcessor.h"
#include "buildings/processors/MarketProcessor.h"
#include "buildings/processors/StorageProcessor.h"
#include "buildings/processors/TradePostProcessor.h"

#include "tests/buildings/EverydayProcessorFixture.h"
#include "tests/buildings/processors/StoryFixture.h"
#include "world/records/ShippingOfficeTileStruct.h"

namespace velmora::testing {
namespace {

class TradeBuildingsTest : public EverydayProcessorTest {
protected:
    // The reference is taken before the move, because the unique_ptr is empty afterwards while the
    // record itself stays where it is, owned by the island. Each call adds another trade post.
    TradePostTileStruct& Post() {
        auto record = std::make_unique<TradePostTileStruct>();
        record->buildingType = "velmora_tradepost";
        TradePostTileStruct& ref = *record;
        island.AddTile(std::move(record));
        return ref;
    }
    // Resources are changed by a difference, so the target is turned into one: with 5 tickets held
    // and 3 wanted, the change is -2.
    void SetTickets(int32_t n) {
        session.resources.ChangeResourceBy(ResourceHolder::GUILD_TICKET,
                                           n - session.resources.GetValue(ResourceHolder::GUILD_TICKET));
    }
    int32_t Tickets() const { return session.resources.GetValue(ResourceHolder::GUILD_TICKET); }

    IslandMapStruct& island = AddIsland();
};

TEST_F(TradeBuildingsTest, TradePostOffersTaxCutsUntilTheSecond) {
    TradePostTileStruct& post = Post();
    TradePostProcessor processor(&post);
    // One processor serves all levels, since it reads the record anew for each list. Levels 0 and
    // 1 still offer a cut; at 2 the row is gone.
    for (int32_t level : {0, 1, 2}) {
        post.discountLevel = level;
        const auto list = processor.getBuildingOptions();
        EXPECT_EQ(list.welcomeMessage, "trade_post_welcome_header");
        std::vector<std::string> expected{"start_item_purchase"};
        if (level < 2) expected.push_back("reduce_trade_post_tax");
        EXPECT_EQ(Rows(list), expected) << level;
        if (level < 2) {
            EXPECT_EQ(Find(list, "reduce_trade_post_tax")->icon, Icon::REDUCE_TAX);
        }
    }
    post.abandoned = true;
    const auto list = processor.getBuildingOptions();
    EXPECT_EQ(list.welcomeMessage, "abandoned_tradepost");
    EXPECT_EQ(Rows(list), std::vector<std::string>{"[building_abandoned]"});
}

TEST_F(TradeBuildingsTest, TaxStepsCostThreeThenSixTickets) {
    TradePostTileStruct& post = Post();
    TradePostProcessor processor(&post);
    struct Step {
        int32_t level, tickets, levelAfter, ticketsAfter;
        const char* hint;
        const char* by;
    };
    // The price is 3 * level + 3, so 3 tickets at level 0 and 6 at level 1. The hint names the
    // next level and 15 percent for each level reached: 15, then 30. In the second and last cases
    // the tickets fall one short, and both level and tickets stay as they were.
    const Step steps[] = {
        {0, 3, 1, 0, "tax_hint:1", "reduce_tax_by:15"},
        {1, 5, 1, 5, "tax_hint:2", "reduce_tax_by:30"},  // one short of six
        {1, 6, 2, 0, "tax_hint:2", "reduce_tax_by:30"},
        {0, 2, 0, 2, "tax_hint:1", "reduce_tax_by:15"},
    };
    for (const Step& s : steps) {
        post.discountLevel = s.level;
        SetTickets(s.tickets);
        ASSERT_EQ(processor.getUpgradeCost().size(), 1u);
        EXPECT_EQ(processor.getUpgradeCost()[0].amount, 3 * s.level + 3);
        EXPECT_EQ(processor.getUpgradeCost()[0].id, "guild_ticket");
        // Find points into the temporary list, which lives until the end of this statement, so the
        // callback has to be called in the same expression.
        Find(processor.getBuildingOptions(), "reduce_trade_post_tax")->hoverCallback();
        ASSERT_FALSE(panel.costHints.empty());
        EXPECT_EQ(panel.costHints.back().header, s.hint);
        EXPECT_EQ(panel.costHints.back().title, "");
        EXPECT_EQ(panel.costHints.back().text, s.by);
        EXPECT_EQ(panel.costHints.back().costs, processor.getUpgradeCost());
        EXPECT_TRUE(panel.explanations.empty()) << "a priced step is no error";
        const int closes = panel.closes;
        processor.ConfirmReduceTax();
        EXPECT_EQ(post.discountLevel, s.levelAfter) << s.level << " with " << s.tickets;
        EXPECT_EQ(Tickets(), s.ticketsAfter) << s.level << " with " << s.tickets;
        // The panel is asked to close whether or not the cut was paid for.
        EXPECT_EQ(panel.closes, closes + 1);
    }
}

TEST_F(TradeBuildingsTest, HandOverRowsCloseThePanel) {
    TradePostProcessor post(&Post());
    MarketProcessor market(&Building(island, "velmora_market"));
    StorageProcessor storage(&AddStorage(island));
    EXPECT_EQ(market.getBuildingOptions().welcomeMessage, "market_welcome_header");
    const std::pair<BuildingProcessor::BuildingOptionList, const char*> rows[] = {
        {post.getBuildingOptions(), "start_item_purchase"},
        {market.getBuildingOptions(), "start_selling_items"},
        {storage.getBuildingOptions(), "start_item_exchange"},
    };
    for (const auto& [list, caption] : rows) {
        EXPECT_EQ(Find(list, caption)->icon, Icon::TRADE);
        // The panel is shared by all three rows, so each close is measured against the count just
        // before the click.
        const int closes = panel.closes;
        Click(list, caption);
        EXPECT_EQ(panel.closes, closes + 1) << caption;
    }
}

TEST_F(TradeBuildingsTest, SceneGetsTheStorageAndTheShortfallNoticeButTheTaxHintStaysWithThePanel) {
    // The story scene is never passed to a processor; constructing it is what puts it in reach, so
    // it must exist before the first click.
    FakeStoryScene story;
    StorageTileStruct& store = AddStorage(island);
    StorageProcessor storage(&store);
    Click(storage.getBuildingOptions(), "start_item_exchange");
    EXPECT_TRUE(story.storages.empty()) << "the exchange waits for the panel";
    panel.FinishClosing();
    ASSERT_EQ(story.storages.size(), 1u);
    // Compares addresses: the scene must get the record's own inventory, as changes to a copy
    // would not reach the building.
    EXPECT_EQ(story.storages[0].first, &store.inventory);
    EXPECT_EQ(story.storages[0].second, 0);

    TradePostTileStruct& post = Post();
    post.discountLevel = 1;
    TradePostProcessor processor(&post);
    Find(processor.getBuildingOptions(), "reduce_trade_post_tax")->hoverCallback();
    // The hint goes to the panel's costHints and not to the story scene, which only hears about
    // the shortfall further down.
    EXPECT_TRUE(story.hints.empty());
    ASSERT_EQ(panel.costHints.size(), 1u);
    EXPECT_EQ(panel.costHints[0].header, "tax_hint:2");
    // The second cut costs six tickets, so five are refused with a notice and the level stays at
    // 1.
    SetTickets(5);
    processor.ConfirmReduceTax();
    EXPECT_EQ(story.notices, std::vector<std::string>{"cant_afford_trade_post_upgrade"});
    EXPECT_EQ(post.discountLevel, 1);
}

TEST_F(TradeBuildingsTest, CaravanOfficeListsCaravansOnlyWithShipsAssigned) {
    auto& office = AddRecord<ShippingOfficeTileStruct>(island, "velmora_caravan_office", 0);
    CompanyOfficeProcessor processor(&office);
    EXPECT_EQ(Rows(processor.getBuildingOptions()),
              (std::vector<std::string>{"[no_ships_assigned]", "[buy_ships_at_shipwright]"}));
    // A single ship is enough to replace both notes with the caravan row.
    office.AddShip(ShipData(ShipData::SHIP_TYPE::STARTER, 6, 1, 3, 5, 10, 20.f, 20.f, 0.5f, 2, 300, 1.f));
    const auto list = processor.getBuildingOptions();
    EXPECT_EQ(Rows(list), std::vector<std::string>{"navigate_caravans"});
    EXPECT_EQ(list.options[0].icon, Icon::STORE);
}

TEST_F(TradeBuildingsTest, TradePostAndMarketOpenTheirScreensForThePlayerShipOnceClosed) {
    Building(island, "velmora_storage");  // the buildings of interest sit past index 0
    TradePostTileStruct& postRecord = Post();
    IslandTileStruct& marketRecord = Building(island, "velmora_market");
    TradePostProcessor post(&postRecord);
    MarketProcessor market(&marketRecord);

    Click(post.getBuildingOptions(), "start_item_purchase");
    // This click comes before the panel has finished closing and takes the place of the trade
    // post's pending action. That is why the purchase has to be clicked again below, and why
    // exactly one exchange is recorded in the end.
    Click(market.getBuildingOptions(), "start_selling_items");
    EXPECT_TRUE(scene.exchanges.empty() && scene.stalls.empty()) << "nothing opens under the closing panel";
    panel.FinishClosing();  // the last close asked for is the market's
    // The pair is the building's tile id and a 0. With the building at index 0 both numbers would
    // be equal, and mixing them up would go unnoticed.
    EXPECT_EQ(scene.stalls, (std::vector<std::pair<int32_t, int32_t>>{{marketRecord.tileId, 0}}));
    Click(post.getBuildingOptions(), "start_item_purchase");
    panel.FinishClosing();
    EXPECT_EQ(scene.exchanges, (std::vector<std::pair<int32_t, int32_t>>{{postRecord.tileId, 0}}));
}

TEST_F(TradeBuildingsTest, MarketOffersNoSecondStall) {
    MarketProcessor market(&Building(island, "velmora_market"));
    scene.sceneFlags = {MarketProcessor::TRADE_FLAG};
    EXPECT_TRUE(Rows(market.getBuildingOptions()).empty()) << "a stall is already running";

    scene.sceneFlags.clear();
    Click(market.getBuildingOptions(), "start_selling_items");
    // The row was clicked while no stall was running, so the flag has to be looked at again once
    // the panel has closed. The name is spelled out here, which also pins the value behind
    // TRADE_FLAG.
    scene.sceneFlags = {"TRADING"};  // a stall started while the panel slid away
    panel.FinishClosing();
    EXPECT_TRUE(scene.stalls.empty());
}

// The discount level is left as made, whereas the earlier abandoned check ran at level 2, where
// the tax row is gone anyway.
TEST_F(TradeBuildingsTest, AbandonedTradePostOffersNeitherTradeNorTaxCut) {
    TradePostTileStruct& record = Post();
    record.abandoned = true;
    TradePostProcessor post(&record);
    const auto list = post.getBuildingOptions();
    EXPECT_EQ(list.welcomeMessage, "abandoned_tradepost");
    EXPECT_EQ(Rows(list), std::vector<std::string>{"[building_abandoned]"});
}

TEST_F(TradeBuildingsTest, CaravanListOpensOverTheOpenPanel) {
    auto& office = AddRecord<ShippingOfficeTileStruct>(island, "velmora_caravan_office", 0);
    office.AddShip(ShipData(ShipData::SHIP_TYPE::STARTER, 6, 1, 3, 5, 10, 20.f, 20.f, 0.5f, 2, 300, 1.f));
    CompanyOfficeProcessor processor(&office);
    Click(processor.getBuildingOptions(), "navigate_caravans");
    EXPECT_EQ(scene.caravanLists, std::vector<ShippingOfficeTileStruct*>{&office});
    // Unlike the trade rows, this one acts at once and never asks the panel to close.
    EXPECT_EQ(panel.closes, 0);
}

}  // namespace
}  // namespace velmora::testing
