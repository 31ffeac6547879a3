// The ship shop's order and purchase, the workshops' module lists and Yvo's story workshop.
#include <gtest/gtest.h>

#include "buildings/processors/OraWorkshopProcessor.h"
#include "buildings/processors/ShipShopProcessor.h"
#include "buildings/processors/ShipWorkshopProcessor.h"
#include "buildings/processors/SpecialShipWorkshopProcessor.h"
#include "tests/buildings/processors/ProcessorFixture.h"
#include "world/records/OrasWorkshopTileStruct.h"

namespace velmora::testing {
namespace {

using Addon = ShipData::SHIP_ADDON;

// Covers the ship shop's delivery order and purchase, the module lists of three workshops and the
// story quest that leads to one of them. Rows come from a processor made afresh for the record on
// each reading, while the shop's order lives in a static offer that outlasts both processors and
// tests. That offer is therefore reset around every test. Faction level, the quest list, flags and
// the win condition decide which rows appear, and the fake panel and scene record what the clicks
// set off.
class ShipyardTest : public ProcessorTest {
protected:
    ShipyardTest() { ShipShopProcessor::Offer().Reset(); }
    // Runs before the base class and its members are destroyed, so the offer is dropped while the
    // session, panel and scene still exist.
    ~ShipyardTest() override { ShipShopProcessor::Offer().Reset(); }

    // The goods the shop's current order asks for, summed by good.
    std::vector<std::pair<std::string, int32_t>> OrderGoods() {
        std::vector<std::pair<std::string, int32_t>> goods;
        // Adds up slots of the same good, since an order may spread one good over several stacks.
        // Goods stay in the order they are first met, which the comparison with the expected
        // vector depends on.
        auto add = [&](const std::string& key, int32_t amount) {
            for (auto& good : goods)
                if (good.first == key) {
                    good.second += amount;
                    return;
                }
            goods.emplace_back(key, amount);
        };
        // Casting a null pointer gives null, so having no order and having one of another quest
        // type both end in an empty list.
        auto* quest = dynamic_cast<MLQ*>(ShipShopProcessor::Offer().Current());
        if (!quest) return goods;
        for (const auto& step : quest->steps)
            if (auto* delivery = dynamic_cast<MLQ::INTERMEDIATE_STEP_RESOUCE_DELIVERY*>(step.get()))
                for (const auto& slot : delivery->requiredItems.getRawItems())
                    if (slot) add(slot->key, slot->amount);
        return goods;
    }
};

TEST_F(ShipyardTest, AbandonedShopOffersOnlyItsNotice) {
    IslandMapStruct& island = Island("Wreck Bay");
    ShipVendorTileStruct& shop = ShipShop(island, true);
    // At level 0 a working shop would place an order, so its absence here comes from the shop
    // being abandoned.
    Faction(shop.getFactionKey(), 0);
    const List list = Rows(shop);
    EXPECT_EQ(list.welcomeMessage, "abandoned_shipshop");
    ASSERT_EQ(list.options.size(), 1u);
    EXPECT_TRUE(list.options[0].blankText);
    EXPECT_EQ(list.options[0].name, "building_abandoned");
    EXPECT_EQ(list.options[0].icon, Icon::CANCEL);
}

TEST_F(ShipyardTest, OrderFollowsTheShipwrightsRank) {
    struct Case {
        int32_t level;
        std::vector<std::pair<std::string, int32_t>> goods;
    };
    // Level 0 asks for 30 wood, level 1 for 50 lumber, and at level 2 the shop orders nothing.
    const Case cases[] = {{0, {{"res_wood", 30}}}, {1, {{"res_lumber", 50}}}, {2, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The offer is kept between readings, so without a reset the next level would meet the
        // order of the previous one.
        ShipShopProcessor::Offer().Reset();
        IslandMapStruct& island = Island("Yard");
        session.islandId = island.islandId;
        ShipVendorTileStruct& shop = ShipShop(island, false);
        Faction(shop.getFactionKey(), c.level);
        const List list = Rows(shop);
        EXPECT_EQ(list.welcomeMessage, "velmora_shipshop");
        EXPECT_EQ(OrderGoods(), c.goods);
        const std::vector<std::string> expected =
            c.goods.empty() ? std::vector<std::string>{"start_ship_purchase"}
                            : std::vector<std::string>{"start_ship_purchase", "resource_delivery_order"};
        EXPECT_EQ(Captions(list), expected);
        // Skipped at level 2, where there is no order to look at.
        if (auto* quest = ShipShopProcessor::Offer().Current()) {
            // Delivered back to the shop that ordered it.
            EXPECT_EQ(quest->GetOriginIslandId(), island.islandId);
            EXPECT_EQ(quest->GetTargetIslandId(), island.islandId);
        }
    }
}

TEST_F(ShipyardTest, SameVisitShowsTheSameOrderAndATakenOneMustBeFinishedFirst) {
    IslandMapStruct& island = Island("Yard");
    session.islandId = island.islandId;
    ShipVendorTileStruct& shop = ShipShop(island, false);
    Faction(shop.getFactionKey(), 0);

    // Pressing the row shows the offer; the quest joins the list later, when the offer is
    // accepted.
    Press(Rows(shop), "resource_delivery_order");
    ASSERT_EQ(scene.offers.size(), 1u);
    // Kept to compare identity: reading the rows again must return this same quest object and not
    // an equal new one.
    const QuestGenerator::Quest* offered = scene.offers[0].quest;
    EXPECT_EQ(offered, ShipShopProcessor::Offer().Current());
    Rows(shop);
    EXPECT_EQ(ShipShopProcessor::Offer().Current(), offered);

    // Accepting puts the quest in the session's list. From then on the order row is replaced by a
    // text notice, while ships can still be bought.
    ASSERT_TRUE(scene.offers[0].accept());
    EXPECT_EQ(session.questList.size(), 1u);
    const List after = Rows(shop);
    EXPECT_EQ(Captions(after), (std::vector<std::string>{"start_ship_purchase", "complete_quest_first"}));
    EXPECT_TRUE(Must(after, "complete_quest_first").blankText);
}

TEST_F(ShipyardTest, FullQuestListTurnsTheOrderIntoANotice) {
    IslandMapStruct& island = Island("Yard");
    ShipVendorTileStruct& shop = ShipShop(island, false);
    // Level 1 would bring a lumber order, so the notice below is due to the full quest list.
    Faction(shop.getFactionKey(), 1);
    FillQuestList();
    EXPECT_EQ(Captions(Rows(shop)), (std::vector<std::string>{"start_ship_purchase", "complete_quest_first"}));
}

TEST_F(ShipyardTest, PurchaseOpensTheStoreOnlyOnceThePanelHasClosed) {
    IslandMapStruct& island = Island("Yard");
    ShipVendorTileStruct& shop = ShipShop(island, false);
    const List list = Rows(shop);
    // Clicks directly and not through Press, which would also finish closing and hide the moment
    // in between.
    Must(list, "start_ship_purchase").clickCallback();
    EXPECT_EQ(panel.closes, 1);
    EXPECT_TRUE(scene.shipStores.empty());
    panel.FinishClosing();
    EXPECT_EQ(scene.shipStores, std::vector<int32_t>{shop.tileId});
}

TEST_F(ShipyardTest, EachWorkshopFitsItsOwnModules) {
    IslandMapStruct& island = Island("Docks");
    auto& basic = Building(island, IslandTileStruct::SHIP_WORKSHOP_IDENTIFICATOR);
    auto& special = Building(island, "velmora_special_workshop");
    auto& story = AddRecord<OrasWorkshopTileStruct>(island, IslandTileStruct::ORA_WORKSHOP_IDENTIFICATOR, 0);
    // An unbuilt story workshop has no upgrade row, so it is marked as built to compare its
    // modules with the others.
    story.isBuilt = true;
    struct Case {
        IslandTileStruct* record;
        Icon icon;
        std::vector<Addon> modules;
    };
    // The module lists are compared in order, each beginning with NONE. The basic and the story
    // workshop differ in one entry: the water barrel is missing from the second.
    const Case cases[] = {
        {&basic, Icon::ADD_MODULE,
         {Addon::NONE, Addon::AXES, Addon::BASKETS, Addon::IRON_PICKAXES, Addon::STEEL_PICKAXES, Addon::SAILS,
          Addon::SHOVELS, Addon::CRANE, Addon::SCYTHES, Addon::WATER_BARREL}},
        {&story, Icon::ADD_MODULE,
         {Addon::NONE, Addon::AXES, Addon::BASKETS, Addon::IRON_PICKAXES, Addon::STEEL_PICKAXES, Addon::SAILS,
          Addon::SHOVELS, Addon::CRANE, Addon::SCYTHES}},
        {&special, Icon::STORE,
         {Addon::NONE, Addon::SPYGLASS, Addon::SAILS_2, Addon::STURDY_PICKAXES, Addon::AUTOCHARGER,
          Addon::LIGHTNING_CATCHER, Addon::SCRAP_MAGNET, Addon::SCRAP_PROCESSOR}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record->buildingType);
        scene.shipUpgrades.clear();
        const List list = Rows(*c.record);
        // All three workshops use their building type as the header.
        EXPECT_EQ(list.welcomeMessage, c.record->buildingType);
        EXPECT_EQ(Captions(list), std::vector<std::string>{"start_ship_upgrade"});
        EXPECT_EQ(Must(list, "start_ship_upgrade").icon, c.icon);
        Press(list, "start_ship_upgrade");
        ASSERT_EQ(scene.shipUpgrades.size(), 1u);
        EXPECT_EQ(scene.shipUpgrades[0].first, c.record->tileId);
        EXPECT_EQ(scene.shipUpgrades[0].second, c.modules);
    }
}

TEST_F(ShipyardTest, YvosQuestIsOfferedOnlyWhileItCanStart) {
    IslandMapStruct& island = Island("Docks");
    auto& workshop = Building(island, IslandTileStruct::SHIP_WORKSHOP_IDENTIFICATOR);
    // The quest needs the campaign's win condition, so without it the workshop shows just its
    // upgrade row.
    EXPECT_EQ(Captions(Rows(workshop)), std::vector<std::string>{"start_ship_upgrade"}) << "sandbox game";

    Campaign();
    const List list = Rows(workshop);
    EXPECT_EQ(Captions(list), (std::vector<std::string>{"quest_8_name_menu", "start_ship_upgrade"}));
    Must(list, "quest_8_name_menu").hoverCallback();
    ASSERT_EQ(panel.characters.size(), 1u);
    EXPECT_EQ(panel.characters[0], (std::pair<std::string, std::string>{"yvo", "quest_8_intro_menu"}));

    // A quest with this key in the list is enough to block the offer; its steps play no part in
    // that.
    session.AddQuest(Quest(Steps(Visit(0, 0)), 0, 0, QuestGenerator::KEY_YVO_ORA));
    EXPECT_FALSE(ShipWorkshopProcessor::YvaOraQuestAvailable(session)) << "already running";
    // Each cause is removed before the next is set, so every refusal below has a single reason.
    session.questList.clear();
    session.AddFlag("9");
    EXPECT_FALSE(ShipWorkshopProcessor::YvaOraQuestAvailable(session)) << "already done";
    session.flagList.clear();
    // The filler quests carry no story key and the flags are empty, which leaves the lack of a
    // free slot as the cause.
    FillQuestList();
    EXPECT_FALSE(ShipWorkshopProcessor::YvaOraQuestAvailable(session)) << "no free quest slot";
}

// Adds the story workshop's own setting: a campaign map, an island and an unbuilt workshop on it.
// Tests then pick how far the quest has come, or set a story flag, before reading the rows.
class OraWorkshopTest : public ShipyardTest {
protected:
    // Members are initialised in the order they are declared, so island has to stay declared above
    // workshop, which is created on it.
    OraWorkshopTest()
        : island(Island("Ora's Cove")),
          workshop(AddRecord<OrasWorkshopTileStruct>(island, IslandTileStruct::ORA_WORKSHOP_IDENTIFICATOR, 0)) {
        Campaign();
    }
    // Two steps: index 0 is the visit to the workshop, index 1 the building of it. The argument
    // sets the current index, so 1 means the visit is done and the build row may appear.
    MLQ& YvoQuest(int32_t step) {
        auto quest = Quest(Steps(Visit(island.islandId, workshop.tileId),
                                 std::make_unique<MLQ::INTERMEDIATE_STEP_ORA_WORKSHOP>(island.islandId,
                                                                                      workshop.tileId)),
                           island.islandId, workshop.tileId, QuestGenerator::KEY_YVO_ORA);
        quest->currentStep = step;
        // Taken before the pointer is moved away. Moving it passes on ownership and leaves the
        // quest where it is, so the reference holds while the session keeps the quest.
        MLQ& ref = *quest;
        session.AddQuest(std::move(quest));
        return ref;
    }
    std::string BuildCaption() { return "build_building"; }

    IslandMapStruct& island;
    OrasWorkshopTileStruct& workshop;
};

TEST_F(OraWorkshopTest, OffersNothingBeforeYvosQuestReachesIt) {
    EXPECT_TRUE(Rows(workshop).options.empty());
    // At step 0 the visit is still open, so the workshop stays without rows even with the quest
    // running.
    YvoQuest(0);
    EXPECT_TRUE(Rows(workshop).options.empty());
}

TEST_F(OraWorkshopTest, StoryFlagFinishesTheWorkshopWithoutTheBuildRow) {
    session.AddFlag("SA");
    // Reading the rows is what marks the workshop as built here, so this call changes the record
    // and must come before the check on it.
    const List list = Rows(workshop);
    EXPECT_TRUE(workshop.isBuilt);
    EXPECT_EQ(Captions(list), std::vector<std::string>{"start_ship_upgrade"});
}

TEST_F(OraWorkshopTest, BuildingIsRefusedWithoutTheGoodsAndChangesNothing) {
    MLQ& quest = YvoQuest(1);
    Hold().Add("res_wood", 20, 99);
    // One stone short of the 8 needed, while the 20 wood would be enough.
    Hold().Add("res_stone", 7, 99);
    const List list = Rows(workshop);
    ASSERT_EQ(list.options.size(), 1u);
    EXPECT_EQ(list.options[0].icon, Icon::BUILD);
    list.options[0].clickCallback();
    EXPECT_FALSE(workshop.isBuilt);
    EXPECT_EQ(quest.currentStep, 1);
    EXPECT_EQ(Amount(Hold(), "res_wood"), 20);
    // A refusal leaves the panel open, so the player still sees the row.
    EXPECT_EQ(panel.closes, 0);
    EXPECT_TRUE(scene.workshopsBuilt.empty());
}

TEST_F(OraWorkshopTest, BuildingTakesTheGoodsCompletesTheStepAndClosesThePanel) {
    MLQ& quest = YvoQuest(1);
    // Five more than the 20 needed, which shows that the price is taken and not the whole stack.
    Hold().Add("res_wood", 25, 99);
    Hold().Add("res_stone", 8, 99);
    const List list = Rows(workshop);
    list.options[0].hoverCallback();
    ASSERT_EQ(panel.costHints.size(), 1u);
    EXPECT_EQ(panel.costHints[0].header, IslandTileStruct::ORA_WORKSHOP_IDENTIFICATOR);
    EXPECT_EQ(panel.costHints[0].costs.size(), 2u);

    list.options[0].clickCallback();
    // True right after the click: building doesn't wait for the panel to finish closing.
    EXPECT_TRUE(workshop.isBuilt);
    EXPECT_EQ(scene.workshopsBuilt, std::vector<int32_t>{workshop.tileId});
    // From 1 to 2, one past the last step, so both steps are done.
    EXPECT_EQ(quest.currentStep, 2);
    EXPECT_EQ(Amount(Hold(), "res_wood"), 5);
    EXPECT_EQ(Amount(Hold(), "res_stone"), 0);
    EXPECT_EQ(panel.completedQuests, std::vector<QuestGenerator::Quest*>{&quest});
    EXPECT_EQ(panel.closes, 1);
    EXPECT_FALSE(panel.pendingClose) << "closes without a callback";

    // A missing display in the scene does not undo the build.
    EXPECT_EQ(Captions(Rows(workshop)), std::vector<std::string>{"start_ship_upgrade"});
}

}  // namespace
}  // namespace velmora::testing
