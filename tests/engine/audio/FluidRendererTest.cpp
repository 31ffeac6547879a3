/*
 * Renders notes and songs through FluidRenderer and measures the resulting clips by length,
 * loudness and the power at chosen frequencies. Tests that need real sound use a fixture that
 * skips them when no sound font is installed; the plain tests cover a missing or unreadable font,
 * where clips must be silent but keep their length. The preload tests write short song files to a
 * temporary folder, hand their paths to a worker through PreloadSongs(), and compare what
 * LoadSong() returns with a direct render.
 */
#include "engine/audio/FluidRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/platform/LogCapture.h"
#include "tests/engine/audio/AudioTestUtil.h"

namespace engine {
namespace {

constexpr int kRate = FluidRenderer::kSampleRate;

// RMS of the left channel between two times.
double RmsBetween(const AudioClip& clip, double from, double to) {
    // The window includes its first frame and excludes its last, and an empty window gives 0.
    std::vector<float> part;
    for (auto f = static_cast<int64_t>(from * kRate); f < static_cast<int64_t>(to * kRate); ++f) {
        part.push_back(clip.Sample(f, 0));
    }
    return audiotest::Rms(part);
}

// Power of one frequency in the left channel between two times (Goertzel).
double PowerAt(const AudioClip& clip, double hz, double from, double to) {
    // This is the recurrence's fixed coefficient, twice the cosine of the angle the wave turns in
    // one sample.
    const double k = 2.0 * std::cos(2.0 * 3.14159265358979 * hz / kRate);
    double s1 = 0.0;
    double s2 = 0.0;
    for (auto f = static_cast<int64_t>(from * kRate); f < static_cast<int64_t>(to * kRate); ++f) {
        // s1 and s2 hold the previous two results, so they must be shifted in this order: s2 takes
        // the old s1 before s1 is overwritten.
        const double s0 = clip.Sample(f, 0) + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // The power is not divided by the window's length, so only windows of equal length can be
    // compared.
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

class FluidRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from this function alone; a derived SetUp() has to check IsSkipped()
        // itself before going on.
        if (FluidRenderer::FindSoundFont().empty()) GTEST_SKIP() << "no General MIDI sound font installed";
    }
    FluidRenderer renderer;
};

TEST_F(FluidRendererTest, ShortNoteHasEnergyTheRightLengthAndIsKept) {
    ASSERT_TRUE(renderer.HasSoundFont());
    const AudioClipPtr note = renderer.RenderNote(0, 60, 0.2f, 100);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Channels(), 2);
    EXPECT_EQ(note->SampleRate(), kRate);
    EXPECT_EQ(note->Frames(), 8820 + 22050);  // 0.2 s held and 0.5 s of release tail
    EXPECT_GT(RmsBetween(*note, 0.0, 0.2), 0.005);
    EXPECT_EQ(note->Sample(note->Frames() - 1, 0), 0.0f);  // ends without a click

    // The clips are compared as pointers, so equality means the kept clip was handed out again. A
    // change of pitch, length or program must each give a new clip, which makes four in the cache
    // with the first.
    EXPECT_EQ(renderer.RenderNote(0, 60, 0.2f, 100), note);
    EXPECT_NE(renderer.RenderNote(0, 62, 0.2f, 100), note);
    EXPECT_NE(renderer.RenderNote(0, 60, 0.3f, 100), note);
    EXPECT_NE(renderer.RenderNote(73, 60, 0.2f, 100), note);
    EXPECT_EQ(renderer.CachedNoteCount(), 4u);
}

TEST_F(FluidRendererTest, NotesSoundAtTheirPitch) {
    // A3 is 220 Hz and A4 440 Hz: only the lower note has energy at 220 Hz.
    const AudioClipPtr a3 = renderer.RenderNote(73, 57, 0.4f);
    const AudioClipPtr a4 = renderer.RenderNote(73, 69, 0.4f);
    // The window from 0.1 to 0.3 s leaves out the start of the note and ends before its 0.4 s are
    // over.
    const double a3At220 = PowerAt(*a3, 220.0, 0.1, 0.3);
    EXPECT_GT(a3At220, 0.0);
    EXPECT_LT(PowerAt(*a4, 220.0, 0.1, 0.3), 0.05 * a3At220);
    // 330 Hz lies between the two notes and serves as the background level that the true pitch
    // must exceed 20 times.
    EXPECT_GT(PowerAt(*a4, 440.0, 0.1, 0.3), 20.0 * PowerAt(*a4, 330.0, 0.1, 0.3));
}

TEST_F(FluidRendererTest, EachRenderStartsFromSilence) {
    // FluidSynth keeps a little state of its own between notes (differences some 60 dB down), so
    // renders are compared within 1% of the note's peak: what a leftover of the loud note before
    // would break by far.
    auto maxDifference = [](const std::vector<float>& a, const std::vector<float>& b) {
        double diff = 0.0;
        // The loop runs over a's size and indexes b with it, so the sizes must be checked before
        // this is called.
        for (size_t i = 0; i < a.size(); ++i) diff = std::max(diff, static_cast<double>(std::fabs(a[i] - b[i])));
        return diff;
    };
    const std::vector<float> clean = renderer.RenderNote(48, 60, 0.1f)->ToFloat();
    double peak = 0.0;
    for (float s : clean) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    // The tolerance below is a share of this peak, so a silent render would leave nothing to
    // compare against.
    ASSERT_GT(peak, 0.001);

    // A second renderer is used so that the loud note is the first thing it plays, with the same
    // program as the note compared.
    FluidRenderer after;
    after.RenderNote(48, 40, 1.0f, 127);  // loud, long, and cut off mid-sound
    const std::vector<float> next = after.RenderNote(48, 60, 0.1f)->ToFloat();
    ASSERT_EQ(next.size(), clean.size());
    EXPECT_LT(maxDifference(next, clean), 0.01 * peak);
    EXPECT_EQ(next[0], 0.0f);
}

TEST_F(FluidRendererTest, SongNotesSoundAtTheirBeats) {
    // At 120 bpm beat 2 is one second in.
    const auto song = NoteSong::Parse("name late\ntempo 120\ntrack a program 0\nnote 2 0.5 110 C4\n");
    ASSERT_TRUE(song.has_value());
    const AudioClipPtr clip = renderer.RenderSong(*song);
    EXPECT_EQ(clip->Name(), "late");
    EXPECT_EQ(clip->Frames(), 55125 + 132300);  // 1.25 s of song and 3 s of tail
    // The window stops just short of the note's start at 1.0 s, and everything before it must be
    // exactly zero.
    EXPECT_EQ(RmsBetween(*clip, 0.0, 0.99), 0.0);
    EXPECT_GT(RmsBetween(*clip, 1.0, 1.25), 0.005);
}

TEST_F(FluidRendererTest, LoopIsExactlyItsBeatsWithTheTailFoldedOntoTheStart) {
    // The only note is at the very end; its ring past the end must be heard at the start.
    const auto song = NoteSong::Parse("name loop\ntempo 120\nbeats 4\nloop\ntrack a program 0\nnote 3.5 0.5 110 C4\n");
    ASSERT_TRUE(song.has_value());
    const AudioClipPtr clip = renderer.RenderSong(*song);
    // Four beats at 120 bpm last 2 s, with no tail added. The note starts at beat 3.5, which is
    // 1.75 s in.
    EXPECT_EQ(clip->Frames(), 2 * kRate);
    EXPECT_GT(RmsBetween(*clip, 1.75, 2.0), 0.005);
    EXPECT_GT(RmsBetween(*clip, 0.0, 0.1), 0.0005);
    // Only the faint end of the release, folded round twice, is left in the middle.
    EXPECT_LT(RmsBetween(*clip, 1.0, 1.74), 1e-5);
}

TEST_F(FluidRendererTest, ReverbRingsPastTheNotes) {
    const std::string notes = "tempo 120\ntrack a program 0\nnote 0 0.5 110 C4\n";
    const auto dry = NoteSong::Parse(notes);
    const auto wet = NoteSong::Parse("reverb 0.5 0.9\n" + notes);
    // Both songs are dereferenced below, so a failed parse has to end the test here.
    ASSERT_TRUE(dry && wet);
    const AudioClipPtr a = renderer.RenderSong(*dry);
    const AudioClipPtr b = renderer.RenderSong(*wet);
    ASSERT_EQ(a->Frames(), b->Frames());
    // The note ends at 0.25 s, so this window hears only what rings on. The added 1e-5 still asks
    // for audible reverb when the dry clip has gone fully silent.
    EXPECT_GT(RmsBetween(*b, 1.5, 2.5), 2.0 * RmsBetween(*a, 1.5, 2.5) + 1e-5);
}

TEST_F(FluidRendererTest, TracksMixIntoOneClip) {
    const auto one = NoteSong::Parse("tempo 120\ntrack a program 0\nnote 0 1 100 C4\n");
    const auto two = NoteSong::Parse(
        "tempo 120\ntrack a program 0\nnote 0 1 100 C4\ntrack b program 40 pan 0\nnote 0 1 100 G4\n");
    ASSERT_TRUE(one && two);
    const AudioClipPtr a = renderer.RenderSong(*one);
    const AudioClipPtr b = renderer.RenderSong(*two);
    EXPECT_NE(a->ToFloat(), b->ToFloat());
    // Only the left channel is measured, so the second track has to add energy there.
    EXPECT_GT(RmsBetween(*b, 0.0, 0.5), RmsBetween(*a, 0.0, 0.5));
}

// No fixture is used, so this also runs on machines without a sound font.
TEST(FluidRendererSoundFontTest, MissingSoundFontGivesSilenceOfTheRightLengthWithAWarning) {
    LogCapture log;
    FluidRenderer renderer("/nonexistent/velmora/none.sf2");
    EXPECT_FALSE(renderer.HasSoundFont());
    EXPECT_TRUE(log.Contains("FluidRenderer: no sound font found (/nonexistent/velmora/none.sf2)"));
    const AudioClipPtr note = renderer.RenderNote(0, 60, 0.25f);
    // 0.25 s held is 11025 frames, followed by the usual half second of tail, just as if the note
    // could sound.
    EXPECT_EQ(note->Frames(), 11025 + 22050);
    EXPECT_EQ(audiotest::Rms(*note), 0.0);
    const auto song = NoteSong::Parse("tempo 60\nbeats 3\nloop\ntrack a\nnote 0 1 90 C4\n");
    ASSERT_TRUE(song.has_value());
    const AudioClipPtr clip = renderer.RenderSong(*song);
    EXPECT_EQ(clip->Frames(), 3 * kRate);
    EXPECT_EQ(audiotest::Rms(*clip), 0.0);
    // Warned once, not for every clip.
    int warnings = 0;
    // The comparison yields 0 or 1, so the sum counts the matching lines.
    for (const auto& line : log.Lines()) warnings += line.text.find("FluidRenderer:") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST(FluidRendererSoundFontTest, FileThatIsNoSoundFontGivesSilenceWithAWarning) {
    const auto path = std::filesystem::temp_directory_path() / "velmora-not-a-soundfont.sf2";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the renderer opens it.
    std::ofstream(path) << "this is not a sound font";
    LogCapture log;
    FluidRenderer renderer(path.string());
    const AudioClipPtr note = renderer.RenderNote(0, 60, 0.1f);
    EXPECT_FALSE(renderer.HasSoundFont());
    EXPECT_TRUE(log.Contains("could not be loaded, music and notes will be silent"));
    EXPECT_EQ(audiotest::Rms(*note), 0.0);
    EXPECT_GT(note->Frames(), 0);
    std::filesystem::remove(path);
}

TEST(FluidRendererSoundFontTest, FindsAnInstalledSoundFontInOrder) {
    const std::string found = FluidRenderer::FindSoundFont();
    const auto candidates = FluidRenderer::SoundFontCandidates();
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0], "/usr/share/sounds/sf2/FluidR3_GM.sf2");
    std::string expected;
    for (const auto& c : candidates) {
        // Only the first existing candidate is taken. With none installed, expected stays empty
        // and FindSoundFont() must return an empty string too.
        if (expected.empty() && std::filesystem::is_regular_file(c)) expected = c;
    }
    EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Short song files in a temporary folder, for the preload tests.
class FluidPreloadTest : public FluidRendererTest {
protected:
    void SetUp() override {
        FluidRendererTest::SetUp();
        // A skip in the base SetUp() does not stop this one. Returning here leaves dir empty,
        // which tells TearDown() there is nothing to delete.
        if (IsSkipped()) return;
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() / ("velmora-songs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        a = Write("a.notes", "name a\ntempo 120\nbeats 4\nloop\ntrack p program 0\nseq 0 1 1 100 C4 E4 G4 C5\n");
        b = Write("b.notes", "name b\ntempo 120\nreverb 0.2\ntrack p program 40\nnote 0 1.5 100 A4\n");
    }
    void TearDown() override {
        // With an error code given, remove_all reports a failure there instead of throwing out of
        // the teardown.
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = dir / name;
        std::ofstream(path) << text;
        // The same string is later passed to PreloadSongs(), IsSongReady() and LoadSong(), which
        // must recognise the song by it.
        return path.string();
    }
    static double MaxDifference(const AudioClip& x, const AudioClip& y) {
        const std::vector<float> a = x.ToFloat();
        const std::vector<float> b = y.ToFloat();
        // Clips of different length start at 1.0, far above the 0.01 the tests allow, so a
        // matching beginning cannot hide a wrong length.
        double diff = a.size() == b.size() ? 0.0 : 1.0;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            diff = std::max(diff, static_cast<double>(std::fabs(a[i] - b[i])));
        }
        return diff;
    }

    std::filesystem::path dir;
    std::string a;
    std::string b;
};

TEST_F(FluidPreloadTest, PreloadedSongsMatchWhatTheMainThreadWouldRender) {
    const std::string missing = (dir / "missing.notes").string();
    renderer.PreloadSongs({a, b, missing});
    // Waiting first makes the readiness checks independent of how fast the worker is.
    renderer.WaitForPreload();
    EXPECT_TRUE(renderer.IsSongReady(a));
    EXPECT_TRUE(renderer.IsSongReady(b));
    EXPECT_FALSE(renderer.IsSongReady(missing));

    const AudioClipPtr clipA = renderer.LoadSong(a);
    const AudioClipPtr clipB = renderer.LoadSong(b);
    EXPECT_EQ(renderer.LoadSong(a), clipA);
    EXPECT_EQ(clipA->Name(), "a");
    EXPECT_EQ(clipA->Frames(), 2 * kRate);
    // A separate renderer has none of the preloaded clips, so its songs are rendered afresh for
    // the comparison.
    FluidRenderer reference;
    EXPECT_LT(MaxDifference(*clipA, *reference.RenderSong(*NoteSong::LoadFile(a))), 0.01);
    EXPECT_LT(MaxDifference(*clipB, *reference.RenderSong(*NoteSong::LoadFile(b))), 0.01);
    EXPECT_GT(audiotest::Rms(*clipB), 0.005);

    // The unreadable one is reported when the game asks for it, on its own thread.
    LogCapture log;
    // The capture starts after the preload has finished, so the message found can only come from
    // this call.
    EXPECT_EQ(renderer.LoadSong(missing), nullptr);
    EXPECT_TRUE(log.Contains("NoteSong.LoadFile: cannot read " + missing));
}

TEST_F(FluidPreloadTest, AskingDuringThePreloadGivesTheSameSong) {
    // b is queued ahead of a, so a may well be waiting behind it when it is asked for.
    renderer.PreloadSongs({b, a});
    // Whether the worker has it, is on it or has not got there yet, the answer is the song.
    const AudioClipPtr clipA = renderer.LoadSong(a);
    ASSERT_NE(clipA, nullptr);
    EXPECT_EQ(clipA->Frames(), 2 * kRate);
    EXPECT_TRUE(renderer.IsSongReady(a));
    renderer.WaitForPreload();
    // The worker finishing later must not replace the clip already handed out.
    EXPECT_EQ(renderer.LoadSong(a), clipA);
    EXPECT_TRUE(renderer.IsSongReady(b));
}

TEST_F(FluidPreloadTest, DestroyingTheRendererStopsAPreload) {
    std::string longSong = "name long\ntempo 60\nbeats 240\ntrack p program 48\n";
    // One four-beat chord every four beats gives 60 chords, filling 240 beats, or 240 s at tempo
    // 60.
    for (int beat = 0; beat < 240; beat += 4) longSong += "chord " + std::to_string(beat) + " 4 90 C3 E3 G3 C4\n";
    const std::string path = Write("long.notes", longSong);
    {
        FluidRenderer doomed;
        // The long song goes first, so the worker may be busy with it when the renderer is
        // destroyed at the end of this block.
        doomed.PreloadSongs({path, a, b});
    }  // must return without rendering the four minutes, and without touching freed state
    FluidRenderer after;
    EXPECT_FALSE(after.IsSongReady(path));
}

TEST(FluidRendererSoundFontTest, WithoutASoundFontPreloadIsSkippedAndSongsAreSilent) {
    LogCapture log;
    FluidRenderer renderer("/nonexistent/velmora/none.sf2");
    const auto path = std::filesystem::temp_directory_path() / "velmora-silent.notes";
    std::ofstream(path) << "name s\ntempo 60\nbeats 2\nloop\ntrack p\nnote 0 1 90 C4\n";
    renderer.PreloadSongs({path.string()});
    // No wait is needed before this check, because a renderer without a sound font does not
    // preload. LoadSong() then gives silence of the song's 2 s.
    EXPECT_FALSE(renderer.IsSongReady(path.string()));
    const AudioClipPtr clip = renderer.LoadSong(path.string());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frames(), 2 * kRate);
    EXPECT_EQ(audiotest::Rms(*clip), 0.0);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
