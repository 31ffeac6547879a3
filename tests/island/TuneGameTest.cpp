/*
 * Plays the music-sheet game through its panel and checks which note it waits for, what it plays
 * back and which callbacks it makes. Start copies a tune, opens the game and waits for the panel;
 * Enter and Slip then press right and wrong notes out of that copy. The last right note moves the
 * status from READING_INPUT to PLAYBACK, and stepping frames brings it to DONE.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/SpriteRegistry.h"
#include "engine/math/Vector2.h"
#include "island/music/SpellPlaying.h"
#include "tests/island/MusicGamesFixture.h"
#include "ui/journal/NoteSequences.h"
#include "ui/journal/SoundSheet.h"
#include "ui/layout/SoundSheetLayout.h"

namespace {

using velmora::NoteSequences;
using velmora::SoundSheet;
using velmora::SpellPlaying;
using Status = SpellPlaying::Status;

class TuneGameTest : public musictest::MusicGamesTest {
protected:
    // The notes go into the member first, because Enter, Slip and the tests look up the expected
    // notes there. first and last are inclusive indexes into the whole tune, with -1 passed on as
    // it is.
    void Start(const std::vector<int32_t>& notes, int32_t first, int32_t last, int32_t perLine, engine::Vector2 at,
               float gap, SpellPlaying::OnSpecialNotePlayed onGap = nullptr) {
        tune = notes;
        tuneGame->StartPlaying(tune, engine::SpriteRegistry::Find(velmora::SoundSheetLayout::SHEET_STATUES),
                               [this] { ++done; }, [this] { ++cancelled; }, at, gap, first, last, perLine, "",
                               std::move(onGap));
        WaitForPanel();
    }
    // Both ends are included, so Enter(6, 11) presses six notes; a range that ends before it
    // starts presses none.
    void Enter(int32_t from, int32_t to) {
        for (int32_t i = from; i <= to; ++i) panel->ButtonPress(tune[static_cast<size_t>(i)]);
    }
    // Adding one modulo four gives a note that differs from the expected one yet stays within 0 to
    // 3: for 2 it presses 3, for 3 it wraps to 0. It reads the tune at idx, so the game must still
    // be waiting for a note.
    void Slip() { panel->ButtonPress((tune[static_cast<size_t>(tuneGame->idx)] + 1) % 4); }
    // Gives up after 400 frames, so a playback that hangs fails the test instead of looping
    // forever.
    bool StepUntilDone() {
        for (int i = 0; i < 400 && tuneGame->status != Status::DONE; ++i) StepHearing(1);
        return tuneGame->status == Status::DONE;
    }

    std::vector<int32_t> tune;
    int done = 0;
    int cancelled = 0;
};

// The tune is held by pointer and has to outlive the row. PrintTo makes a failure report show the
// case's name instead of raw bytes.
struct TuneCase {
    const char* name;
    const std::vector<int32_t>* tune;
    int32_t first;  // -1: the tune's first note
    int32_t last;   // -1: the tune's last note
    int32_t perLine;
    engine::Vector2 at;
    float gap;
    int32_t rightBeforeSlip;  // notes entered right before the wrong one
    friend void PrintTo(const TuneCase& c, std::ostream* os) { *os << c.name; }
};

class TuneTableTest : public TuneGameTest, public ::testing::WithParamInterface<TuneCase> {};

TEST_P(TuneTableTest, AWrongNoteSendsThePlayerBackToThePartsFirstNoteAndTheRightPartIsPlayedBack) {
    const TuneCase& c = GetParam();
    Start(*c.tune, c.first, c.last, c.perLine, c.at, c.gap);
    const int32_t first = c.first == -1 ? 0 : c.first;
    const int32_t last = c.last == -1 ? static_cast<int32_t>(tune.size()) - 1 : c.last;
    // The sheet shows the whole tune, whatever part is played.
    EXPECT_EQ(sheet->createdNotes.size(), tune.size());
    EXPECT_EQ(tuneGame->idx, first);

    StartHearing();
    // For StatueTwoMidSheet this presses notes 6 and 7 and leaves idx at 8; the slip must then
    // bring it back to 6, not to 0. The count has to be smaller than the part, or the playback
    // would begin before the slip.
    Enter(first, first + c.rightBeforeSlip - 1);
    EXPECT_EQ(tuneGame->idx, first + c.rightBeforeSlip);
    Slip();
    EXPECT_EQ(tuneGame->idx, first);
    EXPECT_EQ(TimesPlayed(tuneGame->wrongNote->Name()), 0) << "heard only once a frame has mixed";
    StepHearing(1);
    EXPECT_EQ(TimesPlayed(tuneGame->wrongNote->Name()), 1);

    Enter(first, last - 1);
    EXPECT_EQ(tuneGame->status, Status::READING_INPUT);
    Enter(last, last);
    EXPECT_EQ(tuneGame->status, Status::PLAYBACK);
    EXPECT_FALSE(sheet->GetGameObject()->IsActiveSelf());

    // Called again after the last press, so that the comparison below is about the playback and
    // not the notes entered by hand.
    StartHearing();
    ASSERT_TRUE(StepUntilDone());
    // last is inclusive, hence the + 1: for 6 and 11 the range runs from begin + 6 up to begin +
    // 12, which is six notes.
    EXPECT_EQ(NotesPlayed(tuneGame->notes), std::vector<int>(tune.begin() + first, tune.begin() + last + 1));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(panel->IsShown());
}

INSTANTIATE_TEST_SUITE_P(
    Tunes, TuneTableTest,
    ::testing::Values(TuneCase{"Hands", &NoteSequences::NOTE_SEQUENCE_HANDS, -1, -1, 8, SoundSheet::DEFAULT_NOTE_POSITIONS, 0.0f, 3},
                      TuneCase{"StatueTwoMidSheet", &NoteSequences::NOTE_SEQUENCE_STATUES, 6, 11, 6, {140.0f, -212.0f}, 12.0f, 2},
                      TuneCase{"StatueThreeToTheEnd", &NoteSequences::NOTE_SEQUENCE_STATUES, 12, 17, 6, {140.0f, -212.0f}, 12.0f, 5},
                      TuneCase{"LastStatue", &NoteSequences::NOTE_SEQUENCE_GRIETTE_FINAL, -1, -1, 6, {140.0f, -212.0f}, 0.0f, 1},
                      TuneCase{"Garden", &NoteSequences::BOTANICAL_NOTE_SEQUENCE, -1, -1, 8, {110.0f, -160.0f}, 0.0f, 9}),
    [](const ::testing::TestParamInfo<TuneCase>& info) { return std::string(info.param.name); });

TEST_F(TuneGameTest, ThePlaybackBreathesAfterEveryFifthNoteAndHoldsTheLastTwiceAsLong) {
    // Statue two plays notes 6 to 11; note 9 ends a group of five.
    Start(NoteSequences::NOTE_SEQUENCE_STATUES, 6, 11, 6, {140.0f, -212.0f}, 12.0f);
    Enter(6, 11);
    StartHearing();
    ASSERT_TRUE(StepUntilDone());
    StepHearing(20);  // the last note still rings

    std::vector<int> playFrames;
    std::vector<int> stopAfter;  // frames from each note's start to its stop
    for (const Heard& h : heard) {
        // Other sounds and other event types are passed over, so the two lists hold one entry per
        // tune note.
        if (h.event.type != engine::AudioEvent::Type::Play || NoteOf(h.event.clip, tuneGame->notes) < 0) continue;
        playFrames.push_back(h.frame);
        // The first stop of the same voice at or after the start is taken as this note's end; the
        // frame test passes over stops from earlier uses of the voice.
        for (const Heard& later : heard)
            if (later.frame >= h.frame && later.event.type == engine::AudioEvent::Type::Stop &&
                later.event.voice == h.event.voice) {
                stopAfter.push_back(later.frame - h.frame);
                break;
            }
    }
    ASSERT_EQ(playFrames.size(), 6u);
    // 0.93 s before the first note; then 0.31 s, and 0.62 s after the fifth note of a group.
    EXPECT_EQ(playFrames[0], 15);
    std::vector<int> gaps;
    for (size_t i = 1; i < playFrames.size(); ++i) gaps.push_back(playFrames[i] - playFrames[i - 1]);
    // Groups are counted from the start of the tune, not of the part: the fourth gap, between
    // notes 9 and 10, is the long one, although note 9 is only the fourth note played.
    EXPECT_EQ(gaps, (std::vector<int>{5, 5, 5, 10, 5}));
    // Each note sounds until the next one; the last is held as long as a group's end.
    ASSERT_EQ(stopAfter.size(), 6u);
    EXPECT_EQ(stopAfter[3], stopAfter[0] + 5);
    EXPECT_EQ(stopAfter[5], stopAfter[3]);
}

TEST_F(TuneGameTest, TheGardenHearsOfEveryGroupOfFiveAgainAfterASlip) {
    std::vector<int32_t> groups;
    Start(NoteSequences::BOTANICAL_NOTE_SEQUENCE, -1, -1, 8, {110.0f, -160.0f}, 0.0f, [&](int32_t g) { groups.push_back(g); });
    Enter(0, 6);
    EXPECT_EQ(groups, (std::vector<int32_t>{1}));
    Slip();
    // Groups end at notes 4, 9, 14, 19, 24 and 29, giving 1 to 6 after the 1 heard before the
    // slip. Note 30 completes no group but ends the tune, hence PLAYBACK.
    Enter(0, 30);
    EXPECT_EQ(groups, (std::vector<int32_t>{1, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(tuneGame->status, Status::PLAYBACK);
}

TEST_F(TuneGameTest, AHeldTuneIgnoresNotesUntilItGoesOn) {
    Start(NoteSequences::BOTANICAL_NOTE_SEQUENCE, -1, -1, 8, {110.0f, -160.0f}, 0.0f, [this](int32_t) { tuneGame->HoldupPlay(); });
    Enter(0, 4);
    ASSERT_EQ(tuneGame->status, Status::SUSPENDED);
    panel->ButtonPress(tune[5]);
    // A right note and then a wrong one are pressed while held: idx must neither move on to 6 nor
    // fall back to 0.
    panel->ButtonPress((tune[5] + 1) % 4);
    EXPECT_EQ(tuneGame->idx, 5);
    tuneGame->ContinuePlay();
    panel->ButtonPress(tune[5]);
    EXPECT_EQ(tuneGame->idx, 6);
}

TEST_F(TuneGameTest, HoldingTheTuneAfterItsLastNoteDoesNotStopThePlayback) {
    // The garden asks to hold the tune a moment after each group; the last note may come first.
    Start(NoteSequences::BOTANICAL_NOTE_SEQUENCE, -1, -1, 8, {110.0f, -160.0f}, 0.0f);
    Enter(0, 30);
    ASSERT_EQ(tuneGame->status, Status::PLAYBACK);
    tuneGame->HoldupPlay();
    EXPECT_EQ(tuneGame->status, Status::PLAYBACK);
    tuneGame->ContinuePlay();
    ASSERT_TRUE(StepUntilDone());
    EXPECT_EQ(done, 1);
}

TEST_F(TuneGameTest, CancellingHidesThePanelAndCallsOnlyTheCancelOnce) {
    Start(NoteSequences::NOTE_SEQUENCE_HANDS, -1, -1, 8, SoundSheet::DEFAULT_NOTE_POSITIONS, 0.0f);
    Enter(0, 3);
    panel->CancelInput();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(panel->IsShown());
    // A second press while the panel slides away reaches nobody.
    panel->CancelInput();
    // IsShown turns false at once, but the object is switched off only after the slide, so frames
    // must pass before the last check.
    host->Step(10);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(panel->GetGameObject()->IsActiveSelf());
}

TEST_F(TuneGameTest, ThePlaybackCannotBeCancelled) {
    Start(NoteSequences::NOTE_SEQUENCE_STATUES, 0, 5, 6, {140.0f, -212.0f}, 12.0f);
    Enter(0, 5);
    // Goes to the game directly instead of through the panel, so the refusal has to come from the
    // game itself.
    tuneGame->CancelInput();
    EXPECT_EQ(cancelled, 0);
    ASSERT_TRUE(StepUntilDone());
    EXPECT_EQ(done, 1);
}

TEST_F(TuneGameTest, TheSheetMarksTheNoteToPlayNext) {
    Start(NoteSequences::NOTE_SEQUENCE_HANDS, -1, -1, 8, SoundSheet::DEFAULT_NOTE_POSITIONS, 0.0f);
    Enter(0, 1);
    host->Step(3);
    auto scale = [this](size_t i) { return sheet->createdNotes[i]->GetTransform()->LocalScale().x; };
    EXPECT_FLOAT_EQ(scale(2), SoundSheet::SELECTED_SCALE);
    EXPECT_FLOAT_EQ(scale(1), 1.0f);
    EXPECT_FLOAT_EQ(scale(0), 1.0f);
    // The mark must follow idx backwards too: it leaves note 2, and note 0 grows again.
    Slip();
    host->Step(3);
    EXPECT_FLOAT_EQ(scale(0), SoundSheet::SELECTED_SCALE);
    EXPECT_FLOAT_EQ(scale(2), 1.0f);
}

}  // namespace
