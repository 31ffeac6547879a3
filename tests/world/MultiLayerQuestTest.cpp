/*
 * Tests quests made of several steps, from the status of a single step to the reward for handing
 * the quest in, along with the older one-piece quests and the text formatting they share. Most
 * tests build islands and a quest through the fixture, fill the hold, complete steps and then
 * compare the quest's index, its texts and the messages it sent. A step takes its goods, announces
 * itself while it is still the current one, and only then does the index move on. Island ids
 * follow the order in which a test creates the islands, starting at 0.
 */
#include <gtest/gtest.h>

#include "core/GameSession.h"
#include "engine/platform/LogCapture.h"
#include "tests/world/QuestFixture.h"
#include "world/quests/FetchQuest.h"
#include "world/quests/TravelQuest.h"

namespace velmora::testing {
namespace {

using MultiLayerQuestTest = QuestTest;

// The middle step needs 5 wood at island 0, so the status goes from current step to none, back to
// current step once the wood is aboard, and to fully complete when only the last visit is left.
TEST_F(MultiLayerQuestTest, StatusFollowsTheStepsAndOnlyTheLastStepFinishesTheQuest) {
    Island("Home");
    Island("Far");
    auto quest = Quest(Steps(Visit(1, 0), Delivery(0, 0, {{"res_wood", 5}}), Visit(0, 0)));

    EXPECT_EQ(quest->CanComplete(session), Status::COMPLETE_CURRENT_STEP);
    quest->CompleteStep(session);
    // The delivery cannot be done without the goods.
    EXPECT_EQ(quest->CanComplete(session), Status::NONE);
    Hold().Add("res_wood", 5, 20);
    EXPECT_EQ(quest->CanComplete(session), Status::COMPLETE_CURRENT_STEP);
    quest->CompleteStep(session);
    EXPECT_EQ(quest->CanComplete(session), Status::COMPLETE_FULLY);
    quest->CompleteStep(session);
    // With three steps the index ends at 3, one past the last step. That is the state for a quest
    // with no step left, and it still counts as fully completable.
    EXPECT_EQ(quest->currentStep, 3);
    EXPECT_EQ(quest->CanComplete(session), Status::COMPLETE_FULLY);
}

// The only step is also the last one, so a quest like this never reports COMPLETE_CURRENT_STEP.
TEST_F(MultiLayerQuestTest, OneStepQuestIsEitherFullyCompletableOrNot) {
    Island("Home");
    auto quest = Quest(Steps(Delivery(0, 0, {{"res_stone", 3}})));
    EXPECT_EQ(quest->CanComplete(session), Status::NONE);
    Hold().Add("res_stone", 3, 20);
    EXPECT_EQ(quest->CanComplete(session), Status::COMPLETE_FULLY);
}

TEST_F(MultiLayerQuestTest, TargetsFollowTheCurrentStepThenTheQuestsOwn) {
    Island("Home");
    Island("Far");
    Island("Farther");
    // The last two arguments are the quest's own target, island 0 and tile 4. They show through
    // only after both steps are done.
    auto quest = Quest(Steps(Visit(1, 2, "ora", "ora_line"), Visit(2, 0)), 0, 4);

    EXPECT_EQ(quest->GetTargetIslandId(), 1);
    EXPECT_EQ(quest->GetTargetTileId(), 2);
    EXPECT_TRUE(quest->IsQuestTarget(1));
    EXPECT_FALSE(quest->IsQuestTarget(0));
    EXPECT_EQ(quest->GetCharName(), "ora");
    EXPECT_EQ(quest->GetCharLine(), "ora_line");
    EXPECT_EQ(quest->GetCurrentStepName(), "Visit Far");

    quest->CompleteStep(session);
    EXPECT_EQ(quest->GetTargetIslandId(), 2);
    // The second step was made without a character, so its empty name must replace "ora" and not
    // leave the earlier one standing.
    EXPECT_EQ(quest->GetCharName(), "");

    quest->CompleteStep(session);
    EXPECT_EQ(quest->GetCurrentStep(), nullptr);
    EXPECT_EQ(quest->GetTargetIslandId(), 0);
    EXPECT_EQ(quest->GetTargetTileId(), 4);
    // The quest's own island is the place to return to, but it is not reported as a quest target,
    // although GetTargetIslandId gives the same 0.
    EXPECT_FALSE(quest->IsQuestTarget(0));
    EXPECT_EQ(quest->GetCurrentStepName(), "Return to Home");
    EXPECT_EQ(quest->GetMapHintDescription(), "");
    EXPECT_EQ(quest->GetCurrentStepType(), SessionQuest::NO_STEP);
}

// Complete also finishes a last step that is still open. Here the visit is completed on its own
// and the delivery through Complete, so there are two step messages and one quest message.
TEST_F(MultiLayerQuestTest, EachStepAnnouncesItselfAndCompletingFinishesTheLastStepOnce) {
    Island("Home");
    auto quest = Quest(Steps(Visit(0, 0), Delivery(0, 0, {{"res_wood", 4}})));
    Hold().Add("res_wood", 10, 20);
    // The raw pointers are kept to recognise the steps in the messages. They stay valid because
    // the quest goes on owning its steps after they are completed.
    Step* first = quest->steps[0].get();
    Step* last = quest->steps[1].get();

    quest->CompleteStep(session);
    ASSERT_EQ(quests.Keys(), (std::vector<std::string>{"QUEST_PART_COMPLETED"}));
    EXPECT_EQ(quests.entries[0].message.Get<Step*>(QuestGenerator::QUEST_POINTER_DATA_KEY), first);

    quest->Complete(session);
    // The last step has to be announced before the quest itself, so the order of the keys matters
    // here and not just their number.
    EXPECT_EQ(quests.Keys(), (std::vector<std::string>{"QUEST_PART_COMPLETED", "QUEST_PART_COMPLETED",
                                                       "QUEST_COMPLETED"}));
    EXPECT_EQ(quests.entries[1].message.Get<Step*>(QuestGenerator::QUEST_POINTER_DATA_KEY), last);
    EXPECT_TRUE(quest->wasCompleted());
    // The delivery's goods were taken exactly once.
    EXPECT_EQ(Hold().CountAmount("res_wood"), 6);
}

// Hands the quest in as soon as its last step is announced, as a quest screen might.
class HandInOnNews : public ObserverEngine::ObserverListener {
public:
    HandInOnNews(GameSession& session, QuestGenerator::Quest& quest, ResourceContainer& hold)
        : session_(session), quest_(&quest), hold_(hold) {
        ObserverEngine::instance()->AddListener(QuestGenerator::QUEST_CHANNEL, this);
    }
    void Receive(const ObserverEngine::ObserverMessage& message) override {
        // After the hand-in the pointer is null, so later step messages are ignored and the quest
        // is not removed a second time.
        if (message.key != QuestGenerator::QUEST_PART_COMPLETED_KEY || !quest_) return;
        // The hold is counted before the quest is removed, to show what the step had already taken
        // when its message arrived.
        woodWhenHeard = hold_.CountAmount("res_wood");
        session_.RemoveQuest(quest_);
        // The session owned the quest and has just dropped it, so the pointer must not be used
        // again.
        quest_ = nullptr;
    }
    // Starts at -1 so that a message that never came can be told from a hold without wood.
    int32_t woodWhenHeard = -1;

private:
    GameSession& session_;
    QuestGenerator::Quest* quest_;
    ResourceContainer& hold_;
};

// The listener removes the quest while CompleteCurrentStep is still running. This works only if
// the step does everything it needs from the quest before it sends its message.
TEST_F(MultiLayerQuestTest, DeliveryTakesTheGoodsBeforeItsNewsSoAListenerMayDropTheQuest) {
    Island("Home");
    auto owned = Quest(Steps(Delivery(0, 0, {{"res_wood", 4}})));
    // The raw pointer is taken before ownership moves to the session. It may be used up to the
    // call that completes the step, and not after it.
    MLQ* quest = owned.get();
    session.AddQuest(std::move(owned));
    Hold().Add("res_wood", 6, 20);
    HandInOnNews listener(session, *quest, Hold());

    quest->CompleteCurrentStep();
    // Of 6 wood the delivery takes 4, so the listener already sees 2. The same 2 at the end shows
    // that nothing was taken again after the message.
    EXPECT_EQ(listener.woodWhenHeard, 2);
    EXPECT_TRUE(session.questList.empty());
    EXPECT_EQ(Hold().CountAmount("res_wood"), 2);
}

// Reads the quest's current step when a step announces itself.
class CurrentStepOnNews : public ObserverEngine::ObserverListener {
public:
    using MLQ = QuestGenerator::MultiLayerQuest;
    using Step = MLQ::INTERMEDIATE_STEP;
    // Registers for the quest channel and keeps a reference to the quest, so the quest has to live
    // at least as long as this listener.
    explicit CurrentStepOnNews(const MLQ& quest) : quest_(quest) {
        ObserverEngine::instance()->AddListener(QuestGenerator::QUEST_CHANNEL, this);
    }
    void Receive(const ObserverEngine::ObserverMessage& message) override {
        if (message.key != QuestGenerator::QUEST_PART_COMPLETED_KEY) return;
        // The values are copied down while the message is being handled, because the quest moves
        // to its next step right afterwards.
        heard.push_back({message.Get<Step*>(QuestGenerator::QUEST_POINTER_DATA_KEY), quest_.GetCurrentStep(),
                         quest_.currentStep});
    }
    // The announced and the current step are kept as pointers so that a test can compare them by
    // identity. Both belong to the quest.
    struct News {
        Step* announced;
        Step* current;
        int32_t index;
    };
    std::vector<News> heard;

private:
    const MLQ& quest_;
};

// The first step is finished by CompleteStep and the second by Complete, so both ways are checked
// for the same order: announce first, then raise the index. For step 0 the listener must read
// index 0 and not 1.
TEST_F(MultiLayerQuestTest, ListenersOfAStepsNewsSeeThatStepAsTheCurrentOne) {
    Island("Home");
    auto quest = Quest(Steps(Visit(0, 0), Visit(0, 1)));
    CurrentStepOnNews listener(*quest);
    quest->CompleteStep(session);
    quest->Complete(session);
    ASSERT_EQ(listener.heard.size(), 2u);
    for (int32_t i = 0; i < 2; ++i) {
        const auto& news = listener.heard[static_cast<size_t>(i)];
        EXPECT_EQ(news.announced, quest->steps[static_cast<size_t>(i)].get()) << "step " << i;
        EXPECT_EQ(news.current, news.announced) << "step " << i;
        EXPECT_EQ(news.index, i);
    }
    EXPECT_EQ(quest->currentStep, 2);
    EXPECT_TRUE(quest->wasCompleted());
}

TEST_F(MultiLayerQuestTest, CompletingAQuestWithAllStepsDoneOnlyMarksIt) {
    Island("Home");
    auto quest = Quest(Steps(Visit(0, 0)));
    // Set by hand to the number of steps, which is the state after the last step is done, without
    // sending that step's message.
    quest->currentStep = 1;
    quest->Complete(session);
    EXPECT_EQ(quests.Keys(), (std::vector<std::string>{"QUEST_COMPLETED"}));
    EXPECT_TRUE(quest->wasCompleted());
    // Complete must not raise the index when no step was open, or it would run past the end of the
    // list.
    EXPECT_EQ(quest->currentStep, 1);
}

// Each step gets its number and ends with a line break. The strike tags enclose the number and the
// whole step text, including the line breaks inside a delivery, but not the break that ends the
// step.
TEST_F(MultiLayerQuestTest, DescriptionNumbersTheStepsAndStrikesFinishedOnes) {
    Island("Home");
    Guild(Island("Port"), 1);
    auto quest = Quest(Steps(Visit(1, 0), Delivery(1, 0, {{"res_wood", 5}, {"res_stone", 2}}), Visit(0, 0)));
    EXPECT_EQ(quest->GetDescription(),
              "1) Visit Port\n"
              "2) Bring\n<sprite name=\"res_wood\">x 5\n<sprite name=\"res_stone\">x 2 to the Guild on Port\n"
              "3) Visit Home\n");
    quest->CompleteStep(session);
    quest->CompleteStep(session);
    EXPECT_EQ(quest->GetDescription(),
              "<s>1) Visit Port</s>\n"
              "<s>2) Bring\n<sprite name=\"res_wood\">x 5\n<sprite name=\"res_stone\">x 2 to the Guild on Port</s>\n"
              "3) Visit Home\n");
}

// The hint is the text of the current step alone, without the number and the closing line break
// that the full description adds.
TEST_F(MultiLayerQuestTest, MapHintShowsTheGoodsOfADeliveryAndTheStepNameOtherwise) {
    Island("Home");
    Guild(Island("Port"), 1);
    auto quest = Quest(Steps(Visit(1, 0), Delivery(1, 0, {{"res_wood", 5}})));
    EXPECT_EQ(quest->GetMapHintDescription(), "Visit Port");
    quest->CompleteStep(session);
    EXPECT_EQ(quest->GetMapHintDescription(), "Bring\n<sprite name=\"res_wood\">x 5 to the Guild on Port");
}

TEST_F(MultiLayerQuestTest, NameIsFormattedWithTheQuestsTargetIslandOnlyWhenItHasAPlaceholder) {
    Island("Home");
    Island("Port");
    // The third pair of numbers that matters here is the target, island 1, which is where the name
    // takes "Port" from.
    MLQ letter("letter_delivery_quest_name", 0, 0, 1, 0, 100, 60, 1, STEP_TYPE::VISIT, Steps(Visit(1, 0)), "");
    EXPECT_EQ(letter.GetName(), "Letter for Port");
    EXPECT_EQ(Quest(Steps(Visit(1, 0)))->GetName(), "A plain quest");
}

// The stacks are kept apart in the text but summed in the costs. If each stack were checked by
// itself, 20 wood in the hold could seem enough for both the 20 and the 10.
TEST_F(MultiLayerQuestTest, DeliveryOfOneGoodInTwoStacksAsksForAndTakesTheSum) {
    Island("Home");
    ResourceContainer items(2);
    items.Add("res_wood", 30, 20);  // 20 + 10
    ASSERT_EQ(items.GetItemAt(1)->amount, 10);
    MLQ::INTERMEDIATE_STEP_RESOUCE_DELIVERY step("resource_delivery_quest_name", 0, 0, items, "", "");

    ASSERT_EQ(step.completionCosts.size(), 1u);
    EXPECT_EQ(step.completionCosts[0],
              ResourceCostHint::ResourceCostRecord(30, ResourceCostHint::ResourceCostRecord::resType::item, "res_wood"));
    EXPECT_EQ(QuestGenerator::GoodsText(step.requiredItems),
              "\n<sprite name=\"res_wood\">x 20\n<sprite name=\"res_wood\">x 10");

    // 29 is one short of the 30 asked for. Adding 3 makes 32, and paying leaves 2, so both stacks
    // are taken and each only once.
    Hold().Add("res_wood", 29, 20);
    EXPECT_FALSE(step.canComplete(session));
    Hold().Add("res_wood", 3, 20);
    EXPECT_TRUE(step.canComplete(session));
    step.Complete(&session);
    EXPECT_EQ(Hold().CountAmount("res_wood"), 2);
}

TEST_F(MultiLayerQuestTest, GoodsTextSkipsEmptyStacks) {
    ResourceContainer items(3);
    items.Add("res_wood", 4, 20);
    items.Add("res_stone", 1, 20);
    // Removing the single stone leaves an empty stack between wood and iron. The text and the list
    // of requirements both have to pass over it and still reach the iron behind it.
    items.RemoveItem("res_stone", 1, true);
    items.Add("res_iron", 2, 20);
    EXPECT_EQ(QuestGenerator::GoodsText(items), "\n<sprite name=\"res_wood\">x 4\n<sprite name=\"res_iron\">x 2");
    EXPECT_EQ(QuestGenerator::PrepRequirements(items).size(), 2u);
}

// An island is a target when its first record lies in the step's region and it has a guild without
// a mailbox. Each row but the first breaks one of these conditions.
TEST_F(MultiLayerQuestTest, MailboxStepTargetsOnlyGuildIslandsOfItsRegionWithoutAMailbox) {
    struct Case {
        const char* what;
        int32_t firstRecordBiome;
        bool guild;
        bool hasMailbox;
        bool expected;
    };
    const Case cases[] = {
        {"guild of the region without mailbox", 1, true, false, true},
        {"guild with a mailbox", 1, true, true, false},
        {"first record in another region", 2, true, false, false},
        {"no guild", 1, false, false, false},
    };
    // The 1 is the region and the 2 the number of mailboxes to build, which appears again in the
    // 0/2 of the description.
    MLQ::INTERMEDIATE_STEP_MAILXBOX_BUILDING step("mailbox_redcloud", 1, 2);
    for (const Case& c : cases) {
        IslandMapStruct& island = Island(c.what);
        // This record has to be added before the guild, since the region is read from the island's
        // first record. In the third row the guild itself is in region 1, yet the market in region
        // 2 decides.
        Building(island, IslandTileStruct::MARKET_IDENTIFICATOR, c.firstRecordBiome);
        if (c.guild) Guild(island, 1).hasMailbox = c.hasMailbox;
        EXPECT_EQ(step.IsTarget(island.islandId), c.expected) << c.what;
    }
    // An island id that does not exist gives false and no error.
    EXPECT_FALSE(step.IsTarget(99));
    EXPECT_EQ(step.GetDescription(map), "Red mailboxes 0/2");
}

TEST_F(MultiLayerQuestTest, PurchaseStepsNameTheBuildingTheyAskFor) {
    MLQ::INTERMEDIATE_STEP_BUILDING_PURCHASE build("build_building_quest_step_name", -1, -1, "velmora_forge");
    // A purchase of an island is not tied to a certain one, so its target stays -1. The building
    // key travels in the step's character line, which is why charLine holds it below.
    MLQ::INTERMEDIATE_STEP_ISLAND_PURCHASE buy("buy_island_quest_name", "velmora_sandpit");
    EXPECT_EQ(build.GetDescription(map), "Build a Forge");
    EXPECT_EQ(build.GetName(), "Build a Forge");
    EXPECT_EQ(buy.GetName(), "Buy a Sand Pit island");
    EXPECT_EQ(buy.targetIsland, -1);
    EXPECT_EQ(buy.charLine, "velmora_sandpit");

    // The quest owns its steps, so it gets a copy and the local step can still be used.
    auto quest = Quest(Steps(std::make_unique<MLQ::INTERMEDIATE_STEP_ISLAND_PURCHASE>(buy)));
    EXPECT_EQ(quest->GetCurrentStepType(), SessionQuest::STEP_BUY_ISLAND);
    EXPECT_EQ(quest->GetCurrentStepBuildingKey(), "velmora_sandpit");
}

// The price is 20 wood and 8 stone. With 7 stone the step is refused, with 8 it is accepted, and
// the hold is empty afterwards, so exactly that price was taken. The step must not complete by
// itself, because it is paid on the spot.
TEST_F(MultiLayerQuestTest, OrasWorkshopIsPaidAtTheWorkshopInWoodAndStone) {
    Island("Home");
    MLQ::INTERMEDIATE_STEP_ORA_WORKSHOP step(0, 3);
    EXPECT_FALSE(step.CanCompleteAutomatically());
    EXPECT_EQ(step.name, "ora_restore_workshop");
    Hold().Add("res_wood", 20, 20);
    Hold().Add("res_stone", 7, 20);
    EXPECT_FALSE(step.canComplete(session));
    Hold().Add("res_stone", 1, 20);
    ASSERT_TRUE(step.canComplete(session));
    step.Complete(&session);
    EXPECT_TRUE(Hold().IsEmpty());
    EXPECT_EQ(quests.Count("QUEST_PART_COMPLETED"), 1);
}

TEST_F(MultiLayerQuestTest, HandingInPaysGoldTicketsExperienceAndTheOfferingGuildsReputation) {
    IslandMapStruct& home = Island("Home");
    Guild(home, 2);
    // The faction key ends in the region number of the guild at the quest's origin. With another
    // number the reputation would have no faction to go to.
    map->factions.AddFaction({"velmora_tradeguild_2", "Sunfall guild", FactionRelationship::TradeGuildTiers()});
    // The 300, 40 and 2 are gold, experience and tickets, as the checks below show.
    auto owned = std::make_unique<MLQ>("plain_name", 0, 0, 0, 0, 300, 40, 2, STEP_TYPE::VISIT, Steps(Visit(0, 0)), "");
    MLQ* quest = owned.get();
    ASSERT_TRUE(session.AddQuest(std::move(owned)));
    const int32_t goldBefore = session.resources.GetValue(ResourceHolder::GOLD);
    // Created after the quest was added and just before the hand-in, so it records only what the
    // hand-in sends.
    BusRecorder money{ResourceHolder::RESOURCE_CHANNEL};

    // HandIn completes the open step as well as the quest and then removes it from the session, so
    // the quest pointer must not be used after this call.
    const auto reputation = QuestGenerator::HandIn(session, *quest);

    EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD), goldBefore + 300);
    EXPECT_EQ(session.resources.GetValue(ResourceHolder::GUILD_TICKET), 2);
    EXPECT_DOUBLE_EQ(session.captain.captainExp.getExp(), 40.0);
    // The reputation equals the quest's experience reward, 40, and is both added to the faction
    // and returned.
    EXPECT_EQ(map->factions.GetFaction("velmora_tradeguild_2")->relationshipScore, 40);
    EXPECT_EQ(reputation.amount, 40);
    EXPECT_TRUE(session.questList.empty());
    // Gold and tickets are the two resources that change, with one message for each.
    EXPECT_EQ(money.Count(ResourceHolder::RESOURCE_MESSAGE_KEY), 2);
    EXPECT_EQ(quests.Keys(), (std::vector<std::string>{"QUEST_PART_COMPLETED", "QUEST_COMPLETED"}));
}

// The quest was offered at a house, which belongs to no faction. The hand-in still goes through
// and just returns an amount of 0.
TEST_F(MultiLayerQuestTest, HandingInAtABuildingWithoutFactionGivesNoReputation) {
    Building(Island("Home"), IslandTileStruct::HOUSE_IDENTIFICATOR);
    auto owned = Quest(Steps(Visit(0, 0)));
    MLQ* quest = owned.get();
    session.AddQuest(std::move(owned));
    EXPECT_EQ(QuestGenerator::HandIn(session, *quest).amount, 0);
    EXPECT_TRUE(session.questList.empty());
}

// One check runs through as many purchase steps as are already met, whatever the news was about.
// It stops at the first unmet step, or at a delivery, which the player has to make.
TEST_F(MultiLayerQuestTest, PlotCheckBuildsThroughPurchaseStepsAndStopsAtTheDelivery) {
    // The island belongs to the player from the start, so the purchase step finds its sand pit at
    // the first check.
    IslandMapStruct& sand = Island("Dunes", {0.f, 0.f}, IslandMapStruct::Ownership::ByPlayer);
    Building(sand, IslandTileStruct::SAND_PIT_IDENTIFICATOR);
    Building(sand, IslandTileStruct::FORGE_IDENTIFICATOR);
    auto owned = Quest(Steps(std::make_unique<MLQ::INTERMEDIATE_STEP_ISLAND_PURCHASE>("buy_island_quest_name",
                                                                                      "velmora_sandpit"),
                             std::make_unique<MLQ::INTERMEDIATE_STEP_BUILDING_PURCHASE>(
                                 "build_building_quest_step_name", -1, -1, "velmora_forge"),
                             std::make_unique<MLQ::INTERMEDIATE_STEP_BUILDING_PURCHASE>(
                                 "build_building_quest_step_name", -1, -1, "velmora_tool_workshop"),
                             Delivery(0, 0, {{"res_bottle", 10}})));
    MLQ* quest = owned.get();
    session.AddQuest(std::move(owned));

    session.CheckPlotQuests(QuestGenerator::QUEST_ISLAND_PURCHASED);
    EXPECT_EQ(quest->currentStep, 2);  // island and forge are there; the tool workshop is not
    EXPECT_EQ(quests.Count("QUEST_PART_COMPLETED"), 2);

    Building(sand, IslandTileStruct::TOOL_WORKSHOP_IDENTIFICATOR);
    session.CheckPlotQuests(QuestGenerator::QUEST_BUILDING_BUILT);
    // The workshop step is done, so the index goes from 2 to 3 and rests on the delivery, with no
    // bottles in the hold.
    EXPECT_EQ(quest->currentStep, 3);
    EXPECT_EQ(quest->GetCurrentStepType(), static_cast<int32_t>(STEP_TYPE::RESOURCE_DELIVERY));
}

// The count comes from the messages: no mailbox is placed on the map, and still the first message
// gives 1/2 and the second one finishes the step.
TEST_F(MultiLayerQuestTest, PlotCheckCountsBuiltMailboxesUntilTheStepHasAll) {
    Island("Home");
    std::vector<std::string> notices;
    // The notice is a static hook shared by all sessions. It is put back at the end because the
    // replacement refers to a local list that is gone after this test.
    auto savedNotice = GameSession::mailboxProgressNotice;
    GameSession::mailboxProgressNotice = [&](const std::string& text) { notices.push_back(text); };
    auto owned = Quest(Steps(std::make_unique<MLQ::INTERMEDIATE_STEP_MAILXBOX_BUILDING>("mailbox_redcloud", 1, 2),
                             Visit(0, 0)));
    MLQ* quest = owned.get();
    session.AddQuest(std::move(owned));

    session.CheckPlotQuests("mailbox_built");
    EXPECT_EQ(quest->currentStep, 0);
    EXPECT_EQ(notices, (std::vector<std::string>{"Red mailboxes 1/2"}));
    session.CheckPlotQuests("");  // other news does not count mailboxes
    session.CheckPlotQuests("mailbox_built");
    EXPECT_EQ(quest->currentStep, 1);
    EXPECT_EQ(quests.Count("QUEST_PART_COMPLETED"), 1);
    GameSession::mailboxProgressNotice = savedNotice;
}

// This quest has no steps, so it checks and takes the goods itself and sends only the message for
// the whole quest. The 25 iron are listed as stacks of 20 and 5.
TEST_F(MultiLayerQuestTest, OldFetchQuestTakesItsGoodsWhenCompleted) {
    Island("Home");
    Guild(Island("Port"), 0);
    ResourceContainer items(2);
    items.Add("res_iron", 25, 20);
    QuestGenerator::FetchQuest quest(0, 0, 1, 0, 200, 30, 1, items);
    EXPECT_EQ(quest.GetName(), "Goods for Port");
    EXPECT_EQ(quest.GetDescription(), "Bring\n<sprite name=\"res_iron\">x 20\n<sprite name=\"res_iron\">x 5 to the Guild on Port");
    EXPECT_EQ(quest.CanComplete(session), Status::NONE);
    Hold().Add("res_iron", 25, 20);
    ASSERT_EQ(quest.CanComplete(session), Status::COMPLETE_FULLY);
    quest.Complete(session);
    EXPECT_TRUE(Hold().IsEmpty());
    EXPECT_TRUE(quest.wasCompleted());
    EXPECT_EQ(quests.Keys(), (std::vector<std::string>{"QUEST_COMPLETED"}));
}

TEST_F(MultiLayerQuestTest, OldTravelQuestNamesItsTargetIsland) {
    Island("Home");
    Island("Port");
    // The capture has to exist before the quest, because the constructor writes the log line.
    engine::LogCapture log;
    QuestGenerator::TravelQuest quest(0, 0, 1, 3, 100, 60, 1);
    // The 1 is the target island and the 3 the target tile, joined without a space, so the text
    // has to match exactly as it stands.
    EXPECT_EQ(log.Count("Created travel quest on island:1 targeting3"), 1);
    EXPECT_EQ(quest.GetName(), "Letter for Port");
    EXPECT_EQ(quest.GetDescription(), "Deliver to Port");
    EXPECT_EQ(quest.GetMapHintDescription(), "Deliver to Port");
    EXPECT_EQ(quest.CanComplete(session), Status::COMPLETE_FULLY);
    EXPECT_TRUE(quest.IsQuestTarget(1));
}

// Placeholders are filled in a single pass over the pattern, and inserted text is not searched
// again: "{0}!" with "{1}" gives "{1}!" and not "x!". An index without a value, a name that is not
// a number and an open brace at the end stay as they are.
TEST(QuestTextTest, FormatFillsEveryPlaceholderAndLeavesInsertedTextAlone) {
    EXPECT_EQ(QuestGenerator::FormatText("{0} and {1}, {0}", {"a", "b"}), "a and b, a");
    EXPECT_EQ(QuestGenerator::FormatText("{0}!", {"{1}", "x"}), "{1}!");
    EXPECT_EQ(QuestGenerator::FormatText("{2} {x} {", {"a"}), "{2} {x} {");
    EXPECT_EQ(QuestGenerator::FormatText("no holes", {"a"}), "no holes");
    EXPECT_EQ(QuestGenerator::FormatText("{0}{0}", {"{0}"}), "{0}{0}");
}

}  // namespace
}  // namespace velmora::testing
