/*
 * Runs the exporter against real files in a scratch folder. One test hands it an effects list and
 * a music folder and checks the count it returns, the WAV names and the size of the rendered song.
 * The other asks for an output folder that cannot be created and expects -1 and a log line.
 */
#include "engine/audio/SoundExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/platform/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(SoundExportTest, WritesEachEffectAndSong) {
    const fs::path root = fs::temp_directory_path() / ("velmora-export-" + std::to_string(::getpid()));
    fs::create_directories(root / "music");
    std::ofstream(root / "sfx.xml") << R"(<sounds><sound name="a"><layer/></sound><sound name="b"><layer/></sound></sounds>)";
    // At tempo 240 a beat lasts 60 / 240 = 0.25 s, so this one-beat song renders to 11025 frames.
    std::ofstream(root / "music" / "tiny.notes") << "name tiny\ntempo 240\nbeats 1\nloop\ntrack p\nnote 0 1 90 C4\n";
    std::ofstream(root / "music" / "readme.txt") << "not a song";

    // Two effects and one song make 3; the text file is not counted.
    EXPECT_EQ(SoundExport::ExportAll((root / "out").string(), (root / "sfx.xml").string(), (root / "music").string()), 3);
    EXPECT_TRUE(fs::exists(root / "out" / "sfx_a.wav"));
    EXPECT_TRUE(fs::exists(root / "out" / "sfx_b.wav"));
    // A quarter second of stereo 16-bit at 44.1 kHz after the 44-byte header.
    EXPECT_EQ(fs::file_size(root / "out" / "music_tiny.wav"), 44u + 11025u * 4u);
    fs::remove_all(root);
}

TEST(SoundExportTest, AFolderThatCannotBeMadeIsReported) {
    LogCapture log;
    EXPECT_EQ(SoundExport::ExportAll("/proc/velmora-no", "/nonexistent.xml", "/nonexistent"), -1);
    EXPECT_TRUE(log.Contains("SoundExport.ExportAll: cannot make the folder /proc/velmora-no"));
}

}  // namespace
}  // namespace engine
