// The trade guild's rows, task and mailbox, and the post office's letters and story rows.
#include <gtest/gtest.h>

#include "buildings/processors/PostOfficeProcessor.h"
#include "buildings/processors/TradeGuildProcessor.h"
#include "core/GameSession.h"
#include "tests/buildings/processors/ProcessorFixture.h"
#include "ui/effects/EffectSounds.h"
#include "world/goals/Wincondition.h"

namespace velmora::testing {
namespace {

// The guild's offer is reached through a static call and outlives a single test. It is reset
// before and after each one, so a task made in one test is not found by the next.
class GuildTest : public ProcessorTest {
protected:
    GuildTest() { TradeGuildProcessor::Offer().Reset(); }
    ~GuildTest() override { TradeGuildProcessor::Offer().Reset(); }
};

TEST_F(GuildTest, LoneCentralGuildHasNoTaskToOfferAndStillListsItsRows) {
    IslandMapStruct& island = Island("Alone");
    session.islandId = island.islandId;
    TradeGuildTileStruct& guild = Guild(island, GameMap::BIOME_CENTRAL);
    const List list = Rows(guild);
    EXPECT_EQ(list.welcomeMessage, "guild_welcome_header");
    // No other guild island to send the player to: the task row is left out instead of looping.
    EXPECT_EQ(Captions(list), std::vector<std::string>{"donate_goods"});
}

// The offer belongs to the visit, not to the processor: looking again on the same island must give
// the same task, and moving to another island a new one.
TEST_F(GuildTest, TaskIsSharedOnAVisitAndNewOnTheNextIsland) {
    IslandMapStruct& a = Island("A", {0.f, 0.f});
    IslandMapStruct& b = Island("B", {50.f, 0.f});
    session.islandId = a.islandId;
    TradeGuildTileStruct& guildA = Guild(a, GameMap::BIOME_RED);
    TradeGuildTileStruct& guildB = Guild(b, GameMap::BIOME_RED);

    const List list = Rows(guildA);
    EXPECT_EQ(Captions(list), (std::vector<std::string>{"take_guild_task", "donate_goods"}));
    // The pointer is kept to compare identity. A task generated again with the same contents would
    // not pass the checks below.
    const QuestGenerator::Quest* task = TradeGuildProcessor::Offer().Current();
    ASSERT_NE(task, nullptr);
    Rows(guildA);
    EXPECT_EQ(TradeGuildProcessor::Offer().Current(), task);

    Press(list, "take_guild_task");
    ASSERT_EQ(scene.offers.size(), 1u);
    EXPECT_EQ(scene.offers[0].quest, task);
    // This call does the accepting as well as the checking. Afterwards the task row gives way to
    // the notice to finish the quest first.
    ASSERT_TRUE(scene.offers[0].accept());
    EXPECT_EQ(Captions(Rows(guildA)), (std::vector<std::string>{"complete_quest_first", "donate_goods"}));

    // The offer is renewed when the rows are built for a different current island, so the session
    // has to move before Rows is called.
    session.islandId = b.islandId;
    Rows(guildB);
    ASSERT_NE(TradeGuildProcessor::Offer().Current(), nullptr);
    EXPECT_EQ(TradeGuildProcessor::Offer().Current()->GetOriginIslandId(), b.islandId);
}

TEST_F(GuildTest, FullQuestListShowsTheNotice) {
    IslandMapStruct& a = Island("A");
    Island("B");
    TradeGuildTileStruct& guild = Guild(a, GameMap::BIOME_YELLOW);
    // Has to come before the rows are built, since they are worked out from the quest list at that
    // moment.
    FillQuestList();
    const List list = Rows(guild);
    EXPECT_EQ(Captions(list), (std::vector<std::string>{"complete_quest_first", "donate_goods"}));
    // The notice is text only, so a player with a full list has no task to press.
    EXPECT_TRUE(Must(list, "complete_quest_first").blankText);
}

TEST_F(GuildTest, AshsQuestsFollowRegionAndStory) {
    IslandMapStruct& red = Island("Red");
    IslandMapStruct& centre = Island("Centre");
    TradeGuildTileStruct& redGuild = Guild(red, GameMap::BIOME_RED);
    TradeGuildTileStruct& centralGuild = Guild(centre, GameMap::BIOME_CENTRAL);
    Campaign();

    // Row gives null when no row has that caption, which is how these tests check that something
    // is missing.
    EXPECT_EQ(Row(Rows(redGuild), "quest_4_name_menu"), nullptr) << "letter not read yet";
    session.AddFlag("4");
    // Kept in a variable because the row found in it is used over several statements. The calls
    // that pass Rows straight in only compare the result with null.
    const List redRows = Rows(redGuild);
    ASSERT_NE(Row(redRows, "quest_4_name_menu"), nullptr);
    Must(redRows, "quest_4_name_menu").hoverCallback();
    EXPECT_EQ(panel.characters.back(), (std::pair<std::string, std::string>{"ash", "quest_4_intro_menu"}));
    // Flag 4 opens the red guild's quest and flag 5 closes it again, so the row exists only
    // between the two.
    session.AddFlag("5");
    EXPECT_EQ(Row(Rows(redGuild), "quest_4_name_menu"), nullptr) << "medicine quest started";

    // Flag 5, set just above, is still in place here, and the central guild shows its own quest
    // until flag 0 is set.
    EXPECT_NE(Row(Rows(centralGuild), "quest_5_name_menu"), nullptr);
    session.AddFlag("0");
    EXPECT_EQ(Row(Rows(centralGuild), "quest_5_name_menu"), nullptr) << "supply chain started";
}

TEST_F(GuildTest, MailboxRowFollowsTheMailboxQuestAndItsEnd) {
    IslandMapStruct& named = Island("Named");
    IslandMapStruct& other = Island("Other");
    TradeGuildTileStruct& namedGuild = Guild(named, GameMap::BIOME_CENTRAL);
    TradeGuildTileStruct& otherGuild = Guild(other, GameMap::BIOME_YELLOW);
    namedGuild.hasMailbox = false;  // central guilds come with one
    EXPECT_EQ(Row(Rows(namedGuild), "build_mailbox"), nullptr);

    // While the mailbox quest runs, only the guild it names may build one. The other guild must
    // not show the row, although it has no mailbox either.
    session.AddQuest(Quest(Steps(Visit(named.islandId, namedGuild.tileId)), named.islandId, namedGuild.tileId,
                           QuestGenerator::KEY_MAILBOXES));
    EXPECT_NE(Row(Rows(namedGuild), "build_mailbox"), nullptr);
    EXPECT_EQ(Row(Rows(otherGuild), "build_mailbox"), nullptr);

    // The quest is gone, so the row that follows can only come from flag 8, which opens building
    // to guilds the quest did not name.
    session.questList.clear();
    session.AddFlag("8");
    EXPECT_NE(Row(Rows(otherGuild), "build_mailbox"), nullptr);

    otherGuild.InstallMailbox();
    EXPECT_EQ(Row(Rows(otherGuild), "build_mailbox"), nullptr);
    // Having a mailbox is not enough for the mail row: there must also be an unread letter.
    EXPECT_EQ(Row(Rows(otherGuild), "check_mail"), nullptr) << "no unread letter";
    session.ReceiveMail(Mail(1), false, false);
    const List withMail = Rows(otherGuild);
    ASSERT_NE(Row(withMail, "check_mail"), nullptr);
    Must(withMail, "check_mail").clickCallback();
    ASSERT_EQ(scene.letters.size(), 1u);
    EXPECT_EQ(scene.letters[0], session.getNewMail());
}

TEST_F(GuildTest, MailboxIsPaidForAfterThePanelClosesAndRaisesTheGuild) {
    IslandMapStruct& island = Island("Post");
    TradeGuildTileStruct& guild = Guild(island, GameMap::BIOME_LIGHTBLUE);
    // Starts the relationship at 0, so that the 200 checked at the end is exactly what the mailbox
    // earned.
    FactionRelationship::Faction& faction = Faction(guild.getFactionKey(), 0);
    session.AddFlag("8");
    BusRecorder mail{"mail"};
    std::vector<std::string> sounds;
    // The hook is static and the lambda refers to the local vector, so it is valid only while this
    // test body runs.
    EffectSounds::play = [&](const std::string& name, float) { sounds.push_back(name); };

    // The price is 5 ingots and 5 lumber. With 4 lumber the purchase fails by a single piece,
    // although the ingots are enough.
    Hold().Add("res_iron_ingot", 5, 99);
    Hold().Add("res_lumber", 4, 99);
    Must(Rows(guild), "build_mailbox").clickCallback();
    EXPECT_EQ(panel.closes, 0) << "cannot pay: the panel stays";
    EXPECT_FALSE(guild.hasMailbox);

    // Brings the lumber to 7, so that 2 are left after paying and the 5 ingots are used up.
    Hold().Add("res_lumber", 3, 99);
    const List list = Rows(guild);
    Must(list, "build_mailbox").hoverCallback();
    ASSERT_EQ(panel.costHints.size(), 1u);
    EXPECT_EQ(panel.costHints[0].title, "construct_mailbox");
    Must(list, "build_mailbox").clickCallback();
    // The click only starts the closing. Payment, mailbox, score, event and sound all follow from
    // FinishClosing.
    EXPECT_FALSE(guild.hasMailbox) << "nothing happens before the panel has gone";
    panel.FinishClosing();
    EXPECT_TRUE(guild.hasMailbox);
    EXPECT_EQ(Amount(Hold(), "res_iron_ingot"), 0);
    EXPECT_EQ(Amount(Hold(), "res_lumber"), 2);
    EXPECT_EQ(faction.relationshipScore, 200);
    EXPECT_EQ(mail.Keys(), std::vector<std::string>{"mailbox_built"});
    EXPECT_EQ(sounds, std::vector<std::string>{"purchaseDoneSound"});
    EffectSounds::play = nullptr;
}

TEST_F(GuildTest, DonationOpensAnEmptyEightSlotContainer) {
    IslandMapStruct& island = Island("Gift");
    TradeGuildTileStruct& guild = Guild(island, GameMap::BIOME_CENTRAL);
    const List list = Rows(guild);
    Must(list, "donate_goods").hoverCallback();
    EXPECT_EQ(panel.explanations.back(),
              (std::pair<std::string, std::string>{"donate_goods", "donate_goods_explanation"}));
    Press(list, "donate_goods");
    ASSERT_EQ(scene.donations.size(), 1u);
    // The donation starts with a container of its own, empty and with eight free slots, rather
    // than with goods from the hold.
    EXPECT_EQ(scene.donations[0].freeSlots, 8);
    EXPECT_TRUE(scene.donations[0].empty);
    EXPECT_EQ(scene.donations[0].mode, 0);
}

class PostOfficeTest : public ProcessorTest {
protected:
    // The office is built on the island, so the island reference must be bound first. Members are
    // initialised in the order they are declared, not in the order of this list, so island has to
    // stay above office.
    PostOfficeTest() : island(Island("Letters")), office(Building(island, IslandTileStruct::POSTOFFICE_IDENTIFICATOR)) {}
    IslandMapStruct& island;
    IslandTileStruct& office;
};

TEST_F(PostOfficeTest, AfterTheTutorialLettersGoToAGuildOfTheRegionAndNoRowWithoutOne) {
    session.tutorialStep = GameSession::TUTORIAL_OVER_COMPLETELY;
    // With the tutorial over, a letter needs a guild to go to, so the row is left out until one
    // exists.
    EXPECT_EQ(Row(Rows(office), "letter_delivery_task"), nullptr) << "no guild island in the region";

    IslandMapStruct& guildIsland = Island("Guildhall");
    Guild(guildIsland, GameMap::BIOME_CENTRAL);
    const List list = Rows(office);
    ASSERT_NE(Row(list, "letter_delivery_task"), nullptr);
    // The icon tells the two letter rows apart, since they share a caption: CHECK_MAIL after the
    // tutorial, TRADE during it.
    EXPECT_EQ(Must(list, "letter_delivery_task").icon, Icon::CHECK_MAIL);
    Press(list, "letter_delivery_task");
    ASSERT_EQ(scene.offers.size(), 1u);
    EXPECT_EQ(scene.offers[0].quest->GetTargetIslandId(), guildIsland.islandId);
    ASSERT_TRUE(scene.offers[0].accept());
    // The same offer is accepted a second time. It must refuse and leave the list at one quest, or
    // a repeated press would add the letter twice.
    EXPECT_FALSE(scene.offers[0].accept()) << "a letter is taken once";
    EXPECT_EQ(session.questList.size(), 1u);
}

TEST_F(PostOfficeTest, TutorialLetterRowOnlyWhileTheTutorialWaitsForIt) {
    // At the tutorial step the session starts with, the office has no letter to give.
    EXPECT_EQ(Row(Rows(office), "letter_delivery_task"), nullptr);
    session.tutorialStep = GameSession::GET_GUILD_TASK_WAIT;
    const List list = Rows(office);
    // Unlike the row after the tutorial, this one appears without a guild to deliver to. The
    // missing target only shows when it is pressed.
    ASSERT_NE(Row(list, "letter_delivery_task"), nullptr);
    EXPECT_EQ(Must(list, "letter_delivery_task").icon, Icon::TRADE);
    // No guild island with a trade post: nothing to offer, and nothing hangs.
    Press(list, "letter_delivery_task");
    EXPECT_TRUE(scene.offers.empty());
}

TEST_F(PostOfficeTest, StoryRowsFollowTheFlags) {
    Campaign();
    session.tutorialStep = GameSession::TUTORIAL_OVER_COMPLETELY;
    EXPECT_EQ(Row(Rows(office), "mailbox_install_quest"), nullptr);
    // Flag 6 opens the mailbox quest and flag 8 ends it. Flag 8 also opens the next story row,
    // which flag 14 closes in turn.
    session.AddFlag("6");
    const List mailbox = Rows(office);
    ASSERT_NE(Row(mailbox, "mailbox_install_quest"), nullptr);
    Must(mailbox, "mailbox_install_quest").hoverCallback();
    EXPECT_EQ(panel.characters.back(), (std::pair<std::string, std::string>{"uncle", "quest_13_intro_menu"}));

    session.AddFlag("8");
    EXPECT_EQ(Row(Rows(office), "mailbox_install_quest"), nullptr);
    EXPECT_NE(Row(Rows(office), "quest_16_name_menu"), nullptr);
    session.AddFlag("14");
    EXPECT_EQ(Row(Rows(office), "quest_16_name_menu"), nullptr);
}

TEST_F(PostOfficeTest, LastStatueQuestWaitsForAllThreeStatuesAndAnUnseenMusician) {
    Campaign();
    IslandMapStruct& rest = Island("Musician's Rest", {300.f, 300.f});
    // The quest needs an island with this statue to lead to, and that island must still be
    // unvisited.
    Building(rest, "velmora_griette_musician");
    session.AddFlag("G1");
    session.AddFlag("G2");
    EXPECT_EQ(Row(Rows(office), "new_island_discovery_quest_name"), nullptr) << "two statues only";
    session.AddFlag("G3");
    const List list = Rows(office);
    ASSERT_NE(Row(list, "new_island_discovery_quest_name"), nullptr);
    Must(list, "new_island_discovery_quest_name").hoverCallback();
    EXPECT_EQ(panel.characters.back(),
              (std::pair<std::string, std::string>{"uncle", "new_island_quest_menu_intro"}));
    // Checked through the static function, so the answer depends on the session alone. All three
    // flags remain set, which leaves the visit as the only reason for the refusal.
    rest.visited = true;
    EXPECT_FALSE(PostOfficeProcessor::GrietteVisitQuestAvailable(session)) << "already found";
}

TEST_F(PostOfficeTest, FirstSeedSetsItsFlagThenShowsTheDialogueAndTheSeed) {
    Campaign();
    EXPECT_EQ(Row(Rows(office), "seed1_delivery"), nullptr);
    // The row depends on the goal having been triggered, so it is set by hand instead of supplying
    // the inns.
    session.GetMajorGoal(Wincondition::SUPPLY_INNS)->triggered = true;
    Press(Rows(office), "seed1_delivery");
    // The flag is set before the dialogue is dismissed, so the seed already counts as given while
    // the uncle is still talking.
    EXPECT_TRUE(session.hasFlag("S1"));
    ASSERT_EQ(scene.dialogs.size(), 1u);
    EXPECT_EQ(scene.dialogs[0].character, "uncle");
    EXPECT_EQ(scene.dialogs[0].text, "quest_18_end");
    EXPECT_TRUE(scene.itemsGained.empty());
    // Dismissing the dialogue is what shows the seed picture, so the two never appear at once.
    scene.dialogClose();
    EXPECT_EQ(scene.itemsGained, std::vector<std::string>{PostOfficeProcessor::SEED_ONE_PICTURE});
    // The goal is still triggered, so it is S1 that keeps the seed from being offered again.
    EXPECT_EQ(Row(Rows(office), "seed1_delivery"), nullptr);
}

}  // namespace
}  // namespace velmora::testing
