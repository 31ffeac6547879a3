// The shipwreck's rescue and chicken, the singing carrot, the huge fish and the botanical garden:
// their rows under the story states, what each action takes and gives, and what they hand to the
// island scene.
#include <gtest/gtest.h>

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/processors/BotanicalGardenProcessor.h"
#include "buildings/processors/CarrotProcessor.h"
#include "buildings/processors/HugeFishProcessor.h"
#include "buildings/processors/ShipWreckProcessor.h"
#include "tests/buildings/processors/StoryFixture.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/records/BotanicalGardenTileStruct.h"
#include "world/records/CarrotTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"

namespace velmora::testing {
namespace {

using Wreck = ShipWreckChickenTileStruct;
using Cost = ResourceCostHint::ResourceCostRecord;

// The tests work on records placed on one island. The processors get no panel or scene from the
// tests, so what they do shows in the fake panel, the fake scene, the session and the record
// itself.
class SpecialIslandTest : public StoryBuildingTest {
protected:
    SpecialIslandTest() { island = &Island("Far Shore"); }

    // Builds a fresh processor on each call, so the rows reflect the record, flags and hold as
    // they are now. The captions keep the order of the rows, so a comparison with the result
    // checks the order too.
    template <class P>
    std::vector<std::string> RowsOf(IslandTileStruct& record) {
        P processor(&record);
        return Captions(processor.getBuildingOptions());
    }
    // Each call adds another wreck to the same island. Tests go on using an earlier reference
    // after adding a further wreck, so the records must keep their addresses.
    Wreck& NewWreck(int16_t status, int16_t stage = Wreck::NEEDS_WHEAT) {
        Wreck& wreck = AddRecord<Wreck>(*island, IslandTileStruct::SHIPWRECK_IDENTIFICATOR, 0);
        wreck.status = status;
        wreck.chickenStage = stage;
        return wreck;
    }
    // Presses the row with this caption on a fresh processor and lets the panel close.
    template <class P>
    void Press(IslandTileStruct& record, const std::string& caption) {
        // Processor and list stay in scope until the panel has finished closing, so an action
        // deferred to that moment runs while both still exist.
        P processor(&record);
        const auto list = processor.getBuildingOptions();
        const auto* row = Row(list, caption);
        // A failed ASSERT leaves this helper but not the calling test, so a missing caption is
        // usually followed by further failures in the caller.
        ASSERT_NE(row, nullptr) << caption;
        ASSERT_TRUE(row->clickCallback) << caption;
        row->clickCallback();
        // Actions that wait for the panel to close run here. Without this call a press such as the
        // carrot's song would leave nothing in the scene.
        panel.FinishClosing();
    }
    // Sets the gold to this amount instead of adding to it, so tests can place it exactly on or
    // just under a price.
    void Gold(double amount) { session.resources.gameResources[ResourceHolder::GOLD].resourceValue = amount; }

    IslandMapStruct* island = nullptr;
};

// ---- shipwreck ----

TEST_F(SpecialIslandTest, RescueIsOfferedOnlyToABigCrewInTheCampaign) {
    Wreck& wreck = NewWreck(Wreck::SHIPWRECKED);
    ShipData& ship = *session.getPlayerShip();
    // The capacity is high enough from the start, so the empty list below can only come from the
    // missing campaign.
    ship.maxCrew = 30;
    EXPECT_TRUE(RowsOf<ShipWreckProcessor>(wreck).empty());  // not a campaign
    Campaign();
    // The limit lies between 20 and 21. It is the ship's capacity that counts, not the crew
    // aboard.
    const std::vector<std::pair<int32_t, bool>> crews = {{20, false}, {21, true}, {30, true}};
    for (const auto& [crew, offered] : crews) {
        ship.maxCrew = crew;
        EXPECT_EQ(ShipWreckProcessor::isShipwreckQuestAvailable(session, wreck), offered) << crew;
        // The comparison with the expected list gives a bool, so one line covers both directions:
        // at 20 the lone quest row must be missing, at 21 and 30 it must be there.
        EXPECT_EQ(RowsOf<ShipWreckProcessor>(wreck) == std::vector<std::string>{"quest_15_name"}, offered) << crew;
    }
    // The ship still has room for 30 after the loop, so it is the changed status alone that
    // withdraws the rescue.
    wreck.status = Wreck::WAITING_FOR_CHICKEN;
    EXPECT_FALSE(ShipWreckProcessor::isShipwreckQuestAvailable(session, wreck));
}

TEST_F(SpecialIslandTest, RescueUnderWayIsNotOfferedAgain) {
    Campaign();
    Wreck& wreck = NewWreck(Wreck::SHIPWRECKED);
    ShipShop(Island("Ghost Town"), true);
    session.getPlayerShip()->maxCrew = 30;
    // Another story's quest does not hide the rescue.
    session.AddQuest(Quest(Steps(Visit(99, 99)), 0, 0, "yv1"));
    // The press only hands the quest to the scene as an offer. The session holds it once the test
    // accepts it further down.
    Press<ShipWreckProcessor>(wreck, "quest_15_name");
    ASSERT_EQ(scene.offers.size(), 1u);
    ASSERT_EQ(scene.offers[0]->GetSpecialIndex(), "swq");
    // Stands in for the player accepting the offer: ownership passes from the fake scene to the
    // session, and from then on both the query and the rows must treat the rescue as under way.
    ASSERT_TRUE(session.AddQuest(std::move(scene.offers[0])));
    EXPECT_FALSE(ShipWreckProcessor::isShipwreckQuestAvailable(session, wreck));
    EXPECT_TRUE(RowsOf<ShipWreckProcessor>(wreck).empty());
}

TEST_F(SpecialIslandTest, ChickenRowsFollowItsStory) {
    // The waiting and growing rows need this flag, as the end of the test shows by clearing it.
    Flags({"SE"});
    struct Case {
        int16_t status;
        int16_t stage;
        int32_t growth;
        std::vector<std::string> rows;
    };
    // The rows depend on status, stage and growth together. The edge is petting: a growth of 3
    // shows only the waiting row, while 4 puts petting in front of it.
    const std::vector<Case> cases = {
        {Wreck::NORMAL, Wreck::NEEDS_WHEAT, 0, {"island_empty"}},
        {Wreck::WAITING_FOR_CHICKEN, Wreck::NEEDS_WHEAT, 0, {"deliver_wheat"}},
        {Wreck::WAITING_FOR_CHICKEN, Wreck::NEEDS_EGG, 0, {"put_an_egg"}},
        {Wreck::WAITING_FOR_CHICKEN, Wreck::GROWING, 3, {"wait_x_days"}},
        {Wreck::WAITING_FOR_CHICKEN, Wreck::GROWING, 4, {"pet_chicken", "wait_x_days"}},
    };
    for (const Case& c : cases) {
        Wreck& wreck = NewWreck(c.status, c.stage);
        wreck.chickenGrowth = c.growth;
        EXPECT_EQ(RowsOf<ShipWreckProcessor>(wreck), c.rows) << c.status << "/" << c.stage << "/" << c.growth;
    }
    session.flagList.clear();  // before the rescue ends nothing grows here
    EXPECT_TRUE(RowsOf<ShipWreckProcessor>(NewWreck(Wreck::WAITING_FOR_CHICKEN)).empty());
}

TEST_F(SpecialIslandTest, GrownChickenOffersEggsPettingAndTheWheatItHasRoomFor) {
    // Loads texts with a {0} placeholder so that the numbers appear in the captions. Without such
    // texts a caption is just its key, which would hide the amounts this test is about.
    const auto useTexts = [] {
        const auto file = std::filesystem::path(std::getenv("VELMORA_DATA_DIR")) / "chicken-texts.xml";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before SetLanguage reads the file.
        std::ofstream(file) << "<lang><line key=\"provide_wheat\">wheat {0}</line>"
                               "<line key=\"take_eggs\">eggs {0}</line>"
                               "<line key=\"wait_x_days\">days {0}</line></lang>";
        TranslationHandler::getInstance().SetLanguage("en", file);
    };
    useTexts();
    Wreck& wreck = NewWreck(Wreck::CHICKEN);
    // The chicken has room for more wheat but the hold has none, so the row asks the player to
    // bring some instead of offering an amount.
    wreck.wheatStored = 9;
    EXPECT_EQ(RowsOf<ShipWreckProcessor>(wreck),
              (std::vector<std::string>{"wait_until_lays", "pet_chicken", "bring_wheat_to_the_chicken"}));
    // The offered amount is the room left, not what the hold carries: the store takes 15, so 15 -
    // 9 = 6 of the 20 are offered.
    Hold().Add("res_wheat", 20, 20);
    wreck.eggsStored = 2;
    EXPECT_EQ(RowsOf<ShipWreckProcessor>(wreck), (std::vector<std::string>{"eggs 2", "pet_chicken", "wheat 6"}));
    // At 15 the store is full and the wheat row disappears, although the hold still carries wheat.
    wreck.wheatStored = 15;
    EXPECT_EQ(RowsOf<ShipWreckProcessor>(wreck), (std::vector<std::string>{"eggs 2", "pet_chicken"}));

    Flags({"SE"});
    Wreck& chick = NewWreck(Wreck::WAITING_FOR_CHICKEN, Wreck::GROWING);
    // Three days of growth leave 12 to wait, which puts the end of growing at 15. Growth 3 is also
    // still too early for petting.
    chick.chickenGrowth = 3;
    EXPECT_EQ(RowsOf<ShipWreckProcessor>(chick), (std::vector<std::string>{"days 12"}));

    // Rows are found by their translated caption, so the press has to name the filled-in text and
    // not the key.
    Press<ShipWreckProcessor>(wreck, "eggs 2");
    EXPECT_EQ(Hold().CountAmount("res_golden_egg"), 2);
    EXPECT_EQ(wreck.eggsStored, 0);
}

TEST_F(SpecialIslandTest, WheatMakesTheNestAndTheEggStartsTheChick) {
    Flags({"SE"});
    Wreck& wreck = NewWreck(Wreck::WAITING_FOR_CHICKEN);
    Hold().Add("res_wheat", 20, 20);
    Hold().Add("res_wheat", 20, 20);
    Hold().Add("res_wheat", 20, 20);
    Hold().Add("res_wheat", 20, 20);
    // Four stacks of 20 and this one of 19 make 99, one short of the 100 the nest needs.
    Hold().Add("res_wheat", 19, 20);
    ShipWreckProcessor processor(&wreck);
    auto list = processor.getBuildingOptions();
    // The same list serves this press and the next. The first fails and the second succeeds after
    // one more wheat is added, so the callback has to check the hold when pressed, not when the
    // row was made.
    list.options[0].clickCallback();
    EXPECT_EQ(scene.notices, (std::vector<std::string>{"not_enough_wheat_in_the_storage"}));
    EXPECT_EQ(wreck.chickenStage, Wreck::NEEDS_WHEAT);

    Hold().Add("res_wheat", 1, 20);
    list.options[0].clickCallback();
    // The delivery takes all 100 at once. The failed press before it took nothing, or the single
    // wheat added since would not have been enough.
    EXPECT_EQ(Hold().CountAmount("res_wheat"), 0);
    EXPECT_EQ(wreck.chickenStage, Wreck::NEEDS_EGG);
    EXPECT_EQ(panel.closes, 0);  // the panel stays and shows the next step
    // One refresh for two presses: the refused one must leave the panel as it was.
    ASSERT_EQ(panel.refreshed.size(), 1u);
    EXPECT_EQ(Captions(panel.refreshed[0]), (std::vector<std::string>{"put_an_egg"}));
    EXPECT_EQ(scene.chickenRefreshes, 1);

    // Press builds new rows from the record, because the list above still holds the delivery row
    // of the earlier stage.
    Press<ShipWreckProcessor>(wreck, "put_an_egg");
    EXPECT_EQ(wreck.chickenStage, Wreck::GROWING);
    // The notice of the refused delivery is still recorded, so only the newest one is compared.
    EXPECT_EQ(scene.notices.back(), "egg_delivered");
}

TEST_F(SpecialIslandTest, EggsStayWhenTheHoldIsFull) {
    Wreck& wreck = NewWreck(Wreck::CHICKEN);
    wreck.eggsStored = 3;
    // Expand takes the new size, not an increase: the hold shrinks from the fixture's 20 slots to
    // one. The stone then occupies that slot, and eggs cannot share it.
    Hold().Expand(1);
    Hold().Add("res_stone", 1, 20);
    Press<ShipWreckProcessor>(wreck, "take_eggs");
    // All three eggs must still be in the nest. Emptying it before the hold has accepted them
    // would lose them.
    EXPECT_EQ(wreck.eggsStored, 3);
    EXPECT_EQ(Hold().CountAmount("res_golden_egg"), 0);
    EXPECT_EQ(scene.notices, (std::vector<std::string>{"dont_have_enough_storage_space"}));
}

TEST_F(SpecialIslandTest, ProvidingWheatMovesWhatFits) {
    Wreck& wreck = NewWreck(Wreck::CHICKEN);
    wreck.wheatStored = 9;
    Hold().Add("res_wheat", 20, 20);
    Press<ShipWreckProcessor>(wreck, "provide_wheat");
    // The store is filled from 9 to its limit of 15, so 6 wheat move and 20 - 6 = 14 remain in the
    // hold.
    EXPECT_EQ(wreck.wheatStored, 15);
    EXPECT_EQ(Hold().CountAmount("res_wheat"), 14);
    EXPECT_EQ(scene.chickenRefreshes, 1);
}

// ---- carrot ----

TEST_F(SpecialIslandTest, CarrotSingsEveryThreeDays) {
    auto& carrot = AddRecord<CarrotTileStruct>(*island, IslandTileStruct::CARROT_IDENTIFICATOR, 0);
    // A recognisable id, so the check on the scene proves that the song starts at this carrot.
    carrot.tileId = 4;
    CarrotProcessor processor(&carrot);
    const auto list = processor.getBuildingOptions();
    ASSERT_EQ(Captions(list), (std::vector<std::string>{"start_carrot_song"}));
    list.options[0].hoverCallback();
    EXPECT_EQ(panel.characters.back(), (std::pair<std::string, std::string>{"carrot", "carrot_let_me_sing"}));
    list.options[0].clickCallback();
    // The click alone starts nothing; the song is handed over once the panel has closed.
    EXPECT_TRUE(scene.carrotSongs.empty());
    panel.FinishClosing();
    EXPECT_EQ(scene.carrotSongs, (std::vector<int32_t>{4}));
    EXPECT_EQ(carrot.daysLeft, 3);
    list.options[0].clickCallback();  // a stale press sings no second song
    panel.FinishClosing();
    EXPECT_EQ(scene.carrotSongs.size(), 1u);
    EXPECT_EQ(RowsOf<CarrotProcessor>(carrot), (std::vector<std::string>{"come_back_in_x_days"}));
}

TEST_F(SpecialIslandTest, BestFriendsGetTheFourthSeedOnce) {
    auto& carrot = AddRecord<CarrotTileStruct>(*island, IslandTileStruct::CARROT_IDENTIFICATOR, 0);
    Campaign();
    // Two levels are defined, and the award belongs to the second. The test sets relationshipLevel
    // directly, so the point thresholds play no part.
    FactionRelationship::Faction faction(IslandTileStruct::CARROT_IDENTIFICATOR, "carrot",
                                         {{"friend", "", 10}, {"best_friend", "", 20}});
    faction.relationshipLevel = 1;
    map->factions.availableFactions.Set(IslandTileStruct::CARROT_IDENTIFICATOR, faction);
    EXPECT_EQ(RowsOf<CarrotProcessor>(carrot), (std::vector<std::string>{"start_carrot_song"}));
    // The level is raised on the faction the map holds, not on the local one it was set from,
    // because the processor reads the map's.
    map->factions.GetFaction(IslandTileStruct::CARROT_IDENTIFICATOR)->relationshipLevel = 2;
    EXPECT_EQ(RowsOf<CarrotProcessor>(carrot), (std::vector<std::string>{"friendship_award", "start_carrot_song"}));

    Press<CarrotProcessor>(carrot, "friendship_award");
    // The flag is set by the press itself, before the dialogue is closed, so the seed does not
    // depend on the player reading on.
    EXPECT_TRUE(session.hasFlag("S4"));
    ASSERT_EQ(scene.dialogues.size(), 1u);
    EXPECT_EQ(scene.dialogues[0].portrait, "carrot");
    EXPECT_EQ(scene.dialogues[0].header, "velmora_carrot");
    EXPECT_EQ(scene.dialogues[0].text, "carrot_seed_award");
    EXPECT_EQ(scene.dialogues[0].button, "button_thank_you_generic");
    EXPECT_TRUE(scene.itemPopups.empty());
    // Closing the dialogue brings up the seed's picture. The check before this line makes sure
    // that the two do not appear together.
    scene.dialogues[0].onClosed();
    ASSERT_EQ(scene.itemPopups.size(), 1u);
    EXPECT_EQ(scene.itemPopups[0].first, "seed_4");
    EXPECT_EQ(RowsOf<CarrotProcessor>(carrot), (std::vector<std::string>{"start_carrot_song"}));
}

// ---- huge fish ----

TEST_F(SpecialIslandTest, FishRowsFollowWaterAndItsName) {
    IslandTileStruct& fish = Building(*island, IslandTileStruct::HUGE_FISH_IDENTIFICATOR);
    ShipData& ship = *session.getPlayerShip();
    // Without water there is nothing to feed with, so the row only asks for some and is marked as
    // blank text.
    ship.waterStored = 0;
    HugeFishProcessor blank(&fish);
    auto list = blank.getBuildingOptions();
    EXPECT_EQ(list.welcomeMessage, "velmora_hugefish");
    EXPECT_EQ(Captions(list), (std::vector<std::string>{"bring_water"}));
    EXPECT_TRUE(list.options[0].blankText);

    ship.waterStored = 5;
    EXPECT_EQ(RowsOf<HugeFishProcessor>(fish), (std::vector<std::string>{"start_feeding_fish_new"}));
    // This flag reveals the fish's name, which changes both the greeting and the caption of the
    // feeding row. A null session counts as not revealed.
    Flags({"16"});
    EXPECT_TRUE(HugeFishProcessor::NameRevealed(&session));
    EXPECT_FALSE(HugeFishProcessor::NameRevealed(nullptr));
    HugeFishProcessor named(&fish);
    list = named.getBuildingOptions();
    EXPECT_EQ(list.welcomeMessage, "sam_name");
    EXPECT_EQ(Captions(list), (std::vector<std::string>{"start_feeding_fish_sam"}));
}

TEST_F(SpecialIslandTest, FeedingGivesWhatTheGoalStillWantsAndAtLeastOne) {
    IslandTileStruct& fish = Building(*island, IslandTileStruct::HUGE_FISH_IDENTIFICATOR);
    fish.tileId = 2;
    ShipData& ship = *session.getPlayerShip();
    struct Case {
        bool goal;
        int32_t progress;  // of a 30-apple goal
        int32_t water;
        int32_t fed;
    };
    // The amount is what the goal of 30 still lacks, capped by the water aboard and never below
    // one. Progress 18 leaves 12; with 7 water only 7 of 30 are fed; a finished goal leaves 0,
    // which is raised to 1, and so is the case without a goal.
    const std::vector<Case> cases = {
        {false, 0, 30, 1}, {true, 18, 30, 12}, {true, 0, 1, 1}, {true, 30, 10, 1}, {true, 0, 7, 7},
    };
    for (const Case& c : cases) {
        if (c.goal) {
            auto goal = std::make_shared<FeedTheMonsterCondition>(30, true);
            goal->progress = c.progress;
            map->gamemodeSettings.wincondition = goal;
        } else {
            map->gamemodeSettings.wincondition.reset();
        }
        ship.waterStored = c.water;
        // Cleared for each case, so the exact comparison sees this press alone and would also
        // catch a second feeding.
        scene.feedings.clear();
        Press<HugeFishProcessor>(fish, "start_feeding_fish_new");
        EXPECT_EQ(scene.feedings, (std::vector<std::pair<int32_t, int32_t>>{{2, c.fed}}))
            << c.goal << " " << c.progress << " " << c.water;
    }
}

// ---- botanical garden ----

class GardenTest : public SpecialIslandTest {
protected:
    GardenTest() {
        garden = &AddRecord<BotanicalGardenTileStruct>(*island, IslandTileStruct::BOTANICAL_GARDEN_IDENTIFICATOR, 0);
    }
    // Sets what the first two stages need. The flag for the decoded scroll is left out on purpose,
    // because planting waits for it and a test has to add it separately.
    void Available() { Flags({"S1", "S2", "S3", "S4", "S5", "S6", "SC", "17"}); }
    BotanicalGardenTileStruct* garden = nullptr;
};

TEST_F(GardenTest, TheGardenOpensWithAllSeedsTheNewspaperAndTheTask) {
    EXPECT_EQ(RowsOf<BotanicalGardenProcessor>(*garden), (std::vector<std::string>{"garden_in_ruins"}));
    // The six seeds alone do not bring the letter. It takes SC as well, and even then the building
    // stays in ruins until 17 is set.
    Flags({"S1", "S2", "S3", "S4", "S5", "S6"});
    EXPECT_FALSE(BotanicalGardenProcessor::botanicalLetterAvailable(&session));
    Flags({"SC"});
    EXPECT_TRUE(BotanicalGardenProcessor::botanicalLetterAvailable(&session));
    EXPECT_FALSE(BotanicalGardenProcessor::botanicalBuildingAvailable(&session));
    EXPECT_EQ(RowsOf<BotanicalGardenProcessor>(*garden), (std::vector<std::string>{"garden_in_ruins"}));
    // While the garden cannot be rebuilt, the card has no costs to show, so the result tests as
    // false.
    EXPECT_FALSE(BotanicalGardenProcessor(garden).CardCosts());
    Flags({"17"});
    EXPECT_EQ(RowsOf<BotanicalGardenProcessor>(*garden), (std::vector<std::string>{"rebuild_botanical"}));
    EXPECT_FALSE(BotanicalGardenProcessor::botanicalLetterAvailable(nullptr));
}

TEST_F(GardenTest, StagesArePaidInOrderUpToTheSong) {
    Available();
    // Gold and lumber match the price of the first stage exactly, so both must end at zero, which
    // proves the full amounts are taken.
    Gold(15000);
    Hold().Add("res_lumber", 200, 200);
    BotanicalGardenProcessor ruined(garden);
    EXPECT_EQ(ruined.CardCosts(), ruined.ARCHITECTURE_REQUIREMENTS);
    Press<BotanicalGardenProcessor>(*garden, "rebuild_botanical");
    EXPECT_EQ(garden->upgradeProgress, 1);
    EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD), 0);
    EXPECT_EQ(Hold().CountAmount("res_lumber"), 0);

    for (const char* good : {"res_spices", "res_tea", "res_wheat"}) Hold().Add(good, 40, 40);
    BotanicalGardenProcessor rebuilt(garden);
    EXPECT_EQ(rebuilt.CardCosts(), rebuilt.REPLANT_REQUIREMENTS);
    Press<BotanicalGardenProcessor>(*garden, "replant_botanical_small");
    EXPECT_EQ(garden->upgradeProgress, 2);
    EXPECT_EQ(Hold().ItemAmount(), 0);
    // The scene is told the stage just reached after each payment, in order.
    EXPECT_EQ(scene.gardenStages, (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(BotanicalGardenProcessor(garden).CardCosts());

    // Without the decoded scroll the row only points the way.
    BotanicalGardenProcessor waiting(garden);
    const auto list = waiting.getBuildingOptions();
    ASSERT_EQ(Captions(list), (std::vector<std::string>{"quest_22_decode_scroll_tip"}));
    // The tip has no click action, yet it is not marked as blank text, unlike the fish's request
    // for water.
    EXPECT_FALSE(list.options[0].clickCallback);
    EXPECT_FALSE(list.options[0].blankText);
    Flags({"CD"});
    Press<BotanicalGardenProcessor>(*garden, "plant_seeds");
    EXPECT_EQ(scene.botanicalSongs, 1);
    // Set by hand: the fake scene merely counts the song and does not play out the planting. At
    // stage 3 the garden has nothing left to offer.
    garden->upgradeProgress = 3;
    EXPECT_TRUE(RowsOf<BotanicalGardenProcessor>(*garden).empty());
}

TEST_F(GardenTest, AShortStageChangesNothing) {
    Available();
    // One gold short, with enough lumber. Both must be checked before either is taken, or the
    // lumber would be gone after a refused press.
    Gold(14999);
    Hold().Add("res_lumber", 200, 200);
    BotanicalGardenProcessor processor(garden);
    const auto list = processor.getBuildingOptions();
    list.options[0].hoverCallback();
    ASSERT_EQ(scene.hints.size(), 1u);
    EXPECT_EQ(scene.hints[0].text, "restore_garden_architecture");
    EXPECT_EQ(scene.hints[0].costs, processor.ARCHITECTURE_REQUIREMENTS);
    list.options[0].clickCallback();
    EXPECT_EQ(panel.closes, 0);
    EXPECT_EQ(scene.notices, (std::vector<std::string>{"cant_afford_garden_rebuilding"}));
    EXPECT_EQ(garden->upgradeProgress, 0);
    EXPECT_EQ(Hold().CountAmount("res_lumber"), 200);
    EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD), 14999);
}

TEST_F(GardenTest, AStalePressPaysOnlyOnce) {
    Available();
    // Gold and lumber for two payments, so a second one would be affordable. Only a check that the
    // stage has already been paid can stop it.
    Gold(30000);
    Hold().Add("res_lumber", 200, 200);
    Hold().Add("res_lumber", 200, 200);
    BotanicalGardenProcessor processor(garden);
    // Copies the callback out of a temporary list. The processor stays alive beside it, and both
    // clicks come before the panel closes, like a quick double press.
    const auto click = processor.getBuildingOptions().options[0].clickCallback;
    click();
    click();
    panel.FinishClosing();
    EXPECT_EQ(garden->upgradeProgress, 1);
    EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD), 15000);
}

TEST_F(SpecialIslandTest, FactoryMakesEachProcessor) {
    Wreck& wreck = NewWreck(Wreck::NORMAL);
    // The processor made here lives until the end of the statement, long enough for the cast. The
    // result is only compared with null and must not be kept.
    EXPECT_NE(dynamic_cast<ShipWreckProcessor*>(BuildingProcessorFactory::GetTileProcessor(&wreck).get()), nullptr);
    auto& carrot = AddRecord<CarrotTileStruct>(*island, IslandTileStruct::CARROT_IDENTIFICATOR, 0);
    EXPECT_NE(dynamic_cast<CarrotProcessor*>(BuildingProcessorFactory::GetTileProcessor(&carrot).get()), nullptr);
    IslandTileStruct& fish = Building(*island, IslandTileStruct::HUGE_FISH_IDENTIFICATOR);
    EXPECT_NE(dynamic_cast<HugeFishProcessor*>(BuildingProcessorFactory::GetTileProcessor(&fish).get()), nullptr);
    auto& garden = AddRecord<BotanicalGardenTileStruct>(*island, IslandTileStruct::BOTANICAL_GARDEN_IDENTIFICATOR, 0);
    EXPECT_NE(dynamic_cast<BotanicalGardenProcessor*>(BuildingProcessorFactory::GetTileProcessor(&garden).get()),
              nullptr);
}

}  // namespace
}  // namespace velmora::testing
