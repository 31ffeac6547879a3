/*
 * Drives the static engine::Preferences store through its setters and getters and through the file
 * it keeps in the data folder. A test either sets values, saves and reloads, or writes raw text to
 * the file and reloads, so the getters answer from what was parsed. The file is a header line
 * followed by lines of type, key and value separated by tabs. The store outlives each test, so the
 * fixture gives it a fresh folder and reloads it first.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "PlatformTestFolder.h"
#include "engine/platform/LogCapture.h"

namespace {

// The stream closes on return, so the whole text is in the file before a following Reload reads
// it. Parent folders are created first because the fixture removes the test's folder.
void WriteFile(const std::filesystem::path& p, std::string_view text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << text;
}

}  // namespace

class PreferencesTest : public PlatformTestFolder {
protected:
    void SetUp() override {
        // The base must run first: it switches to this test's empty folder, which is where Reload
        // then has to look.
        PlatformTestFolder::SetUp();
        engine::Preferences::Reload();
    }
};

TEST_F(PreferencesTest, ValuesSurviveSaveAndReload) {
    engine::Preferences::SetString("language", "de");
    // Tab, newline and backslash are the file's own separators and escape mark, so this pair comes
    // back intact only if both key and value are escaped.
    engine::Preferences::SetString("odd \t key\\", "line one\nline two\ttab \\ back\r");
    // The lowest 32-bit int is spelled as a subtraction because 2147483648 does not fit in an int
    // before the minus sign applies.
    engine::Preferences::SetInt("frames", -2147483647 - 1);
    engine::Preferences::SetInt("window", 1920);
    engine::Preferences::SetFloat("volume", 0.1f);
    // Lies below the smallest normal float, about 1.18e-38, so reading it back must accept a
    // subnormal value.
    engine::Preferences::SetFloat("tiny", 1e-38f);
    engine::Preferences::SetFloat("huge", std::numeric_limits<float>::max());
    ASSERT_TRUE(engine::Preferences::Save());
    // Set after Save, so it exists in memory but not in the file, and Reload has to drop it.
    engine::Preferences::SetInt("unsaved", 1);

    engine::Preferences::Reload();
    EXPECT_FALSE(engine::Preferences::HasKey("unsaved"));
    EXPECT_EQ(engine::Preferences::GetString("language"), "de");
    EXPECT_EQ(engine::Preferences::GetString("odd \t key\\"), "line one\nline two\ttab \\ back\r");
    EXPECT_EQ(engine::Preferences::GetInt("frames"), -2147483647 - 1);
    EXPECT_EQ(engine::Preferences::GetInt("window"), 1920);
    EXPECT_EQ(engine::Preferences::GetFloat("volume"), 0.1f);  // exact, not approximately
    EXPECT_EQ(engine::Preferences::GetFloat("tiny"), 1e-38f);
    EXPECT_EQ(engine::Preferences::GetFloat("huge"), std::numeric_limits<float>::max());
}

TEST_F(PreferencesTest, MissingOrMistypedKeysGiveTheFallback) {
    engine::Preferences::SetInt("count", 5);
    EXPECT_TRUE(engine::Preferences::HasKey("count"));
    // Getters do not convert between types: the int 5 read as a string gives "none", not "5", and
    // read as a float gives 2.5, not 5.
    EXPECT_EQ(engine::Preferences::GetString("count", "none"), "none");
    EXPECT_EQ(engine::Preferences::GetFloat("count", 2.5f), 2.5f);
    EXPECT_EQ(engine::Preferences::GetInt("absent", 7), 7);
    engine::Preferences::SetString("count", "five");  // a key changes type when set again
    EXPECT_EQ(engine::Preferences::GetInt("count", -1), -1);
    EXPECT_EQ(engine::Preferences::GetString("count"), "five");
    engine::Preferences::DeleteKey("count");
    EXPECT_FALSE(engine::Preferences::HasKey("count"));
    engine::Preferences::SetInt("", 3);  // could not be read back, so it is not kept
    EXPECT_FALSE(engine::Preferences::HasKey(""));
}

TEST_F(PreferencesTest, DeleteAllAndSaveLeavesAnEmptyFile) {
    engine::Preferences::SetInt("a", 1);
    ASSERT_TRUE(engine::Preferences::Save());
    engine::Preferences::DeleteAll();
    // Without this second save the file would still hold a = 1 and Reload would bring it back.
    ASSERT_TRUE(engine::Preferences::Save());
    engine::Preferences::Reload();
    EXPECT_FALSE(engine::Preferences::HasKey("a"));
}

TEST_F(PreferencesTest, CorruptFileStartsEmptyWithAWarning) {
    // One bad line rejects the whole file: in the unknown-type case the line for "a" is valid and
    // comes before the bad one, yet "a" must still be absent.
    const char* corrupt[] = {
        "",                                                   // not even a header
        "some other program's file\ni\ta\t1\n",               // wrong header
        "velmora-preferences 1\ni\ta\t1\nx\tb\t2\n",          // unknown type
        "velmora-preferences 1\ni\ta\tone\n",                 // not a number
        "velmora-preferences 1\ni\ta\t99999999999\n",         // out of range
        "velmora-preferences 1\nf\ta\t1.5x\n",                // trailing junk
        "velmora-preferences 1\ns\ta\tbad \\q escape\n",      // unknown escape
        "velmora-preferences 1\ns\ta\n",                      // no value field
        "velmora-preferences 1\n\x89PNG\x1a\n\xff\xfe",      // binary garbage
    };
    for (const char* text : corrupt) {
        WriteFile(folder_ / engine::Preferences::kFileName, text);
        // Created anew for each text, so a warning logged for an earlier one cannot satisfy the
        // check below.
        engine::LogCapture log;
        engine::Preferences::Reload();
        EXPECT_FALSE(engine::Preferences::HasKey("a")) << text;
        EXPECT_TRUE(log.Contains("starting with empty preferences")) << text;
        EXPECT_EQ(engine::Preferences::GetInt("a", -5), -5);
    }
    // Saving over the corrupt file repairs it.
    engine::Preferences::SetInt("a", 4);
    ASSERT_TRUE(engine::Preferences::Save());
    engine::Preferences::Reload();
    EXPECT_EQ(engine::Preferences::GetInt("a"), 4);
}

TEST_F(PreferencesTest, ReadsAHandWrittenFile) {
    // The doubled backslash puts a backslash and a t in the file, which must be read as one tab.
    // The blank line between entries is skipped and, as the empty log shows, is no reason for a
    // warning.
    WriteFile(folder_ / engine::Preferences::kFileName,
              "velmora-preferences 1\ns\tname\tAnne\\tMarie\n\ni\tlevel\t12\nf\tspeed\t-0.25\n");
    engine::LogCapture log;
    engine::Preferences::Reload();
    EXPECT_EQ(engine::Preferences::GetString("name"), "Anne\tMarie");
    EXPECT_EQ(engine::Preferences::GetInt("level"), 12);
    EXPECT_EQ(engine::Preferences::GetFloat("speed"), -0.25f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferencesTest, ANewDataFolderBringsItsOwnPreferences) {
    engine::Preferences::SetInt("slot", 1);
    ASSERT_TRUE(engine::Preferences::Save());
    // No Reload follows either switch: the store itself has to follow the folder. The value was
    // saved beforehand, so it can be found again on return.
    engine::DataFolder::SetDataFolder(folder_ / "other");
    EXPECT_FALSE(engine::Preferences::HasKey("slot"));
    engine::DataFolder::SetDataFolder(folder_);
    EXPECT_EQ(engine::Preferences::GetInt("slot"), 1);
}
