// Damaged, truncated and hostile save files: every one is a clean failed load that keeps the
// file as a numbered backup and leaves the profile at its defaults, never half read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Profile.h"
#include "engine/platform/LogCapture.h"
#include "tests/core/ProfileFixtures.h"

using velmora::Profile;
using velmora::ResourceHolder;
using velmora::testing::OldSaveFile;

namespace {

// Damages a valid save at three levels and checks that each failure is complete. ReadSaveStream
// gets the inflated fields, ReadSaveBytes gets the gzip file around them, and the Profile
// constructor gets a file on disk. The first two report through their result, whose error text is
// set when the contents are missing; the constructor also logs, numbers a backup and falls back to
// defaults. No store service is registered, so a profile is set up as soon as it is constructed.
class ProfileLoadFailureTest : public velmora::testing::ProfileTestBase {
protected:
    // The profile holds what a new installation holds.
    static void ExpectDefaults(const Profile& profile) {
        EXPECT_TRUE(profile.IsSetup());
        EXPECT_FALSE(profile.startedFirstGame);
        EXPECT_FALSE(profile.islandPurchaseTipShown);
        EXPECT_FLOAT_EQ(profile.settings.soundVolume, 1.f);
        EXPECT_FLOAT_EQ(profile.settings.musicVolume, 0.5f);
        EXPECT_EQ(profile.settings.frameLimitIndex, 1);
        for (const auto& slot : profile.sessions) {
            // Stops the helper before the slot is dereferenced below.
            ASSERT_NE(slot, nullptr);
            EXPECT_FALSE(slot->gameStarted);
            EXPECT_EQ(slot->resources.GetValue(ResourceHolder::GOLD), 150);
            ASSERT_NE(slot->currentMap, nullptr);
        }
    }
    // Writes the lowest byte first, as the save stream does: 18 becomes 12 00 00 00 in hex. The
    // cast to unsigned keeps the shift free of sign bits for negative values.
    static void PutInt32(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    }
};

// Offsets in OldSaveFile{17}.Stream(): version 0, marker 4, language 5 ("de": 3 bytes), tip 8,
// settings 9 (34 bytes), slot 0 at 43; in a slot: ship count at +21, the hold's capacity and
// list length right after it.
constexpr size_t LANGUAGE_AT = 5;
// 9 + 34. The settings take 17 bytes in every version (two floats, two ints, a bool), 16 more from
// version 10 and one more from version 13, so the offset holds for a version 17 file with a
// two-letter language only.
constexpr size_t SLOT0_AT = 43;
// The started flag, play time, gold and guild tickets come first: 1 + 4 + 8 + 8 = 21 bytes.
constexpr size_t SHIP_COUNT_AT = SLOT0_AT + 21;
// Skips the ship count and the hold's capacity, four bytes each; the capacity itself is at
// HOLD_LIST_AT - 4.
constexpr size_t HOLD_LIST_AT = SHIP_COUNT_AT + 8;

}  // namespace

// The patches further down overwrite bytes at these offsets. If the fixture's layout moved, they
// would hit other fields and could still fail to load, for the wrong reason; this test shows the
// shift first.
TEST_F(ProfileLoadFailureTest, FixtureOffsetsPointAtTheFieldsTheyName) {
    const std::vector<uint8_t> stream = OldSaveFile{17}.Stream();
    EXPECT_EQ(stream[LANGUAGE_AT], 2);
    EXPECT_EQ(stream[SHIP_COUNT_AT], 1);
    EXPECT_EQ(stream[HOLD_LIST_AT], 2);
    EXPECT_EQ(stream[HOLD_LIST_AT + 4], 11);  // "res_battery"
}

TEST_F(ProfileLoadFailureTest, EveryTruncationOfTheStreamFails) {
    const std::vector<uint8_t> stream = OldSaveFile{17}.Stream();
    // The whole stream has to read, or the failures in the loop would prove nothing about the cut.
    ASSERT_TRUE(Profile::ReadSaveStream(stream).contents.has_value());
    // Starts with no bytes at all and ends one byte short of the full stream, so even the last
    // byte of the last slot is shown to be needed.
    for (size_t length = 0; length < stream.size(); ++length) {
        const Profile::ReadResult read =
            Profile::ReadSaveStream(std::span<const uint8_t>(stream.data(), length));
        EXPECT_FALSE(read.contents.has_value()) << "length " << length;
        EXPECT_FALSE(read.error.empty()) << "length " << length;
    }
}

TEST_F(ProfileLoadFailureTest, EveryTruncationOfTheFileFails) {
    const std::vector<uint8_t> file = OldSaveFile{17}.File();
    // Even the longest prefix lacks a byte of the gzip trailer, so a file that lost only its end
    // is refused as well.
    for (size_t length = 0; length < file.size(); ++length) {
        EXPECT_FALSE(Profile::ReadSaveBytes(std::span<const uint8_t>(file.data(), length)).contents.has_value())
            << "length " << length;
    }
}

TEST_F(ProfileLoadFailureTest, FlippedBitsReadCleanlyOrFailCleanly) {
    const std::vector<uint8_t> stream = OldSaveFile{17}.Stream();
    for (size_t at = 0; at < stream.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::vector<uint8_t> flipped = stream;
            flipped[at] ^= static_cast<uint8_t>(1u << bit);
            const Profile::ReadResult read = Profile::ReadSaveStream(flipped);
            // Exactly one of contents and error may be present. Which one is left open, since a
            // flipped bit in a stored value can give another valid value.
            ASSERT_NE(read.contents.has_value(), !read.error.empty()) << at << ":" << bit;
        }
    }
    // In the file, a flip in the magic, the method or the checksum and length trailer is caught;
    // a flip in the compressed data either fails the checksum or changes nothing that is read.
    const std::vector<uint8_t> file = OldSaveFile{17}.File();
    for (size_t at = 0; at < file.size(); ++at) {
        std::vector<uint8_t> flipped = file;
        // Flips a single bit in each byte; 0x10 turns the method byte 8 into 0x18.
        flipped[at] ^= 0x10;
        // Bytes 0 to 2 are the magic and the method, the last eight the checksum and length.
        // Header bytes between them, such as the time stamp, may change without harm to the data,
        // so no failure is demanded there.
        const bool mustFail = at < 3 || at >= file.size() - 8;
        const engine::Gzip::Result inflated = engine::Gzip::Decompress(flipped, Profile::MAX_SAVE_STREAM_BYTES);
        if (mustFail) {
            EXPECT_FALSE(Profile::ReadSaveBytes(flipped).contents.has_value()) << at;
        }
        // Past the ten-byte header, whatever still inflates without an error has to be the
        // original stream.
        if (inflated.Ok() && at >= 10) {
            EXPECT_EQ(inflated.bytes, stream) << at;
        }
    }
}

TEST_F(ProfileLoadFailureTest, AbsurdCountsAndLengthsFailBeforeAllocating) {
    struct Patch {
        const char* what;
        size_t at;
        std::vector<uint8_t> bytes;
    };
    // Numbers are stored lowest byte first, so 00 00 00 80 is the smallest int32. Capacity and
    // list length are patched together so that they agree and the size itself has to be refused,
    // not a mismatch between the two.
    const Patch patches[] = {
        {"language length of 2 GB", LANGUAGE_AT, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {"over-long length prefix", LANGUAGE_AT, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"ship count 2^31-1", SHIP_COUNT_AT, {0xFF, 0xFF, 0xFF, 0x7F}},
        {"negative ship count", SHIP_COUNT_AT, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"hold capacity and list of 2^31-1", HOLD_LIST_AT - 4, {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F}},
        {"negative hold list", HOLD_LIST_AT, {0x00, 0x00, 0x00, 0x80}},
    };
    for (const Patch& patch : patches) {
        SCOPED_TRACE(patch.what);
        std::vector<uint8_t> stream = OldSaveFile{17}.Stream();
        // Overwrites in place and keeps the stream's length. Later fields covered by a long patch
        // do not matter, because reading has to stop at the patched one.
        std::copy(patch.bytes.begin(), patch.bytes.end(), stream.begin() + static_cast<long>(patch.at));
        const Profile::ReadResult read = Profile::ReadSaveStream(stream);
        EXPECT_FALSE(read.contents.has_value());
        EXPECT_FALSE(read.error.empty());
    }
}

TEST_F(ProfileLoadFailureTest, ThingsThatAreNotOneGzipMemberFail) {
    const std::vector<uint8_t> stream = OldSaveFile{17}.Stream();
    std::vector<uint8_t> trailing = OldSaveFile{17}.File();
    trailing.push_back(0);
    std::vector<uint8_t> twoMembers = OldSaveFile{17}.File();
    // A separate copy, because a vector's insert may not take its source range from the same
    // vector.
    const std::vector<uint8_t> member = twoMembers;
    twoMembers.insert(twoMembers.end(), member.begin(), member.end());
    // Inflates past the limit from a few dozen kilobytes.
    const std::vector<uint8_t> bomb =
        OldSaveFile::Gzip(std::vector<uint8_t>(Profile::MAX_SAVE_STREAM_BYTES + 1, 0));

    const std::vector<std::pair<const char*, std::vector<uint8_t>>> inputs = {
        {"empty", {}},
        {"the raw stream", stream},
        {"gzip magic only", {0x1f, 0x8b}},
        {"garbage after the member", trailing},
        {"two members", twoMembers},
        {"bomb", bomb},
    };
    for (const auto& [what, bytes] : inputs) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(Profile::ReadSaveBytes(bytes).contents.has_value());
    }
}

TEST_F(ProfileLoadFailureTest, UnreadableFileIsKeptAndTheProfileStartsFromDefaults) {
    std::vector<uint8_t> stream = OldSaveFile{17}.Stream();
    // The version is the first field, and 18 is one above the newest known. The stream is
    // compressed after the change, so the checksum fits and the version is what gets refused.
    PutInt32(stream, 0, 18);
    const std::vector<uint8_t> unreadable = OldSaveFile::Gzip(stream);
    WriteSaveFile(unreadable);

    engine::LogCapture log;
    Profile profile;
    ExpectDefaults(profile);
    EXPECT_TRUE(log.Contains("LOAD FAILED: unknown save file version 18"));
    EXPECT_EQ(log.Count("Failed to load save file properly"), 1);
    // No session.sav.bkp exists, so there is nothing to offer; the numbered copy just made does
    // not count as one.
    EXPECT_FALSE(profile.restoreBackup);
    EXPECT_EQ(engine::Files::ReadAll("session.sav1.bak"), unreadable);
    EXPECT_FALSE(engine::Files::Exists("session.sav2.bak"));
}

TEST_F(ProfileLoadFailureTest, FileThatBreaksOffInTheLastSlotLeavesNothingOfTheFirstTwo) {
    // Version 16 ends each slot with a four-byte float. Cutting three bytes breaks the very last
    // field of the third slot, and compressing afterwards keeps the gzip layer intact.
    std::vector<uint8_t> stream = OldSaveFile{16}.Stream();
    stream.resize(stream.size() - 3);
    WriteSaveFile(OldSaveFile::Gzip(stream));

    Profile profile;
    // Settings, flags and the two whole slots read first; none of them may reach the profile.
    ExpectDefaults(profile);
    // The file says 16, so 17 shows that not even its version number was taken over; likewise the
    // language stays "en" although the file holds "de".
    EXPECT_EQ(profile.loadedSaveVer, Profile::CURRENT_SAVE_FILE_VERSION);
    EXPECT_EQ(velmora::TranslationHandler::getInstance().GetLanguage(), "en");
    EXPECT_TRUE(velmora::Profile::preliminaryLanguage.empty());
}

TEST_F(ProfileLoadFailureTest, EachFailedLoadTakesTheNextFreeBackupNumber) {
    const std::vector<uint8_t> broken{0x1f, 0x8b, 8, 0, 1, 2, 3};
    for (int run = 1; run <= 3; ++run) {
        // The folder is not emptied between runs, so the backups of earlier runs take up their
        // numbers: run 1 gets sav1, run 2 sav2, run 3 sav3.
        WriteSaveFile(broken);
        Profile profile;
        ExpectDefaults(profile);
    }
    for (const char* name : {"session.sav1.bak", "session.sav2.bak", "session.sav3.bak"}) {
        EXPECT_EQ(engine::Files::ReadAll(name), broken) << name;
    }
    EXPECT_FALSE(engine::Files::Exists("session.sav4.bak"));
}

TEST_F(ProfileLoadFailureTest, MissingFileIsAFailedLoadWithoutBackup) {
    engine::LogCapture log;
    Profile profile;
    ExpectDefaults(profile);
    EXPECT_EQ(log.Count("Failed to load save file properly"), 1);
    // A missing file logs only the general message. The "LOAD FAILED" line is for bytes that were
    // there but did not read.
    EXPECT_FALSE(log.Contains("LOAD FAILED"));
    EXPECT_FALSE(engine::Files::Exists("session.sav1.bak"));
}

TEST_F(ProfileLoadFailureTest, EmergencyBackupBesideAnUnreadableFileIsOffered) {
    // This name is separate from the numbered backups. Its content is valid with 420 gold, yet
    // ExpectDefaults still wants 150: the flag only offers the restore.
    ASSERT_TRUE(engine::Files::WriteAll("session.sav.bkp", OldSaveFile{17}.File()));
    WriteSaveFile({1, 2, 3});
    engine::LogCapture log;
    Profile profile;
    ExpectDefaults(profile);
    EXPECT_TRUE(profile.restoreBackup);
    EXPECT_EQ(log.Count("Offering to restore backup"), 1);
}
