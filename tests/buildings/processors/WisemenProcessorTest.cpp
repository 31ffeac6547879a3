// The wise men: which topics they offer under the story flags, what each talk sets and when, the
// final task that reveals the garden goal, their stock, and the turtle ship for golden eggs.
#include <gtest/gtest.h>

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/processors/WisemenProcessor.h"
#include "tests/buildings/processors/StoryFixture.h"
#include "world/ShipGenerator.h"
#include "world/records/ShippingOfficeTileStruct.h"
#include "world/records/WisemenTileStruct.h"

namespace velmora::testing {
namespace {

// The talks are made of pages that follow one another through their close callbacks, so the
// fixture adds a helper that reads a whole talk, next to the usual list of rows.
class WisemenTest : public StoryBuildingTest {
protected:
    WisemenTest() {
        island = &Island("Drifting Isle");
        wisemen = &AddRecord<WisemenTileStruct>(*island, IslandTileStruct::WISEMEN_IDENTIFICATOR, 0, ResourceContainer(8), 0,
                                                 0.f, 0.f, 1.f, 1.f);
        // A recognisable id, so the trade test can tell that the purchase was opened for this
        // record.
        wisemen->tileId = 3;
    }
    std::vector<std::string> Rows() {
        WisemenProcessor processor(wisemen);
        return Captions(processor.getBuildingOptions());
    }
    // Presses a topic and reads every page to its end; returns the pages' texts.
    std::vector<std::string> Talk(const std::string& caption, std::function<void()> beforeEachPage = nullptr) {
        // Lives until the talk has been read to its end, since the page callbacks run inside this
        // function.
        WisemenProcessor processor(wisemen);
        const auto list = processor.getBuildingOptions();
        const auto* row = Row(list, caption);
        EXPECT_NE(row, nullptr) << caption;
        // ASSERT cannot be used in a function that returns a value, so the missing row is reported
        // above and the null pointer is avoided by leaving here.
        if (!row) return {};
        row->clickCallback();
        panel.FinishClosing();
        std::vector<std::string> texts;
        // Closing a page can add the next one to the list while the loop runs. The size is
        // therefore read again each time and pages are reached by index, because growth would
        // invalidate iterators.
        for (size_t i = 0; i < scene.dialogues.size(); ++i) {
            EXPECT_EQ(scene.dialogues[i].portrait, "wiseman");
            EXPECT_EQ(scene.dialogues[i].header, "wiseman_name");
            texts.push_back(scene.dialogues[i].text);
            // Runs while the page is still open, so a test can see what has been set before the
            // page is closed.
            if (beforeEachPage) beforeEachPage();
            scene.dialogues[i].onClosed();
        }
        // The next talk in the same test must start with an empty list, or its loop would read
        // these pages again.
        scene.dialogues.clear();
        return texts;
    }
    void Eggs(int32_t n) { Hold().Add("res_golden_egg", n, 10); }

    IslandMapStruct* island = nullptr;
    WisemenTileStruct* wisemen = nullptr;
};

TEST_F(WisemenTest, OutsideTheCampaignOnlyTradeAndTheTurtleShip) {
    // These flags would bring up topics in a campaign. Without one they are ignored, and only the
    // turtle ship still follows its flag.
    Flags({"3", "SA", "HR", "S1"});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"start_item_purchase_wisemen"}));
    Flags({"SE"});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"purchase_turtle_ship", "start_item_purchase_wisemen"}));
}

TEST_F(WisemenTest, TopicsFollowTheStoryFlags) {
    Campaign();
    // The topic about the giants needs an island with a giant that has been visited, so the cases
    // switch only the visit on this one.
    IslandMapStruct& giantsIsland = Island("Giants");
    Building(giantsIsland, IslandTileStruct::GIANT_IDENTIFICATOR);
    struct Case {
        std::vector<const char*> flags;
        bool giantsVisited;
        std::vector<std::string> rows;
    };
    // The cases walk through the story. Each topic appears with its condition and goes once its
    // own flag is set: 3 ends the duduk, AD or 10 the scrolls, S2 the reward, 11 the seeds and 17
    // the final task. Trade stays as the last row throughout.
    const std::vector<Case> cases = {
        {{}, false, {"ask_about_duduk", "start_item_purchase_wisemen"}},
        {{}, true, {"ask_about_duduk", "ask_about_giants", "start_item_purchase_wisemen"}},
        {{"2", "SE"}, true, {"ask_about_duduk", "purchase_turtle_ship", "start_item_purchase_wisemen"}},
        {{"3"}, false, {"start_item_purchase_wisemen"}},
        {{"3", "SA"}, false, {"ask_about_scrolls", "start_item_purchase_wisemen"}},
        {{"3", "SA", "AD"}, false, {"start_item_purchase_wisemen"}},
        {{"3", "SA", "10", "HR"}, false, {"hand_restoration_reward", "start_item_purchase_wisemen"}},
        {{"3", "HR", "S2"}, false, {"ask_about_seeds", "start_item_purchase_wisemen"}},
        {{"3", "S2", "11"}, false, {"start_item_purchase_wisemen"}},
        {{"3", "11", "S1", "S2", "S3", "S4", "S5", "S6", "SC"}, false, {"the_final_task", "start_item_purchase_wisemen"}},
        {{"3", "11", "S1", "S2", "S3", "S4", "S5", "S6", "SC", "17"}, false, {"start_item_purchase_wisemen"}},
    };
    for (const Case& c : cases) {
        // Flags would otherwise pile up from case to case, and a topic finished earlier would stay
        // hidden.
        session.flagList.clear();
        for (const char* flag : c.flags) session.AddFlag(flag);
        giantsIsland.visited = c.giantsVisited;
        EXPECT_EQ(Rows(), c.rows) << ::testing::PrintToString(c.flags) << " visited " << c.giantsVisited;
    }
}

TEST_F(WisemenTest, EachTalkSetsItsFlagAtItsMoment) {
    Campaign();
    // The duduk flag comes after the last page.
    std::vector<bool> seen;
    // The hook notes the flag while each page is open. Two times false here and true afterwards
    // means it is set when the second page closes.
    EXPECT_EQ(Talk("ask_about_duduk", [&] { seen.push_back(session.hasFlag("3")); }),
              (std::vector<std::string>{"wisemen_duduk_1", "wisemen_duduk_2"}));
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
    EXPECT_TRUE(session.hasFlag("3"));

    // The scroll flag is set before the first page.
    Flags({"SA"});
    seen.clear();
    EXPECT_EQ(Talk("ask_about_scrolls", [&] { seen.push_back(session.hasFlag("10")); }).size(), 5u);
    // Round brackets make five entries of true; braces would make a list of two. True on the first
    // page shows the flag was set before any page was closed.
    EXPECT_EQ(seen, (std::vector<bool>(5, true)));

    // The seed comes with the page and its picture after it.
    Flags({"HR"});
    // The hook checks that no picture is shown while the page is open. The seed's picture may only
    // come once the page has been closed.
    EXPECT_EQ(Talk("hand_restoration_reward", [&] { EXPECT_TRUE(scene.itemPopups.empty()); }),
              (std::vector<std::string>{"hand_restoration_reward_details"}));
    EXPECT_TRUE(session.hasFlag("S2"));
    ASSERT_EQ(scene.itemPopups.size(), 1u);
    EXPECT_EQ(scene.itemPopups[0].first, "seed_2");

    // This topic appears because the talk before it set S2, so the talks in this test cannot be
    // reordered.
    EXPECT_EQ(Talk("ask_about_seeds").size(), 4u);
    EXPECT_TRUE(session.hasFlag("11"));
}

TEST_F(WisemenTest, TheFinalTaskRevealsTheGardenGoal) {
    Campaign();
    // The hidden goal is part of the campaign's combined one. The pointer is taken before the
    // talk, so the test sees this very condition being revealed and not a replacement.
    Wincondition* garden = map->gamemodeSettings.GetCondition(Wincondition::PLANT_PLANTS);
    ASSERT_NE(garden, nullptr);
    ASSERT_FALSE(garden->revealed);
    Flags({"3", "11", "S1", "S2", "S3", "S4", "S5", "S6", "SC"});
    std::vector<bool> seen;
    // Joins goal and flag with or, so the check fails if either of them comes before the last page
    // is closed.
    EXPECT_EQ(Talk("the_final_task", [&] { seen.push_back(garden->revealed || session.hasFlag("17")); }),
              (std::vector<std::string>{"quest_21_intro_1", "quest_21_intro_2", "quest_21_intro_3"}));
    EXPECT_EQ(seen, (std::vector<bool>(3, false)));
    EXPECT_TRUE(garden->revealed);
    EXPECT_TRUE(session.hasFlag("17"));
}

TEST_F(WisemenTest, TradeOpensTheirStock) {
    WisemenProcessor processor(wisemen);
    const auto list = processor.getBuildingOptions();
    const auto* row = Row(list, "start_item_purchase_wisemen");
    ASSERT_NE(row, nullptr);
    row->hoverCallback();
    EXPECT_EQ(panel.characters.back(), (std::pair<std::string, std::string>{"wiseman", "wiseman_trade_intro"}));
    row->clickCallback();
    // The purchase window waits until the panel has closed, like the hand-over of a talk.
    EXPECT_TRUE(scene.purchases.empty());
    panel.FinishClosing();
    ASSERT_EQ(scene.purchases.size(), 1u);
    EXPECT_EQ(scene.purchases[0].tileId, 3);
    EXPECT_EQ(scene.purchases[0].mode, 0);
    // Compared by address: the window must get the shared price table and the container of this
    // record, so that what is bought leaves the wise men's own stock.
    EXPECT_EQ(scene.purchases[0].prices, &WisemenTileStruct::COSTS);
    EXPECT_EQ(scene.purchases[0].stock, &wisemen->ownedItems);
}

TEST_F(WisemenTest, TooFewEggsBuyNoShip) {
    Flags({"SE"});
    // One egg short of the price of 10. The refusal must come before the question, so the player
    // is never asked about a ship that cannot be paid.
    Eggs(9);
    WisemenProcessor processor(wisemen);
    processor.PurchaseShip();
    EXPECT_EQ(scene.notices, (std::vector<std::string>{"cant_afford_ship"}));
    EXPECT_TRUE(scene.questions.empty());
}

TEST_F(WisemenTest, WithoutRoomForTheOldShipItIsSoldAndItsModulesMoveOver) {
    IslandMapStruct& port = Island("Port");
    auto& office = AddRecord<ShippingOfficeTileStruct>(port, IslandTileStruct::CARAVAN_OFFICE_IDENTIFICATOR, 0);
    while (office.GetFreeShipSlots() > 0) office.AddShip(*session.getPlayerShip());
    // Valid only until the purchase replaces the player's ship. Everything after that is read
    // through a newly fetched reference.
    ShipData& old = *session.getPlayerShip();
    old.crew = 8;
    old.shipPrice = 305;
    old.addonSlots = {{ShipData::SHIP_ADDON::AXES, 0.5f}, {ShipData::SHIP_ADDON::BASKETS, 1.0f},
                      {ShipData::SHIP_ADDON::STORAGE, 1.0f}};
    Eggs(10);
    Hold().Add("res_wood", 5, 20);

    WisemenProcessor processor(wisemen);
    processor.PurchaseShip();
    ASSERT_EQ(scene.questions.size(), 1u);
    EXPECT_EQ(scene.questions[0].text, "purchase_turtle_ship_message_warning_no_garage");
    // With no free slot there is no choice to make, so the yes completes the exchange at once,
    // without waiting for the panel to close.
    scene.questions[0].onYes();

    // A newly generated turtle ship supplies the expected limits, so the checks still hold when
    // its crew, tank or slots are changed.
    const ShipData turtle = ShipGenerator::GenerateShip(ShipData::SHIP_TYPE::TURTLE);
    const ShipData& now = *session.getPlayerShip();
    EXPECT_EQ(now.shipType, ShipData::SHIP_TYPE::TURTLE);
    // The crew moves over up to the new ship's limit; with room for fewer than 8 the rest would
    // not come along.
    EXPECT_EQ(now.crew, std::min(8, turtle.maxCrew));
    EXPECT_FLOAT_EQ(now.currentFuel, turtle.maxFuel * 0.5f);
    EXPECT_EQ(now.shipPrice, 5000);
    EXPECT_EQ(now.mainShipContainer.CountAmount("res_golden_egg"), 0);
    // The cargo moves to the new hold as well. Of what was loaded here, only the ten eggs of the
    // price are missing.
    EXPECT_EQ(now.mainShipContainer.CountAmount("res_wood"), 5);
    EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD), 122);  // 0.4 x 305 = 122
    // The old ship brings three modules, but the new one may have fewer slots. Only those that fit
    // are compared, each in its old position.
    const size_t fit = std::min<size_t>(3, turtle.addonSlots.size());
    for (size_t i = 0; i < fit; ++i) EXPECT_EQ(now.addonSlots[i], (std::vector<ShipData::ShipAddonSlot>{
                                                                      {ShipData::SHIP_ADDON::AXES, 0.5f},
                                                                      {ShipData::SHIP_ADDON::BASKETS, 1.0f},
                                                                      {ShipData::SHIP_ADDON::STORAGE, 1.0f}})[i]);
    EXPECT_EQ(now.addonSlots.size(), turtle.addonSlots.size());
    EXPECT_EQ(scene.reloads, 1);
    EXPECT_EQ(scene.sounds, (std::vector<std::string>{"purchase_done"}));
}

TEST_F(WisemenTest, AnOfficeWithRoomOffersToKeepTheOldShip) {
    IslandMapStruct& port = Island("Port");
    auto& office = AddRecord<ShippingOfficeTileStruct>(port, IslandTileStruct::CARAVAN_OFFICE_IDENTIFICATOR, 0);
    Eggs(10);
    // Kept as a pointer to show later that the player still has the very same ship after saying
    // yes.
    ShipData* old = session.getPlayerShip();
    old->shipPrice = 300;
    WisemenProcessor processor(wisemen);
    processor.PurchaseShip();
    ASSERT_EQ(scene.questions.size(), 1u);
    EXPECT_EQ(scene.questions[0].text, "purchase_turtle_ship_message");
    scene.questions[0].onYes();
    EXPECT_TRUE(scene.shipChoices.empty());  // once the panel is gone
    panel.FinishClosing();
    ASSERT_EQ(scene.shipChoices.size(), 1u);
    EXPECT_EQ(scene.shipChoices[0].oldShip, old);
    EXPECT_EQ(scene.shipChoices[0].newShip->shipType, ShipData::SHIP_TYPE::TURTLE);
    // The resale is four tenths of the old price: 0.4 x 300 = 120. It is only quoted here for the
    // choice.
    EXPECT_EQ(scene.shipChoices[0].resale, 120);
    EXPECT_EQ(scene.shipChoices[0].office, &office);
    EXPECT_EQ(session.getPlayerShip(), old);
    // The eggs stay in the hold until the player has chosen what becomes of the ships.
    EXPECT_EQ(old->mainShipContainer.CountAmount("res_golden_egg"), 10);
    ASSERT_TRUE(scene.shipChoices[0].payOnChoice);
    // The payment takes the ten eggs when it is called and reports success. It acts on the old
    // ship's hold, as that is still the player's.
    EXPECT_TRUE(scene.shipChoices[0].payOnChoice());
    EXPECT_EQ(old->mainShipContainer.CountAmount("res_golden_egg"), 0);
}

// Eggs sold or spent while the choice was open: the choice cannot be paid and takes nothing.
TEST_F(WisemenTest, TheShipChoiceCannotBePaidOnceTheEggsAreGone) {
    IslandMapStruct& port = Island("Port");
    AddRecord<ShippingOfficeTileStruct>(port, IslandTileStruct::CARAVAN_OFFICE_IDENTIFICATOR, 0);
    Eggs(10);
    WisemenProcessor processor(wisemen);
    processor.PurchaseShip();
    ASSERT_EQ(scene.questions.size(), 1u);
    scene.questions[0].onYes();
    panel.FinishClosing();
    ASSERT_EQ(scene.shipChoices.size(), 1u);
    ShipData& ship = *session.getPlayerShip();
    // Leaves 7 of the 10 eggs after the choice was opened, so the payment must count again when
    // called instead of relying on the earlier check.
    ship.mainShipContainer.RemoveItem("res_golden_egg", 3, true);
    EXPECT_FALSE(scene.shipChoices[0].payOnChoice());
    // A refused payment must not take part of the price, so all 7 are still there.
    EXPECT_EQ(ship.mainShipContainer.CountAmount("res_golden_egg"), 7);
}

TEST_F(WisemenTest, FactoryMakesTheWisemenProcessor) {
    EXPECT_NE(dynamic_cast<WisemenProcessor*>(BuildingProcessorFactory::GetTileProcessor(wisemen).get()), nullptr);
}

}  // namespace
}  // namespace velmora::testing
