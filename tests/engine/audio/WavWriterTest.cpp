/*
 * Encodes small clips and reads the result back field by field, so the header layout and the
 * sample rounding are both pinned down. Writing to disk is then checked by file size alone, and a
 * missing folder must give false and a log line.
 */
#include "engine/audio/WavWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/BinaryReader.h"
#include "engine/platform/LogCapture.h"

namespace engine {
namespace {

// Takes four bytes and moves the reader on, so the calls have to follow the order of the header.
std::string Tag(BinaryReader& r) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>(r.ReadByte());
    return s;
}

TEST(WavWriterTest, EncodesAStandardPcmHeaderAndTheSamples) {
    const AudioClipPtr clip = AudioClip::FromFloat("st", 22050, 2, {0.5f, -0.5f, 1.0f, -1.0f, 0.0f, 2.0f});
    const std::vector<uint8_t> bytes = WavWriter::Encode(*clip);
    ASSERT_EQ(bytes.size(), 44u + 12u);
    BinaryReader r(bytes);
    EXPECT_EQ(Tag(r), "RIFF");
    // The RIFF size leaves out its own 8 leading bytes: 56 - 8 = 48.
    EXPECT_EQ(r.ReadInt32(), 36 + 12);
    EXPECT_EQ(Tag(r), "WAVE");
    EXPECT_EQ(Tag(r), "fmt ");
    EXPECT_EQ(r.ReadInt32(), 16);
    EXPECT_EQ(r.ReadInt16(), 1);
    EXPECT_EQ(r.ReadInt16(), 2);
    EXPECT_EQ(r.ReadInt32(), 22050);
    EXPECT_EQ(r.ReadInt32(), 22050 * 4);
    EXPECT_EQ(r.ReadInt16(), 4);
    EXPECT_EQ(r.ReadInt16(), 16);
    EXPECT_EQ(Tag(r), "data");
    EXPECT_EQ(r.ReadInt32(), 12);
    // 0.5 scales to 16384, but 1.0 would be 32768, which does not fit in 16 bits, so it and 2.0
    // stop at 32767.
    for (int16_t expected : {16384, -16384, 32767, -32768, 0, 32767}) EXPECT_EQ(r.ReadInt16(), expected);
}

TEST(WavWriterTest, WritesAFileAndReportsAFolderThatIsNotThere) {
    const auto path = std::filesystem::temp_directory_path() / "velmora-wav-test.wav";
    const AudioClipPtr clip = AudioClip::Silence("s", 8000, 1, 100);
    ASSERT_TRUE(WavWriter::Write(path.string(), *clip));
    EXPECT_EQ(std::filesystem::file_size(path), 44u + 200u);
    std::filesystem::remove(path);

    LogCapture log;
    EXPECT_FALSE(WavWriter::Write("/nonexistent/velmora/x.wav", *clip));
    EXPECT_TRUE(log.Contains("WavWriter.Write: cannot write /nonexistent/velmora/x.wav"));
}

}  // namespace
}  // namespace engine
