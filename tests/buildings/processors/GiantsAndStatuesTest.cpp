// The scroll-and-song story at the giants, the giant hands and the statues: which rows each shows
// under the story flags, what decoding costs and sets, the batteries, the restorations and the
// sky challenge that wakes the octopus.
#include <gtest/gtest.h>

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/processors/GiantHandProcessor.h"
#include "buildings/processors/GiantProcessor.h"
#include "buildings/processors/HubStatueProcessor.h"
#include "engine/platform/Random.h"
#include "tests/buildings/processors/StoryFixture.h"
#include "world/records/GiantHandsTileStruct.h"
#include "world/records/StatueTileStruct.h"

namespace velmora::testing {
namespace {

using Sheet = StorySceneActions::NoteSheet;

class ScrollStoryTest : public StoryBuildingTest {
protected:
    ScrollStoryTest() {
        island = &Island("Giants' Rest");
    }

    void Gems(int32_t n) { Hold().Add("res_gem", n, 200); }
    // Builds the processor directly instead of through the factory, and a new one on each call, so
    // the rows reflect the flags and the record as they are at that moment. The captions are
    // returned by value and outlive the processor.
    template <class P>
    std::vector<std::string> RowsOf(IslandTileStruct& record) {
        P processor(&record);
        return Captions(processor.getBuildingOptions());
    }

    IslandMapStruct* island = nullptr;
};

// ---- giants ----

TEST_F(ScrollStoryTest, GiantsOfferDecodingOnlyWithTheWiseMenHintAndAnUndecodedScroll) {
    IslandTileStruct& giants = Building(*island, IslandTileStruct::GIANT_IDENTIFICATOR);
    struct Case {
        std::vector<const char*> flags;
        bool decode;
    };
    // Flag 10 is needed in every case that offers decoding. SA, SB and SC stand for a scroll in
    // hand, and AD, BD and CD for the same scroll decoded. One scroll without its partner is
    // enough: with SA, AD and SB the second is still open. SC alone also counts, so the earlier
    // scrolls are not required.
    const std::vector<Case> cases = {
        {{}, false},
        {{"SA"}, false},  // found, but nobody sent the captain here yet
        {{"10"}, false},
        {{"10", "SA"}, true},
        {{"10", "SA", "AD"}, false},
        {{"10", "SA", "AD", "SB"}, true},
        {{"10", "SC"}, true},
        {{"10", "SA", "AD", "SB", "BD", "SC", "CD"}, false},
    };
    for (const Case& c : cases) {
        // Cleared for each case, or the flags of earlier cases would add up and hide a missing
        // condition.
        session.flagList.clear();
        for (const char* flag : c.flags) session.AddFlag(flag);
        const auto rows = RowsOf<GiantProcessor>(giants);
        // Calling front() on an empty vector is undefined, so this has to be fatal. It also shows
        // that the giants have some row even when there is nothing to decode.
        ASSERT_FALSE(rows.empty());
        // Only the first row is compared, so the decode row has to come before the learning row.
        EXPECT_EQ(rows.front() == "decode_scroll", c.decode) << ::testing::PrintToString(c.flags);
    }
}

TEST_F(ScrollStoryTest, LearningFollowsSparePoints) {
    IslandTileStruct& giants = Building(*island, IslandTileStruct::GIANT_IDENTIFICATOR);
    {
        // The captain has no spare point at the start, so the only row is plain text telling the
        // player to come back.
        GiantProcessor processor(&giants);
        const auto list = processor.getBuildingOptions();
        ASSERT_EQ(list.options.size(), 1u);
        EXPECT_EQ(list.options[0].name, "come_back_when_you_have_level");
        EXPECT_TRUE(list.options[0].blankText);
    }
    // One level is enough to turn the text into a row that can be pressed. The rows are built
    // again below, because the earlier list was made before the change.
    session.captain.captainExp.level = 1;
    GiantProcessor processor(&giants);
    const auto list = processor.getBuildingOptions();
    ASSERT_EQ(Captions(list), (std::vector<std::string>{"start_learning"}));
    list.options[0].clickCallback();
    // The click only asks the panel to close. The skill window opens from the closing step, so it
    // must not be there yet.
    EXPECT_TRUE(scene.skillWindows.empty());
    panel.FinishClosing();
    EXPECT_EQ(scene.skillWindows, (std::vector<bool>{true}));
}

TEST_F(ScrollStoryTest, ScrollsAreDecodedInOrderForTheirGems) {
    IslandTileStruct& giants = Building(*island, IslandTileStruct::GIANT_IDENTIFICATOR);
    Flags({"10", "SA", "SB"});
    // Enough for the first two scrolls: the first takes 5 and leaves 25, the second takes 20 and
    // leaves 5.
    Gems(30);

    GiantProcessor first(&giants);
    auto list = first.getBuildingOptions();
    // Compares addresses: the processor points at the shared cost table of the first scroll and
    // holds no copy. SB is set as well, so this also shows that the first scroll goes before the
    // second.
    EXPECT_EQ(first.CHOSEN_COSTS, &GiantProcessor::DECODE_COSTS_A);
    list.options[0].hoverCallback();
    ASSERT_EQ(scene.hints.size(), 1u);
    EXPECT_EQ(scene.hints[0].costs, GiantProcessor::DECODE_COSTS_A);
    list.options[0].clickCallback();
    // The flag and the payment happen on the click itself, while the sheet is put off until the
    // panel has closed.
    EXPECT_TRUE(session.hasFlag("AD"));
    EXPECT_EQ(Hold().CountAmount("res_gem"), 25);
    EXPECT_TRUE(scene.sheets.empty()) << "the sheet waits for the panel to close";
    panel.FinishClosing();
    ASSERT_EQ(scene.sheets.size(), 1u);
    EXPECT_EQ(scene.sheets[0], (Sheet{StorySceneActions::HANDS, StorySceneActions::SheetPicture::GIANTS,
                                      std::nullopt, 0.0f, 8, "scroll_a_header"}));
    // A second press of the same row takes nothing more.
    list.options[0].clickCallback();
    EXPECT_EQ(Hold().CountAmount("res_gem"), 25);

    // AD is set by now, so a new processor passes over the first scroll and offers the second.
    GiantProcessor second(&giants);
    list = second.getBuildingOptions();
    EXPECT_EQ(second.nt, StorySceneActions::STATUE_ONE);
    list.options[0].clickCallback();
    EXPECT_TRUE(session.hasFlag("BD"));
    // 25 less the 20 for the second scroll. Together with the 5 for the first, this accounts for
    // all 30 gems.
    EXPECT_EQ(Hold().CountAmount("res_gem"), 5);
    panel.FinishClosing();
    ASSERT_EQ(scene.sheets.size(), 2u);
    EXPECT_EQ(scene.sheets[1], (Sheet{StorySceneActions::STATUE_ONE, StorySceneActions::SheetPicture::THREE_STATUES,
                                      engine::Vector2{140.0f, -214.0f}, 12.0f, 6, ""}));
}

TEST_F(ScrollStoryTest, TooFewGemsDecodeNothing) {
    IslandTileStruct& giants = Building(*island, IslandTileStruct::GIANT_IDENTIFICATOR);
    Flags({"10", "SC"});
    // One gem short of what the third scroll costs here is enough to refuse it, and no part of the
    // 79 may be taken.
    Gems(79);
    GiantProcessor processor(&giants);
    processor.getBuildingOptions().options[0].clickCallback();
    EXPECT_FALSE(session.hasFlag("CD"));
    EXPECT_EQ(Hold().CountAmount("res_gem"), 79);
    EXPECT_TRUE(scene.sheets.empty());
    // A refused press leaves the panel open and explains itself with a notice, so the player can
    // go on choosing.
    EXPECT_EQ(panel.closes, 0);
    EXPECT_EQ(scene.notices, (std::vector<std::string>{"not_enough_gems_to_decode"}));
}

// ---- giant hands ----

TEST_F(ScrollStoryTest, HandsWaitForTheirSongThenGiveBatteriesEveryFiveDays) {
    auto& hands = AddRecord<GiantHandsTileStruct>(*island, IslandTileStruct::GIANT_HAND_IDENTIFICATOR, 0);
    // Without the decoded first scroll there is no song to play, only a line of text.
    EXPECT_EQ(RowsOf<GiantHandProcessor>(hands), (std::vector<std::string>{"hands_look_abandoned"}));

    Flags({"AD"});
    GiantHandProcessor processor(&hands);
    auto list = processor.getBuildingOptions();
    ASSERT_EQ(Captions(list), (std::vector<std::string>{"play_duduk"}));
    // The song starts once the panel has closed. The scene keeps the success callback, and the
    // test calls it below in place of a player who plays the song correctly.
    list.options[0].clickCallback();
    panel.FinishClosing();
    ASSERT_EQ(scene.songs.size(), 1u);
    EXPECT_EQ(scene.songs[0].first, StorySceneActions::HANDS);
    // Starting the song is not enough: the hands count as restored only when the callback has run.
    EXPECT_FALSE(session.hasFlag("HR"));
    scene.songs[0].second();  // played right
    EXPECT_TRUE(session.hasFlag("HR"));
    EXPECT_EQ(scene.sounds, (std::vector<std::string>{"hand_restored"}));
    EXPECT_EQ(scene.armRebuilds, 1);

    // With HR set the song row is gone and the battery row takes its place, which needs a freshly
    // built list.
    GiantHandProcessor restored(&hands);
    list = restored.getBuildingOptions();
    ASSERT_EQ(Captions(list), (std::vector<std::string>{"start_battery_giveout"}));
    list.options[0].clickCallback();
    panel.FinishClosing();
    EXPECT_EQ(scene.batteryLoads, 1);
    // The wait is stored in the record, not in the processor. It therefore blocks the old row
    // pressed again below, and a new processor sees it too.
    EXPECT_EQ(hands.daysLeft, 5);
    list.options[0].clickCallback();  // the same row again gives nothing more
    panel.FinishClosing();
    EXPECT_EQ(scene.batteryLoads, 1);
    EXPECT_EQ(RowsOf<GiantHandProcessor>(hands), (std::vector<std::string>{"come_back_in_x_days"}));
}

TEST_F(ScrollStoryTest, HandsWithAFullHoldSayStorageFull) {
    auto& hands = AddRecord<GiantHandsTileStruct>(*island, IslandTileStruct::GIANT_HAND_IDENTIFICATOR, 0);
    // HR skips the song, so the rows depend only on the wait and on the room in the hold.
    Flags({"HR"});
    Hold().Expand(1);
    // The stone takes up the space a battery would need. The give-out row is then replaced by
    // plain text, so nothing can be pressed and lost.
    Hold().Add("res_stone", 5, 20);
    GiantHandProcessor processor(&hands);
    const auto list = processor.getBuildingOptions();
    ASSERT_EQ(Captions(list), (std::vector<std::string>{"storage_full"}));
    EXPECT_TRUE(list.options[0].blankText);
}

// ---- statues ----

TEST_F(ScrollStoryTest, StatueRowsFollowCampaignFlagsAndReload) {
    auto& explorer = AddRecord<StatueTileStruct>(*island, IslandTileStruct::GRIETTE_STATUE_EXPLORER_IDENTIFICATOR, 0);
    auto& hub = AddRecord<StatueTileStruct>(*island, IslandTileStruct::TRADE_HUB_STATUE_IDENTIFICATOR, 0);
    const std::vector<std::string> challenge{"challenge_the_skies"};
    const std::vector<std::string> songAndChallenge{"play_duduk", "challenge_the_skies"};

    Flags({"BD"});
    // BD alone does not bring up the song: the campaign has to be running as well. The challenge
    // does not depend on it.
    EXPECT_EQ(RowsOf<HubStatueProcessor>(explorer), challenge);  // outside the campaign
    Campaign();
    EXPECT_EQ(RowsOf<HubStatueProcessor>(explorer), songAndChallenge);
    // The trade hub statue has no song of its own, so the same flags leave it with the challenge
    // only.
    EXPECT_EQ(RowsOf<HubStatueProcessor>(hub), challenge);
    // G1 marks the explorer statue as restored, which removes its song row and keeps the
    // challenge.
    Flags({"G1"});
    EXPECT_EQ(RowsOf<HubStatueProcessor>(explorer), challenge);
    // While days remain, the countdown replaces all the other rows, the challenge included.
    explorer.daysLeft = 14;
    EXPECT_EQ(RowsOf<HubStatueProcessor>(explorer), (std::vector<std::string>{"come_back_in_x_days"}));
}

TEST_F(ScrollStoryTest, ChallengingTheSkiesArmsTheOctopus) {
    auto& hub = AddRecord<StatueTileStruct>(*island, IslandTileStruct::TRADE_HUB_STATUE_IDENTIFICATOR, 0);
    // Fixes the random sequence so that runs repeat. The check below accepts both 4 and 5, so it
    // does not depend on which one this seed gives.
    engine::Random::Seed(7);
    HubStatueProcessor processor(&hub);
    const auto list = processor.getBuildingOptions();
    list.options[0].hoverCallback();
    EXPECT_EQ(panel.explanations.back(),
              (std::pair<std::string, std::string>{"challenge_the_skies", "challenge_the_skies_desc"}));
    list.options[0].clickCallback();
    EXPECT_TRUE(session.nextOctoEncounter == 4.0f || session.nextOctoEncounter == 5.0f) << session.nextOctoEncounter;
    EXPECT_EQ(hub.daysLeft, 14);
    EXPECT_EQ(scene.sounds, (std::vector<std::string>{"thunder"}));
    EXPECT_EQ(scene.notices, (std::vector<std::string>{"challenge_the_skies_done"}));
    EXPECT_EQ(panel.closes, 1);
    // The whole effect happens on the click, with nothing waiting for the panel to finish closing,
    // unlike the song and decode rows.
    EXPECT_FALSE(panel.pendingClose);

    // A value the challenge does not produce, so that a second arming would show up. The press is
    // ignored because daysLeft is still 14.
    session.nextOctoEncounter = -1.0f;
    list.options[0].clickCallback();  // a stale press while the statue recharges
    EXPECT_EQ(session.nextOctoEncounter, -1.0f);
}

TEST_F(ScrollStoryTest, ThreeStatuesRevealTheFourthTune) {
    Campaign();
    Flags({"BD", "G1", "G2"});
    auto& builder = AddRecord<StatueTileStruct>(*island, IslandTileStruct::GRIETTE_STATUE_BUILDER_IDENTIFICATOR, 0);
    HubStatueProcessor processor(&builder);
    // The song comes before the challenge in the list, so index 0 is the duduk row.
    processor.getBuildingOptions().options[0].clickCallback();
    panel.FinishClosing();
    ASSERT_EQ(scene.songs.size(), 1u);
    EXPECT_EQ(scene.songs[0].first, StorySceneActions::STATUE_THREE);
    // Stands for a song played correctly. It sets G3 and starts the rebuilding, and the scene
    // again keeps a callback for the end of that.
    scene.songs[0].second();
    EXPECT_TRUE(session.hasFlag("G3"));
    ASSERT_EQ(scene.statueRebuilds.size(), 1u);
    EXPECT_EQ(scene.statueRebuilds[0].first, &builder);
    EXPECT_TRUE(scene.sheets.empty());  // only once the statue stands again
    // Plays the end of the rebuilding. The order is song, flag, rebuilt statue, then the sheet and
    // the notice about the new island.
    scene.statueRebuilds[0].second();
    ASSERT_EQ(scene.sheets.size(), 1u);
    EXPECT_EQ(scene.sheets[0], (Sheet{StorySceneActions::STATUE_LAST, StorySceneActions::SheetPicture::FOURTH_STATUE,
                                      engine::Vector2{132.0f, -212.0f}, 10.0f, 6, ""}));
    EXPECT_EQ(scene.notices, (std::vector<std::string>{"new_island_revealed"}));
    // Gold is paid for the last statue only, so the third must leave the purse as it was.
    EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD), 0);
}

TEST_F(ScrollStoryTest, TheLastStatuePaysGoldAndTheFifthSeedOnce) {
    Campaign();
    Flags({"BD", "G1", "G2", "G3"});
    auto& musician = AddRecord<StatueTileStruct>(*island, IslandTileStruct::GRIETTE_STATUE_MUSICIAN_IDENTIFICATOR, 0);
    // Called directly, without row or song, to test the reward by itself.
    HubStatueProcessor::RestoreStatue(musician);
    ASSERT_EQ(scene.statueRebuilds.size(), 1u);
    scene.statueRebuilds[0].second();
    // The second call is deliberate: a repeated callback must not pay again. Gold stays at 3500
    // rather than 7000, and only one item popup appears.
    scene.statueRebuilds[0].second();
    EXPECT_TRUE(session.hasFlag("G4"));
    EXPECT_TRUE(session.hasFlag("S5"));
    EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD), 3500);
    ASSERT_EQ(scene.itemPopups.size(), 1u);
    // The coins wait until the item popup has been dismissed, which the next line does by calling
    // its callback.
    EXPECT_TRUE(scene.coinFlights.empty());
    scene.itemPopups[0].second();
    EXPECT_EQ(scene.coinFlights, (std::vector<std::pair<int32_t, float>>{{7, 1.75f}}));
    EXPECT_TRUE(scene.sheets.empty());
}

TEST_F(ScrollStoryTest, FactoryMakesEachStoryProcessor) {
    // Five different keys share one processor class. The cast gives null both for a wrong type and
    // for an empty result, so one check covers both.
    for (const char* key : {IslandTileStruct::GRIETTE_STATUE_EXPLORER_IDENTIFICATOR,
                            IslandTileStruct::GRIETTE_STATUE_MERCHANT_IDENTIFICATOR,
                            IslandTileStruct::GRIETTE_STATUE_BUILDER_IDENTIFICATOR,
                            IslandTileStruct::GRIETTE_STATUE_MUSICIAN_IDENTIFICATOR,
                            IslandTileStruct::TRADE_HUB_STATUE_IDENTIFICATOR}) {
        auto& statue = AddRecord<StatueTileStruct>(*island, key, 0);
        EXPECT_NE(dynamic_cast<HubStatueProcessor*>(BuildingProcessorFactory::GetTileProcessor(&statue).get()), nullptr)
            << key;
    }
    IslandTileStruct& giants = Building(*island, IslandTileStruct::GIANT_IDENTIFICATOR);
    EXPECT_NE(dynamic_cast<GiantProcessor*>(BuildingProcessorFactory::GetTileProcessor(&giants).get()), nullptr);
    auto& hands = AddRecord<GiantHandsTileStruct>(*island, IslandTileStruct::GIANT_HAND_IDENTIFICATOR, 0);
    EXPECT_NE(dynamic_cast<GiantHandProcessor*>(BuildingProcessorFactory::GetTileProcessor(&hands).get()), nullptr);
}

}  // namespace
}  // namespace velmora::testing
