/*
 * Runs a game session through its start, map assignment, ship changes, quests, flags, tutorial
 * steps, upkeep sums and mail, and checks the bytes its settings, preferences and letters are
 * saved as. The tests set public fields of the session and its test map directly, call a session
 * method, then compare the fields or return values that result. Announcements are checked with a
 * BusRecorder, which has to exist before the call that sends them. Quests and ships are handed to
 * the session by unique_ptr, so tests keep a raw pointer from before the move when they want to
 * look at them later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "tests/core/BusRecorder.h"
#include "tests/core/SessionFixtures.h"

using velmora::GameSession;
using velmora::Mail;
using velmora::ResourceHolder;
using velmora::ResourceLoader;
using velmora::SessionMap;
using velmora::TranslationHandler;
using velmora::SessionQuest;
using velmora::ShipData;
using velmora::testing::BusRecorder;
using velmora::testing::ScopedTestWorld;
using velmora::testing::TestMap;
using velmora::testing::TestQuest;
using Flags = std::vector<std::string>;

namespace {

// GoogleTest builds a new fixture for every test, so flags, quests and mail never carry over.
// Static state such as mailboxProgressNotice and the loaded language table lives outside the
// fixture and does carry over.
class GameSessionTest : public ::testing::Test {
protected:
    // InitFillsAFreshGame expects three bazaar supply entries, one for each good listed here, so
    // adding a good changes that count. The battery is the good a new ship starts with ten of.
    GameSessionTest()
        : catalogue({{"res_wood", "wood", 100, 1, ""},
                     {"res_stone", "stone", 100, 1, ""},
                     {"res_battery", "battery", 500, 1, ""}}) {}

    // A started session on a test map whose capital is island 14.
    void Init(const GameSession::SessionSettings& settings = {}) { session.init(false, settings); }
    // Dereferences and casts without a check, so it may be called only while the session holds a
    // map and that map is a TestMap. It is not usable after currentMap.reset().
    TestMap& Map() { return static_cast<TestMap&>(*session.currentMap); }

    // The quest starts without steps or a story key; tests that need them fill them in before
    // AddQuest takes ownership.
    static std::unique_ptr<TestQuest> Quest(int32_t originIsland, int32_t originTile,
                                            int32_t targetIsland, int32_t targetTile) {
        auto quest = std::make_unique<TestQuest>();
        quest->originIsland = originIsland;
        quest->originTile = originTile;
        quest->targetIsland = targetIsland;
        quest->targetTile = targetTile;
        return quest;
    }

    // Members are built in this order and destroyed in reverse, so the world exists before the
    // session is made and outlives it.
    ScopedTestWorld world;
    ResourceLoader catalogue;
    GameSession session;
};

}  // namespace

TEST_F(GameSessionTest, InitFillsAFreshGame) {
    // Created before init, because the starting gold is announced during that call.
    BusRecorder bus{"resources"};
    // Each value differs from the defaults checked in SessionSettingsBlockLayout (starter ship,
    // 150 gold, stable prices, multiplier 1, no freeFF), so a setting that init ignored would show
    // up.
    GameSession::SessionSettings settings(ShipData::SHIP_TYPE::TINY, 400, false, 2, true);
    session.init(false, settings);

    EXPECT_FALSE(session.gameStarted);
    EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD), 400);
    ASSERT_EQ(bus.entries.size(), 1u);  // the starting gold is announced
    EXPECT_EQ(bus.entries[0].message.Get<int32_t>(ResourceHolder::RES_CHANGE_VALUE_KEY), 400);
    EXPECT_EQ(session.sessionSettings.maintenanceCostMultiplier, 2);
    EXPECT_TRUE(session.sessionSettings.freeFF);

    ASSERT_EQ(world.world->mapsGenerated, 1);
    ASSERT_NE(session.currentMap, nullptr);
    EXPECT_EQ(session.islandId, 14);

    ASSERT_EQ(session.ships.size(), 1u);
    const ShipData* ship = session.getPlayerShip();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->shipType, ShipData::SHIP_TYPE::TINY);
    EXPECT_TRUE(ship->docked);
    EXPECT_EQ(ship->crew, ship->optimalCrew);
    EXPECT_EQ(ship->mainShipContainer.CountAmount("res_battery"), 10);
    EXPECT_FLOAT_EQ(ship->mapPosition.x, 693.f);
    EXPECT_FLOAT_EQ(ship->mapPosition.y, 693.f);

    EXPECT_EQ(session.economy.bazaarSupply.size(), 3u);
    EXPECT_EQ(session.economy.GetSupply("res_stone"), 5);
    EXPECT_EQ(session.timer.daysInAWeek, 5);
    EXPECT_FLOAT_EQ(session.timer.timeInADay, 10.f);
    EXPECT_EQ(session.tutorialStep, GameSession::START_SHOW_INTRO);
    EXPECT_TRUE(session.flagList.empty());
    EXPECT_TRUE(session.questList.empty());
    EXPECT_TRUE(session.playerMail.empty());
    EXPECT_FLOAT_EQ(session.nextOctoEncounter, -1.f);
}

TEST_F(GameSessionTest, InitStartsOverAndCanLeaveTheMapToTheCaller) {
    Init();
    // A flag, a quest, a letter and extra gold leave something behind in each place that the
    // second init has to empty or reset.
    session.AddFlag("SA");
    session.AddQuest(Quest(1, 1, 2, 2));
    session.ReceiveMail(Mail(3), true, false);
    session.resources.ChangeMoneyBy(1000);

    // With true as its first argument, init leaves map and island to the caller. The map is
    // cleared and the island set to 3 beforehand, so a generated map or a return to island 14
    // would be noticed.
    session.currentMap.reset();
    session.islandId = 3;
    session.init(true, GameSession::SessionSettings());
    EXPECT_EQ(world.world->mapsGenerated, 1);  // no second map
    EXPECT_EQ(session.currentMap, nullptr);
    EXPECT_EQ(session.islandId, 3);
    EXPECT_TRUE(session.flagList.empty());
    EXPECT_TRUE(session.questList.empty());
    EXPECT_TRUE(session.playerMail.empty());
    // Gold goes back to the default 150; if init added to the old balance, the 1000 given above
    // would still be in it.
    EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD), 150);
    ASSERT_EQ(session.ships.size(), 1u);
    EXPECT_EQ(session.getPlayerShip()->shipType, ShipData::SHIP_TYPE::STARTER);
}

TEST_F(GameSessionTest, AssignMapStartsAtTheCapitalWithTheStartFlags) {
    // The flags are compared as a vector, so their order counts as well as their presence.
    struct Case {
        const char* name;
        int32_t goalType;
        bool lighthouseGoal;
        Flags flags;
    };
    const Case cases[] = {
        {"no goal", SessionMap::NO_GOAL, false, {"SD", "HR"}},
        {"sandbox", SessionMap::GOAL_NONE, false, {"LR", "SD", "HR"}},
        {"gold goal", 1, false, {"LR", "SD", "HR"}},
        {"lighthouse goal", SessionMap::GOAL_BUILD_A_LIGHTHOUSE, true, {"SD", "HR"}},
        {"campaign", SessionMap::GOAL_STORY_CAMPAIGN_MULTIPLE, true, {}},
    };
    for (const auto& c : cases) {
        // A new session for each case keeps the flags of one case out of the next. It is
        // initialised without a map, so AssignMap supplies the first one.
        GameSession fresh;
        fresh.init(true, GameSession::SessionSettings());
        auto map = std::make_unique<TestMap>();
        map->capital = 7;
        // The island is stored under the capital's number, since the ship is expected at that
        // island's coordinates, 50 and 60.
        map->islands[7] = {"Harbour", 50.f, 60.f};
        map->goalType = c.goalType;
        if (c.lighthouseGoal) map->goals[SessionMap::GOAL_BUILD_A_LIGHTHOUSE] = {};
        fresh.AssignMap(std::move(map));
        EXPECT_EQ(fresh.flagList, c.flags) << c.name;
        EXPECT_EQ(fresh.islandId, 7) << c.name;
        EXPECT_FLOAT_EQ(fresh.getPlayerShip()->mapPosition.x, 50.f) << c.name;
        EXPECT_FLOAT_EQ(fresh.getPlayerShip()->mapPosition.y, 60.f) << c.name;
    }
}

TEST_F(GameSessionTest, NewPlayerShipTakesThePlaceAndOptionallyTheCargo) {
    Init();
    session.getPlayerShip()->mainShipContainer.Add("res_wood", 30, 100);
    auto bigger = world.world->GenerateShip(ShipData::SHIP_TYPE::LARGE);
    // Taken before the move, so the check below can prove that the session holds this very ship
    // and not a copy.
    const ShipData* biggerPtr = bigger.get();
    // With true the old cargo moves across: the 30 wood added here and the 10 batteries from init.
    // The ship count stays at one because the old ship is replaced, not kept beside the new one.
    session.SetPlayerShip(std::move(bigger), true);
    ASSERT_EQ(session.getPlayerShip(), biggerPtr);
    EXPECT_EQ(session.ships.size(), 1u);
    EXPECT_EQ(session.getPlayerShip()->mainShipContainer.CountAmount("res_wood"), 30);
    EXPECT_EQ(session.getPlayerShip()->mainShipContainer.CountAmount("res_battery"), 10);
    EXPECT_FLOAT_EQ(session.getPlayerShip()->mapPosition.x, 693.f);

    // With false the cargo stays behind, but the new ship still takes over the map position.
    session.SetPlayerShip(world.world->GenerateShip(ShipData::SHIP_TYPE::STARTER), false);
    EXPECT_TRUE(session.getPlayerShip()->mainShipContainer.IsEmpty());
    EXPECT_FLOAT_EQ(session.getPlayerShip()->mapPosition.y, 693.f);
}

TEST_F(GameSessionTest, AtMostFourQuestsAreHeld) {
    Init();
    // Three quests leave room for one more. The fourth fills the list, and the refused fifth must
    // leave its size at four.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(session.AddQuest(Quest(i, 0, 9, 9)));
    EXPECT_TRUE(session.CanAddQuest());
    EXPECT_TRUE(session.AddQuest(Quest(3, 0, 9, 9)));
    EXPECT_FALSE(session.CanAddQuest());
    EXPECT_FALSE(session.AddQuest(Quest(4, 0, 9, 9)));
    EXPECT_EQ(session.questList.size(), 4u);

    // The quest at index 1 came from island 1, so HasQuest(1, 0) must turn false once it is gone,
    // and one place is free again.
    session.RemoveQuest(session.questList[1].get());
    EXPECT_EQ(session.questList.size(), 3u);
    EXPECT_TRUE(session.CanAddQuest());
    EXPECT_FALSE(session.HasQuest(1, 0));
}

TEST_F(GameSessionTest, QuestLookups) {
    Init();
    session.AddQuest(Quest(1, 2, 5, 0));
    auto story = Quest(3, 0, 5, 0);
    story->special = "mbx";
    session.AddQuest(std::move(story));
    auto old = std::make_unique<TestQuest>(SessionQuest::QUEST_TYPE_FETCH);
    old->special = "ian";  // only multi-step quests are found by story key
    old->targetIsland = 6;
    session.AddQuest(std::move(old));

    EXPECT_TRUE(session.HasQuest(1, 2));
    // A tile of -1 matches any tile of the origin island, while 3 has to match exactly and fails
    // against tile 2.
    EXPECT_TRUE(session.HasQuest(1, -1));
    EXPECT_FALSE(session.HasQuest(1, 3));
    EXPECT_FALSE(session.HasQuest(5, -1));  // targets do not count

    ASSERT_NE(session.GetQuest("mbx"), nullptr);
    EXPECT_EQ(session.GetQuest("mbx"), session.questList[1].get());
    EXPECT_EQ(session.GetQuest("ian"), nullptr);

    // Looking up by target returns a list, because several quests may share a place: the first two
    // both aim at island 5, tile 0. Both numbers have to match.
    EXPECT_EQ(session.GetQuest(5, 0).size(), 2u);
    EXPECT_TRUE(session.GetQuest(5, 1).empty());
    EXPECT_TRUE(session.IsQuestTarget(6));
    EXPECT_FALSE(session.IsQuestTarget(1));
}

TEST_F(GameSessionTest, PlotCheckCompletesMetStepsAndChainsOn) {
    Init();
    Map().ownedBuildings = {"velmora_storage", "velmora_market"};
    auto quest = Quest(0, 0, 0, 0);
    // Both step kinds are met by an owned building of the given name. With storage and market
    // owned, the first call goes from step 0 to step 2 and stops at the bank. Once the bank is
    // owned, one call completes it and the storage step behind it, reaching 4.
    quest->steps = {{SessionQuest::STEP_BUILD_BUILDING, "velmora_storage"},
                    {SessionQuest::STEP_BUY_ISLAND, "velmora_market"},
                    {SessionQuest::STEP_BUILD_BUILDING, "velmora_bank"},
                    {SessionQuest::STEP_BUILD_BUILDING, "velmora_storage"}};
    // Stays valid after the move, because the session then owns the same object and keeps it
    // through the test.
    TestQuest* q = quest.get();
    session.AddQuest(std::move(quest));

    session.CheckPlotQuests("BUILDING_BUILT_KEY");
    EXPECT_EQ(q->current, 2u);  // stops at the bank nobody owns
    Map().ownedBuildings.push_back("velmora_bank");
    session.CheckPlotQuests("");
    EXPECT_EQ(q->current, 4u);
    EXPECT_EQ(q->completions, 4);
    session.CheckPlotQuests("");  // no step left
    EXPECT_EQ(q->completions, 4);
}

TEST_F(GameSessionTest, MailboxStepsCountOnlyBuiltMailboxes) {
    Init();
    std::vector<std::string> notices;
    // The hook is static and the lambda refers to a local vector, so it has to be cleared before
    // this test returns, or later tests would call into a destroyed object. The checks below are
    // all EXPECT, which lets a failed one still reach that reset.
    GameSession::mailboxProgressNotice = [&](const std::string& text) { notices.push_back(text); };
    auto quest = Quest(0, 0, 0, 0);
    // The third value is how many mailboxes the step needs. The first "mailbox_built" raises the
    // count to 1 and sends "mailboxes 1/2"; the second reaches 2 and completes the step without
    // another notice.
    quest->steps = {{SessionQuest::STEP_MAILBOX_BUILDING, "", 2}};
    TestQuest* q = quest.get();
    session.AddQuest(std::move(quest));
    // Plain steps and other quest kinds are left to their buildings.
    auto visit = Quest(0, 0, 0, 0);
    visit->steps = {{0, "velmora_storage"}};
    session.AddQuest(std::move(visit));
    auto fetch = std::make_unique<TestQuest>(SessionQuest::QUEST_TYPE_FETCH);
    // One mailbox would be enough for this step, so two mailbox events would complete it if the
    // quest kind were not taken into account.
    fetch->steps = {{SessionQuest::STEP_MAILBOX_BUILDING, "", 1}};
    TestQuest* f = fetch.get();
    session.AddQuest(std::move(fetch));
    Map().ownedBuildings = {"velmora_storage"};

    session.CheckPlotQuests("BUILDING_BUILT_KEY");
    EXPECT_EQ(q->steps[0].mailboxesBuilt, 0);
    session.CheckPlotQuests("mailbox_built");
    EXPECT_EQ(q->completions, 0);
    EXPECT_EQ(notices, (std::vector<std::string>{"mailboxes 1/2"}));
    session.CheckPlotQuests("mailbox_built");
    EXPECT_EQ(q->completions, 1);
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(static_cast<TestQuest&>(*session.questList[1]).completions, 0);
    EXPECT_EQ(f->completions, 0);
    GameSession::mailboxProgressNotice = nullptr;
}

TEST_F(GameSessionTest, PlotCheckSurvivesAQuestLeavingWhileItRuns) {
    Init();
    Map().ownedBuildings = {"velmora_storage"};
    // Completing the first quest's step makes a listener drop the second quest.
    class Dropping : public TestQuest {
    public:
        // Keeps a reference to the session that will own it, which is valid because the session
        // outlives its quests.
        explicit Dropping(GameSession& s) : session(s) {}
        void CompleteCurrentStep() override {
            TestQuest::CompleteCurrentStep();
            // Runs inside CheckPlotQuests, while the session is still working through its quests.
            // The size test keeps index 1 in range when only one quest is left.
            if (session.questList.size() > 1) session.RemoveQuest(session.questList[1].get());
        }
        GameSession& session;
    };
    auto first = std::make_unique<Dropping>(session);
    first->steps = {{SessionQuest::STEP_BUILD_BUILDING, "velmora_storage"}};
    session.AddQuest(std::move(first));
    auto second = Quest(0, 0, 0, 0);
    // This step is met as well, so the check would have had work to do on this quest. By then it
    // has been destroyed, and the check must not touch it.
    second->steps = {{SessionQuest::STEP_BUILD_BUILDING, "velmora_storage"}};
    session.AddQuest(std::move(second));

    session.CheckPlotQuests("BUILDING_BUILT_KEY");
    ASSERT_EQ(session.questList.size(), 1u);
    EXPECT_EQ(static_cast<TestQuest&>(*session.questList[0]).completions, 1);
}

TEST_F(GameSessionTest, FlagsAreAddedOnce) {
    Init();
    EXPECT_FALSE(session.hasFlag("SA"));
    EXPECT_TRUE(session.AddFlag("SA"));
    // A repeated flag returns false and leaves the list as it was; the list keeps the order in
    // which flags were added.
    EXPECT_FALSE(session.AddFlag("SA"));
    EXPECT_TRUE(session.AddFlag("12"));
    EXPECT_EQ(session.flagList, (Flags{"SA", "12"}));
    EXPECT_TRUE(session.hasFlag("12"));
}

TEST_F(GameSessionTest, CampaignUntilItsEndFlag) {
    Init();
    EXPECT_FALSE(session.isCampaign());
    Map().goalType = SessionMap::GOAL_STORY_CAMPAIGN_MULTIPLE;
    EXPECT_TRUE(session.isCampaign());
    // The goal type on the map is unchanged; the flag alone ends the campaign.
    session.AddFlag("CO");
    EXPECT_FALSE(session.isCampaign());
    session.currentMap.reset();
    EXPECT_FALSE(session.isCampaign());
    // Without a map the goal queries answer with an empty list and a null pointer, so callers need
    // not test for a map first.
    EXPECT_TRUE(session.GetWinconditionList().empty());
    EXPECT_EQ(session.GetMajorGoal(SessionMap::GOAL_SUPPLY_INNS), nullptr);
}

TEST_F(GameSessionTest, BuildTilesGrowWithTheExpansionSkill) {
    Init();
    EXPECT_EQ(session.GetMaxBuildTiles(), 5);
    // Each level is worth one tile here: one level up turns 5 into 6.
    session.captain.gameSkills.getSkill("island_expansion")->LevelUp();
    EXPECT_EQ(session.GetMaxBuildTiles(), 6);
}

TEST_F(GameSessionTest, TutorialStepsAndTheirObjectives) {
    Init();
    BusRecorder bus{"objectives"};
    // The second argument decides only whether "objrefresh" is sent; the step changes in both
    // cases, which the table below relies on.
    session.SetStep(GameSession::FUEL_THE_SHIP, false);
    EXPECT_TRUE(bus.entries.empty());
    session.SetStep(GameSession::VISIT_MARKET, true);
    EXPECT_EQ(bus.Keys(), (std::vector<std::string>{"objrefresh"}));
    EXPECT_EQ(session.tutorialStep, GameSession::VISIT_MARKET);

    struct Row {
        GameSession::TUTORIAL_STEP step;
        const char* name;
    };
    // Waiting and finished variants of a step share the objective of the step they belong to.
    // COMPLETE_QUEST is absent because its text depends on a held quest; the next test covers it.
    const Row rows[] = {
        {GameSession::START_SHOW_INTRO, ""},
        {GameSession::FUEL_THE_SHIP, "tutorial_fuel_the_ship_objective"},
        {GameSession::FUEL_THE_SHIP_WAIT, "tutorial_fuel_the_ship_objective"},
        {GameSession::GET_GUILD_TASK, "tutorial_visit_post_office"},
        {GameSession::GET_GUILD_TASK_WAIT, "tutorial_visit_post_office"},
        {GameSession::GOT_GUILD_TASK, "tutorial_visit_post_office"},
        {GameSession::VISIT_MARKET, "tutorial_visit_market"},
        {GameSession::COMPLETE_QUEST_LANDED, "tutorial_complete_quest"},
        {GameSession::COMPLETE_QUEST_WAITING, "tutorial_complete_quest"},
        {GameSession::TASK_SELL, "tutorial_sell_objective"},
        {GameSession::TASK_SELL_WAITING, "tutorial_sell_objective"},
        {GameSession::TASK_SELL_DONE, "tutorial_sell_objective"},
        {GameSession::TUTORIAL_OVER_COMPLETELY, ""},
    };
    for (const auto& row : rows) {
        session.SetStep(row.step, false);
        EXPECT_EQ(session.GetTutorialStepName(), row.name) << row.step;
    }
}

TEST_F(GameSessionTest, CompleteQuestObjectiveNamesTheQuestsIsland) {
    // The game's own English file, whichever table an earlier test left loaded under "en".
    TranslationHandler::getInstance().SetLanguage("en", TranslationHandler::ResourceFolder() / "language" / "en.xml");
    Init();
    Map().islands[3] = {"Saltmarsh", 0.f, 0.f};
    // The quest leads from island 14 to island 3, so finding "Saltmarsh" shows that the target
    // names the objective. The {0} placeholder has to be gone after the name is filled in.
    session.AddQuest(Quest(14, 0, 3, 1));
    session.SetStep(GameSession::COMPLETE_QUEST, false);
    const std::string text = session.GetTutorialStepName();
    EXPECT_NE(text.find("Saltmarsh"), std::string::npos) << text;
    EXPECT_EQ(text.find("{0}"), std::string::npos) << text;
}

TEST_F(GameSessionTest, WeeklyUpkeepSums) {
    // The fourth value is the maintenance multiplier, 3, which appears as the leading factor in
    // the sums below.
    Init({ShipData::SHIP_TYPE::STARTER, 150, true, 3, false});
    auto caravanA = world.world->GenerateShip(ShipData::SHIP_TYPE::VERY_SMOL);  // upkeep 10, optimal crew 3
    auto caravanB = world.world->GenerateShip(ShipData::SHIP_TYPE::VERY_SMOL);
    caravanB->maintenanceCost = 4;
    caravanB->optimalCrew = 1;
    // The map gets raw pointers while the two locals keep ownership. Caravan A is listed on two
    // islands on purpose: it is charged once for each listing.
    Map().owned = {{0, {}}, {2, {caravanA.get()}}, {1, {caravanB.get(), caravanA.get()}}};

    EXPECT_EQ(session.getCrewSalary(), 15);
    EXPECT_EQ(session.getBaseMaintenance(), 3 * ((2 + 0) + (2 + 6) + (2 + 3)));
    // (10 + 6) + (4 + 2) + (10 + 6) = 38 per multiplier
    EXPECT_EQ(session.getCaravanMaintenance(), 3 * 38);

    struct FuelCase {
        float fuel;
        int32_t charged;
    };
    // Without caravans only the fuel is left to charge. The multiplier is still 3, yet 7.6 is
    // charged as 8, so fuel is not multiplied.
    Map().owned.clear();
    // Fuel is rounded to the nearest whole number with halves going to the even one: 2.5 gives 2,
    // but 3.5 gives 4.
    for (const auto& c : {FuelCase{2.5f, 2}, FuelCase{3.5f, 4}, FuelCase{0.49f, 0}, FuelCase{7.6f, 8}}) {
        session.caravanFuelConsumed = c.fuel;
        EXPECT_EQ(session.getCaravanMaintenance(), c.charged) << c.fuel;
    }
}

TEST_F(GameSessionTest, LettersAndNotesArriveAndAreRead) {
    Init();
    BusRecorder bus{"mail"};
    session.ReceiveMail(Mail(0), true, false);
    session.ReceiveMail(Mail(0), true, false);  // unique: already there
    session.ReceiveMail(Mail(2), false, false);
    session.ReceiveMail(Mail(2), false, false);  // not unique: a second copy
    session.ReceiveMail(Mail(1), true, true);
    EXPECT_EQ(bus.Keys(), (std::vector<std::string>{"received_mail", "received_mail", "received_mail",
                                                    "received_note"}));
    EXPECT_EQ(session.playerMail.size(), 3u);
    EXPECT_EQ(session.playerNotes.size(), 1u);
    EXPECT_TRUE(session.HasMail(0));
    EXPECT_FALSE(session.HasMail(1));  // notes are not letters

    bus.Clear();
    // Returns the held letter itself, oldest unread first: key 0, then the two copies of key 2.
    // ReadMail marks that object, so the same pointer shows the change.
    Mail* first = session.getNewMail();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->key, 0);
    session.ReadMail(first);
    EXPECT_TRUE(first->wasRead);
    EXPECT_EQ(session.flagList, Flags{"4"});
    EXPECT_EQ(bus.Keys(), std::vector<std::string>{"read"});

    Mail* second = session.getNewMail();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->key, 2);
    session.ReadMail(second);
    EXPECT_EQ(session.flagList, Flags{"4"});  // only letter 0 sets a flag

    // A copy of a letter is not the letter the player holds.
    bus.Clear();
    // Equal contents are not enough: ReadMail finds the letter by its address, so a copy causes no
    // message and leaves the held letter unread.
    const Mail copy = *session.getNewMail();
    session.ReadMail(&copy);
    EXPECT_TRUE(bus.entries.empty());
    EXPECT_FALSE(session.getNewMail()->wasRead);
}

TEST_F(GameSessionTest, SessionSettingsBlockLayout) {
    const GameSession::SessionSettings settings(ShipData::SHIP_TYPE::YUGE, 1000, false, 2, true);
    engine::BinaryWriter writer;
    settings.Save(writer);
    // Gold comes first with its low byte leading: 1000 is 3 * 256 + 232, hence 0xE8, 0x03. The
    // last five bytes are the multiplier 2 as a 32-bit number and the freeFF flag.
    const std::vector<uint8_t> expected = {0xE8, 0x03, 0, 0, 0, 4, 0, 2, 0, 0, 0, 1};
    EXPECT_EQ(writer.Bytes(), expected);
    engine::BinaryReader reader(writer.Bytes());
    const GameSession::SessionSettings read(reader, 17);
    EXPECT_EQ(read.startingShip, ShipData::SHIP_TYPE::YUGE);
    EXPECT_EQ(read.startingGold, 1000);
    EXPECT_FALSE(read.stablePrices);
    EXPECT_EQ(read.maintenanceCostMultiplier, 2);
    EXPECT_TRUE(read.freeFF);

    // These are also the settings that Init() uses when a test passes none.
    const GameSession::SessionSettings defaults;
    EXPECT_EQ(defaults.startingShip, ShipData::SHIP_TYPE::STARTER);
    EXPECT_EQ(defaults.startingGold, 150);
    EXPECT_TRUE(defaults.stablePrices);
    EXPECT_EQ(defaults.maintenanceCostMultiplier, 1);
    EXPECT_FALSE(defaults.freeFF);
}

TEST(SessionPreferencesTest, BlockLayout) {
    velmora::SessionPreferences prefs;
    prefs.bottomShipStorageOpen = true;
    engine::BinaryWriter writer;
    prefs.Save(writer);
    // One byte per panel in the order menu, storage, crew; only storage is open here. The reader
    // below takes the same order.
    EXPECT_EQ(writer.Bytes(), (std::vector<uint8_t>{0, 1, 0}));
    const std::vector<uint8_t> bytes = {1, 0, 7};  // any non-zero byte is true
    engine::BinaryReader reader(bytes);
    const velmora::SessionPreferences read(reader, 17);
    EXPECT_TRUE(read.bottomShipMenuOpen);
    EXPECT_FALSE(read.bottomShipStorageOpen);
    EXPECT_TRUE(read.bottomShipCrewOpen);
}

TEST(MailTest, BlockLayoutAndLetterTable) {
    Mail mail(17);
    mail.wasRead = true;
    engine::BinaryWriter writer;
    mail.Save(writer);
    // The key is written as four bytes, low byte first, followed by one byte for the read mark.
    EXPECT_EQ(writer.Bytes(), (std::vector<uint8_t>{17, 0, 0, 0, 1}));

    // The count is not the highest key plus one: key 17 exists, but 8 is a gap, for which
    // GetLetter returns null.
    EXPECT_EQ(Mail::LETTER_VARIANTS.size(), 17u);
    EXPECT_EQ(Mail::GetLetter(8), nullptr);
    ASSERT_NE(Mail::GetLetter(0), nullptr);
    EXPECT_EQ(Mail::GetLetter(0)->read_flag, "4");
    EXPECT_EQ(Mail::GetLetter(9)->from_name, "ora_name");
    EXPECT_EQ(Mail::GetLetter(17)->text_key, "mail_carrot_final");
    // Keeps the table in line with ReadMail's behaviour above, where letter 0 alone adds a flag.
    for (const auto& [key, letter] : Mail::LETTER_VARIANTS) {
        if (key != 0) {
            EXPECT_TRUE(letter.read_flag.empty()) << key;
        }
    }
    EXPECT_EQ(Mail::NOTE_VARIANTS.size(), 4u);
    // Notes have their own table, and their keys do not follow the numbers in their text keys: key
    // 4 holds "note_text_1".
    EXPECT_EQ(Mail::NOTE_VARIANTS.at(4).text_key, "note_text_1");
}
