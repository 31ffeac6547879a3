/*
 * Checks the text format that NoteSong reads: pitch names, statements for tempo, tracks and notes,
 * and the messages for malformed songs. Most tests parse a short text and compare the resulting
 * tracks, notes and lengths with values worked out by hand. A refused song comes back as an empty
 * optional and its reason goes to the log, so the error tests look at both. One test also loads a
 * real song file from the asset folder.
 */
#include "engine/audio/NoteSong.h"

#include <gtest/gtest.h>

#include "engine/platform/LogCapture.h"

namespace engine {
namespace {

TEST(NoteSongTest, PitchNames) {
    // A pitch is 12 * (octave + 1) plus the step within the octave, so C4 is 60. Cb4 drops below
    // its octave to 59, and in C-1 the minus belongs to the octave. A bare number is taken as the
    // pitch itself. -1 marks refusal: G#9 would be 128, above the top pitch of 127, and a letter
    // without an octave is incomplete.
    const std::pair<const char*, int> cases[] = {{"C4", 60}, {"A4", 69},  {"C#4", 61}, {"Db4", 61}, {"B3", 59},
                                                 {"Cb4", 59}, {"C-1", 0}, {"G9", 127}, {"c4", 60},  {"72", 72},
                                                 {"G#9", -1}, {"128", -1}, {"-3", -1}, {"H4", -1}, {"C", -1},
                                                 {"C#", -1}, {"C4x", -1}, {"", -1}};
    for (const auto& [token, pitch] : cases) EXPECT_EQ(NoteSong::ParsePitch(token), pitch) << token;
}

TEST(NoteSongTest, ReadsTracksNotesChordsAndSequences) {
    const auto song = NoteSong::Parse(R"(
        name test_song   # a comment
        tempo 90
        beats 8
        reverb 0.25 0.5
        loop
        track lead program 73 volume 90 pan 30
        note 0 1.5 100 C4
        chord 2 2 80 C3 E3 G3
        track beat drums
        seq 4 0.5 0.5 70 36 _ - 38 _ _ 42
    )");
    ASSERT_TRUE(song.has_value());
    EXPECT_EQ(song->name, "test_song");
    EXPECT_FLOAT_EQ(song->tempo, 90.0f);
    EXPECT_TRUE(song->loop);
    EXPECT_FLOAT_EQ(song->reverb, 0.25f);
    EXPECT_FLOAT_EQ(song->room, 0.5f);
    // 8 beats at 90 a minute last about 5.33 s. The length comes from the beats statement,
    // although the last note ends sooner.
    EXPECT_FLOAT_EQ(song->LengthSeconds(), 8.0f * 60.0f / 90.0f);
    ASSERT_EQ(song->tracks.size(), 2u);

    const NoteSong::Track& lead = song->tracks[0];
    EXPECT_EQ(lead.name, "lead");
    EXPECT_EQ(lead.program, 73);
    EXPECT_EQ(lead.volume, 90);
    EXPECT_EQ(lead.pan, 30);
    EXPECT_FALSE(lead.drums);
    // One single note and the three notes of the chord.
    ASSERT_EQ(lead.notes.size(), 4u);
    EXPECT_FLOAT_EQ(lead.notes[0].length, 1.5f);
    EXPECT_EQ(lead.notes[0].velocity, 100);
    // The chord's notes follow the single one and share its start at beat 2 and its length of 2.
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_FLOAT_EQ(lead.notes[i].start, 2.0f);
        EXPECT_FLOAT_EQ(lead.notes[i].length, 2.0f);
    }
    EXPECT_EQ(lead.notes[3].pitch, 55);

    // '_' holds, '-' rests; lengths are steps x step x gate.
    const NoteSong::Track& beat = song->tracks[1];
    EXPECT_TRUE(beat.drums);
    // A track that names no program gets 0.
    EXPECT_EQ(beat.program, 0);
    ASSERT_EQ(beat.notes.size(), 3u);
    // The sequence starts at beat 4 with steps of 0.5. Pitch 36 fills steps 0 and 1, step 2 rests,
    // 38 fills steps 3 to 5 and 42 is step 6. So 38 starts at 4 + 3 * 0.5 = 5.5 and lasts 3 * 0.5
    // * 0.5 = 0.75.
    const float starts[] = {4.0f, 5.5f, 7.0f};
    const float lengths[] = {0.5f, 0.75f, 0.25f};
    const int pitches[] = {36, 38, 42};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(beat.notes[i].start, starts[i]) << i;
        EXPECT_FLOAT_EQ(beat.notes[i].length, lengths[i]) << i;
        EXPECT_EQ(beat.notes[i].pitch, pitches[i]) << i;
    }
}

TEST(NoteSongTest, LengthWithoutBeatsRunsToTheLastNote) {
    const auto song = NoteSong::Parse("tempo 120\ntrack a program 1\nnote 3 2 90 C4\nnote 1 1 90 D4\n");
    ASSERT_TRUE(song.has_value());
    // The first note listed ends last, at 3 + 2 = 5, so the length is the latest end and not the
    // end of the final line.
    EXPECT_FLOAT_EQ(song->LengthBeats(), 5.0f);
    EXPECT_FLOAT_EQ(song->LengthSeconds(), 2.5f);
}

TEST(NoteSongTest, MistakesAreReportedWithTheirLine) {
    // Some messages are given only in part, since Contains() looks for a piece of the text. Blank
    // lines count towards the line number. The last two mistakes concern the whole song, so no
    // line is expected: 1000 beats at tempo 20 would take 3000 s.
    const std::pair<const char*, const char*> cases[] = {
        {"tempo fast", "notes:1: 'fast' is not a number from 20 to 400"},
        {"tempo 1000", "notes:1: '1000' is not a number"},
        {"\n\nnote 0 1 90 C4", "notes:3: notes before the first track"},
        {"track a\nnote 0 1 90 Q4", "notes:2: 'Q4' is not a pitch"},
        {"track a\nnote 0 1 90 C4 E4", "notes:2: a note takes one pitch"},
        {"track a\nchord 0 1 90", "notes:2: a chord needs pitches"},
        {"track a\nnote 0 0 90 C4", "notes:2: '0' is not a number from"},
        {"track a\nnote 0 1 200 C4", "notes:2: '200' is not a whole number from 1 to 127"},
        {"track a\nnote 0 1", "notes:2: 'note' is missing a value"},
        {"track a program", "notes:1: 'track' is missing a value"},
        {"track a program 300", "notes:1: '300' is not a whole number from 0 to 127"},
        {"track a colour red", "notes:1: unknown track setting 'colour'"},
        {"track a\nseq 0 1 1 90 _ C4", "notes:2: '_' holds nothing"},
        {"track a\nseq 0 1 1 90", "notes:2: a seq needs notes"},
        {"fanfare", "notes:1: unknown statement 'fanfare'"},
        {"reverb 2", "notes:1: '2' is not a number from 0 to 1"},
        {"reverb 0.2 0.5 9", "notes:1: reverb takes a level and a room size"},
        {"loop\ntrack a\nnote 0 1 90 C4", "a loop needs its length in beats"},
        {"tempo 20\nbeats 1000", "longer than 600 seconds"},
    };
    for (const auto& [text, message] : cases) {
        // A new capture for each case keeps an earlier message from satisfying a later check.
        LogCapture log;
        EXPECT_FALSE(NoteSong::Parse(text).has_value()) << text;
        EXPECT_TRUE(log.Contains(message)) << text << " -> " << (log.Lines().empty() ? "" : log.Lines()[0].text);
    }
}

TEST(NoteSongTest, TooManyTracksAreRefused) {
    std::string text;
    // The <= adds one track more than the limit allows.
    for (int i = 0; i <= NoteSong::kMaxTracks; ++i) text += "track t" + std::to_string(i) + "\n";
    LogCapture log;
    EXPECT_FALSE(NoteSong::Parse(text).has_value());
    EXPECT_TRUE(log.Contains("too many tracks"));
}

TEST(NoteSongTest, TheExampleLoopIsAWellFormedCalmLoop) {
    const auto song = NoteSong::LoadFile(std::string(VELMORA_ASSET_DIR) + "/audio/music/harbour_calm.notes");
    ASSERT_TRUE(song.has_value());
    EXPECT_EQ(song->name, "harbour_calm");
    EXPECT_TRUE(song->loop);
    EXPECT_GE(song->LengthSeconds(), 30.0f);
    EXPECT_LE(song->LengthSeconds(), 60.0f);
    EXPECT_GE(song->tracks.size(), 3u);
    for (const NoteSong::Track& track : song->tracks) {
        EXPECT_FALSE(track.notes.empty()) << track.name;
        // A note starting at or after the song's length would lie outside the loop.
        for (const NoteSong::Note& note : track.notes) EXPECT_LT(note.start, song->LengthBeats()) << track.name;
    }
}

TEST(NoteSongTest, MissingFileIsReported) {
    LogCapture log;
    EXPECT_FALSE(NoteSong::LoadFile("/nonexistent/song.notes").has_value());
    EXPECT_TRUE(log.Contains("NoteSong.LoadFile: cannot read /nonexistent/song.notes"));
}

}  // namespace
}  // namespace engine
