/*
 * Plays a memory game against a singing carrot and checks its songs, rewards, timing, interface
 * and wake-up animations. A test starts a game with Sing, waits until the carrot has finished a
 * song, then echoes its notes through the panel's buttons. The last echoed note of a song moves
 * the carrot straight on to the next song or, after the last one, to the reward. Reputation and
 * goods land in the session's faction and hold, which the tests read back, while two counters
 * record how the game ended.
 */
#include <gtest/gtest.h>

#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "core/ObserverEngine.h"
#include "island/music/SingingCarrot.h"
#include "tests/island/MusicGamesFixture.h"
#include "ui/FactionPanel.h"
#include "ui/animation/BasicAnimation.h"

namespace {

using velmora::SingingCarrot;
using STATUS = SingingCarrot::STATUS;

class SingingCarrotTest : public musictest::MusicGamesTest {
protected:
    // The length is that of the first song; later songs grow from it. Both endings are counted
    // rather than flagged, so a callback that fires twice shows up as 2.
    void Sing(int32_t length, int32_t songs = 3) {
        carrot->SingMe([this] { ++completed; }, length, songs, [this] { ++cancelled; });
    }
    // Until the carrot has sung its song and waits for the answer.
    void WaitForTheSong() {
        // Frames last 1/16 s, so the limit of 200 gives a song 12.5 s to finish.
        ASSERT_TRUE(host->StepUntil([this] { return carrot->currentStatus == STATUS::WAITING_PLAYER_INPUT; }, 200));
        ASSERT_TRUE(panel->choiceMenu->IsInteractable());
    }
    // Echoes the song, with the first note wrong when asked.
    void Answer(bool slip) {
        // Works on a copy because the last press already starts the next song, and the loop must
        // not depend on a sequence that may change under it.
        const std::vector<int32_t> song = carrot->generatedSequence;
        // Adding 1 modulo 4 gives a note that is still a valid button but differs from the right
        // one: 2 becomes 3, and 3 wraps to 0.
        for (size_t i = 0; i < song.size(); ++i) panel->ButtonPress(i == 0 && slip ? (song[i] + 1) % 4 : song[i]);
    }
    // Plays one song per entry, true meaning a wrong first note, and returns the length of each
    // song. The length has to be read before answering, while the carrot still waits on that song.
    std::vector<size_t> PlaySongs(const std::vector<bool>& slips) {
        std::vector<size_t> lengths;
        for (bool slip : slips) {
            WaitForTheSong();
            lengths.push_back(carrot->generatedSequence.size());
            Answer(slip);
        }
        return lengths;
    }
    // Adds up amounts, not kinds, so three rewards of the same good still count as 3.
    int Goods() {
        int total = 0;
        for (const auto& [good, amount] : Hold()) total += amount;
        return total;
    }
    // No notice at all counts as not shown.
    bool FactionPanelShown() {
        velmora::FactionPanel* notice = velmora::FactionPanel::activeFactionPanel();
        return notice && notice->IsShown();
    }

    int completed = 0;
    int cancelled = 0;
};

TEST_F(SingingCarrotTest, EachSongIsANoteLongerThanTheOneBefore) {
    Sing(CarrotFaction().relationshipLevel + 2);
    EXPECT_EQ(PlaySongs({false, false, false}), (std::vector<size_t>{2, 3, 4}));

    // Level 2 gives a first song of 2 + 2 = 4 notes, so the three songs have 4, 5 and 6.
    CarrotFaction().relationshipLevel = 2;
    Sing(CarrotFaction().relationshipLevel + 2);
    EXPECT_EQ(PlaySongs({false, false, false}), (std::vector<size_t>{4, 5, 6}));
}

struct RewardCase {
    const char* name;
    std::vector<bool> slips;
    // Has to equal the number of false entries in slips, as nothing derives it: {true, false,
    // true} gives 1.
    int matched;
    friend void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }
};

class CarrotRewardTest : public SingingCarrotTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(CarrotRewardTest, EveryCleanSongBringsFiveReputationAndOneGoodOfTheCarrotsLevel) {
    const RewardCase& c = GetParam();
    Sing(2);
    PlaySongs(c.slips);
    EXPECT_EQ(carrot->matchedSongs, c.matched);
    EXPECT_EQ(carrot->currentStatus, STATUS::DONE);
    EXPECT_EQ(CarrotFaction().relationshipScore, SingingCarrot::REWARD_PER_SONG * c.matched);
    EXPECT_EQ(Goods(), c.matched);
    // Even three clean songs add only 15 points to a new faction, and the goods still come from
    // the first row.
    const auto& row = SingingCarrot::POSSIBLE_REWARDS[0];
    for (const auto& [good, amount] : Hold())
        EXPECT_NE(std::find(row.begin(), row.end(), good), row.end()) << good;
    host->Step(2);
    EXPECT_EQ(FactionPanelShown(), c.matched > 0);
}

// The case's name becomes the end of the test's name, so names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Songs, CarrotRewardTest,
                         ::testing::Values(RewardCase{"AllClean", {false, false, false}, 3},
                                           RewardCase{"OneClean", {true, false, true}, 1},
                                           RewardCase{"LastClean", {true, true, false}, 1},
                                           RewardCase{"NoneClean", {true, true, true}, 0}),
                         [](const ::testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

TEST_F(SingingCarrotTest, TheGoodsComeFromTheRankTheSongsJustReached) {
    // Three clean songs lift 25 to 40, which reaches level 1. Since the goods must all be in row
    // 1, the reputation has to be added before they are picked.
    CarrotFaction().relationshipScore = 25;
    Sing(2);
    PlaySongs({false, false, false});
    EXPECT_EQ(CarrotFaction().relationshipLevel, 1);
    EXPECT_EQ(Goods(), 3);
    const auto& row = SingingCarrot::POSSIBLE_REWARDS[1];
    for (const auto& [good, amount] : Hold())
        EXPECT_NE(std::find(row.begin(), row.end(), good), row.end()) << good;
}

TEST_F(SingingCarrotTest, AWrongNoteOnlyCostsTheSongAndThePlayerAnswersItToTheEnd) {
    Sing(3);
    WaitForTheSong();
    const std::vector<int32_t> song = carrot->generatedSequence;
    panel->ButtonPress((song[0] + 1) % 4);
    EXPECT_TRUE(carrot->madeMistake);
    EXPECT_EQ(carrot->currentStatus, STATUS::WAITING_PLAYER_INPUT);
    panel->ButtonPress(song[1]);
    EXPECT_EQ(carrot->currentStatus, STATUS::WAITING_PLAYER_INPUT);
    // The third note ends the song although the first was wrong: the step moves to 1, no match is
    // counted, and the mistake is cleared so that it can't spoil the next song.
    panel->ButtonPress(song[2]);
    EXPECT_EQ(carrot->currentStatus, STATUS::SINGING);
    EXPECT_EQ(carrot->currentSongStep, 1);
    EXPECT_EQ(carrot->matchedSongs, 0);
    EXPECT_FALSE(carrot->madeMistake);
}

TEST_F(SingingCarrotTest, TheFirstSongStartsAfterAMomentAndEachLaterOneAfterALongerBreath) {
    // A note may sound on either of the two voices, so both are counted.
    const auto sungNotes = [this] {
        return NotesPlayed(carrot->carrotVoice).size() + NotesPlayed(carrot->carrotVoiceAh).size();
    };
    StartHearing();
    Sing(2);
    // 12 frames are 0.75 s, just short of the 0.8 s pause; the 13th brings 0.8125 s.
    StepHearing(12);
    EXPECT_EQ(sungNotes(), 0u);
    StepHearing(1);  // 0.8 s
    EXPECT_EQ(sungNotes(), 1u);
    WaitForTheSong();
    Answer(false);
    // Starts the count afresh right after the answer, so the first song's notes are left out. 28
    // frames are 1.75 s and the 29th passes 1.8 s.
    StartHearing();
    StepHearing(28);
    EXPECT_EQ(sungNotes(), 0u);
    StepHearing(1);  // 1.8 s
    EXPECT_EQ(sungNotes(), 1u);
}

TEST_F(SingingCarrotTest, TheGameEndsAfterTheBowAndGivesTheSceneBackItsInterface) {
    Sing(2);
    host->Step(1);
    EXPECT_FALSE(islandName->IsActiveSelf());
    EXPECT_FALSE(infoButton->IsActiveSelf());
    EXPECT_FALSE(icon->GetGameObject()->IsActiveSelf());
    PlaySongs({false, false, false});
    // The interface is already back while the completion callback is still waiting for the bow.
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(islandName->IsActiveSelf());
    EXPECT_TRUE(infoButton->IsActiveSelf());
    EXPECT_TRUE(icon->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(panel->IsShown());
    ASSERT_TRUE(host->StepUntil([this] { return completed > 0; }, 100));
    EXPECT_TRUE(carrot->afterBowIdleAnim->IsEnabled());
    // Runs on well past the end to show that the callback comes just once.
    host->Step(100);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(SingingCarrotTest, TheRewardsAreInTheHoldWhileTheyStillFlySoLeavingLosesNone) {
    Sing(2);
    PlaySongs({false, false, false});
    // Counted with no frame run since the last answer: the goods are credited at once, and the
    // flying pictures are only for show.
    EXPECT_EQ(Goods(), 3);
    host->Step(2);
    // The scene ends with the goods' pictures in the air.
    ASSERT_TRUE(host->LoadScene(kScene));
    host->Step(30);
    EXPECT_EQ(Goods(), 3);
    EXPECT_EQ(CarrotFaction().relationshipScore, 15);
}

TEST_F(SingingCarrotTest, CancellingLetsTheSceneGoOnAndLeavesTheSongAsItIs) {
    Sing(2);
    WaitForTheSong();
    panel->ButtonPress(carrot->generatedSequence[0]);
    panel->CancelInput();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(carrot->currentStatus, STATUS::WAITING_PLAYER_INPUT);
    // One note was echoed before the cancel, and that progress stays until the next SingMe resets
    // it.
    EXPECT_EQ(carrot->lastNoteIndex, 1);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_TRUE(icon->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(islandName->IsActiveSelf());
    EXPECT_TRUE(infoButton->IsActiveSelf());
    host->Step(60);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(CarrotFaction().relationshipScore, 0);

    // Offered again, the song starts over.
    Sing(2);
    EXPECT_EQ(carrot->currentSongStep, 0);
    EXPECT_EQ(carrot->matchedSongs, 0);
    EXPECT_EQ(PlaySongs({false, false, false}), (std::vector<size_t>{2, 3, 4}));
    EXPECT_EQ(carrot->matchedSongs, 3);
}

TEST_F(SingingCarrotTest, TheDockingShipWakesTheCarrotOrMeetsItStillAsleep) {
    velmora::ObserverEngine::instance()->SendGameMessage(SingingCarrot::SHIP_INFO_CHANNEL,
                                                         velmora::ObserverEngine::ObserverMessage("ship_docked"));
    // Not woken yet: it peeks out, and its building can be tapped at once.
    EXPECT_TRUE(carrot->firstApperAnimation->IsEnabled());
    EXPECT_FALSE(carrot->appearAnimation->IsEnabled());
    EXPECT_TRUE(icon->GetGameObject()->IsActiveSelf());

    session.flagList.push_back(SingingCarrot::WOKEN_FLAG);
    // The first docking left the icon on, so it is switched off here; finding it on at the end
    // then proves that the carrot did it.
    icon->GetGameObject()->SetActive(false);
    velmora::ObserverEngine::instance()->SendGameMessage(SingingCarrot::SHIP_INFO_CHANNEL,
                                                         velmora::ObserverEngine::ObserverMessage("ship_docked"));
    EXPECT_TRUE(carrot->appearAnimation->IsEnabled());
    EXPECT_FALSE(carrot->firstApperAnimation->IsEnabled());
    EXPECT_FALSE(icon->GetGameObject()->IsActiveSelf());
    // Once up, it idles and its building can be tapped.
    ASSERT_TRUE(host->StepUntil([this] { return carrot->idleAnim->IsEnabled(); }, 60));
    EXPECT_TRUE(icon->GetGameObject()->IsActiveSelf());
}

TEST_F(SingingCarrotTest, WakingUpStartsFromTheHat) {
    carrot->WakeUp();
    EXPECT_TRUE(carrot->appearAnimation->IsEnabled());
    // Waking shares the animation used on docking but enters it at WAKE_UP_FRAME, and must reach
    // the idle within 20 frames, or 1.25 s.
    EXPECT_EQ(carrot->appearAnimation->GetIndex(), SingingCarrot::WAKE_UP_FRAME);
    ASSERT_TRUE(host->StepUntil([this] { return carrot->idleAnim->IsEnabled(); }, 20));
}

}  // namespace
