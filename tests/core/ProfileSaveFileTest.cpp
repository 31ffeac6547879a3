// The save file as the profile reads and writes it: files of every older version with their
// defaults, the exact layout of what is written, and round trips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Profile.h"
#include "engine/io/BinaryReader.h"
#include "engine/platform/LogCapture.h"
#include "tests/core/ProfileFixtures.h"
#include "world/WorldServices.h"

using velmora::GameSession;
using velmora::Profile;
using velmora::ResourceHolder;
using velmora::ShipData;
using velmora::TranslationHandler;
using velmora::testing::OldSaveFile;
using Flags = std::vector<std::string>;

namespace {

// Checks the save format in both directions against files the fixtures write field by field. Files
// of older versions go through the Profile constructor and are compared with a table of expected
// values; the current version is loaded, written again and compared byte for byte. The round trips
// start from a profile changed in memory, save it and load it with new profiles until two files in
// a row can be compared. Loading happens in the constructor, so each new Profile in a test is a
// fresh read of the file on disk.
class ProfileSaveFileTest : public velmora::testing::ProfileTestBase {};

// What a file of each version reads as. Columns the version lacks hold the defaults.
struct VersionCase {
    int32_t version;
    bool startedFirstGame;
    // In the file from version 2 on; before that it reads as false.
    bool tipShown;
    // This and the next six settings are stored from version 10 on, and the fixture gives each a
    // value unlike its default, so rows 9 and 10 differ in all of them.
    int32_t frameLimitIndex;
    bool dockingAnimations;
    int32_t islandScroll;
    int32_t mouseWheel;
    bool hardwareCursor;
    bool weeklySummary;
    bool upgradeCosts;
    // Stored from version 13 on, separately from the other settings.
    bool fixedIslandScroll;
    // Stored from version 6 on; the fixture writes 3.
    int32_t guildTickets;
    bool shipMenuOpen;
    // The list exists from version 4 on, where the fixture marks one item.
    size_t markedItems;
    int32_t tutorialStep;
    // The fixture writes only "HR". Versions below 15 gain the other three flags on loading, while
    // from 15 on the list stays as stored.
    Flags flags;
    // 250 comes from the file from version 13 on; 150 is the default for older ones.
    int32_t startingGold;
    size_t letters;
    // Stored from version 16 on; -1 stands for a file without it.
    float nextOcto;
    int32_t water;
};

const Flags GAINED{"HR", "SD", "CO", "LR"};

// The values are positional, so a new column needs its place in every row. Neighbouring rows such
// as 9 and 10, 14 and 15 or 15 and 16 stand on both sides of a layout change, which shows a field
// read one version too early or too late.
const VersionCase VERSION_CASES[] = {
    // version 0: no first-launch marker (reads true), the tutorial ends and "SD" is set
    {0, true, false, 1, true, 3, 1, false, true, true, false, 0, false, 0, 13, GAINED, 150, 0, -1.f, 0},
    {1, false, false, 1, true, 3, 1, false, true, true, false, 0, false, 0, 4, GAINED, 150, 0, -1.f, 0},
    {5, false, true, 1, true, 3, 1, false, true, true, false, 0, false, 1, 4, GAINED, 150, 0, -1.f, 0},
    {8, false, true, 1, true, 3, 1, false, true, true, false, 3, true, 1, 4, GAINED, 150, 0, -1.f, 0},
    // version 9: 60 frames a second, weekly summary and upgrade costs shown, drawn cursor
    {9, false, true, 1, true, 3, 1, false, true, true, false, 3, true, 1, 4, GAINED, 150, 0, -1.f, 0},
    {10, false, true, 3, false, 5, 2, true, false, false, false, 3, true, 1, 4, GAINED, 150, 0, -1.f, 0},
    {13, false, true, 3, false, 5, 2, true, false, false, true, 3, true, 1, 4, GAINED, 250, 0, -1.f, 0},
    {14, false, true, 3, false, 5, 2, true, false, false, true, 3, true, 1, 4, GAINED, 250, 0, -1.f, 0},
    {15, false, true, 3, false, 5, 2, true, false, false, true, 3, true, 1, 4, {"HR"}, 250, 1, -1.f, 6},
    {16, false, true, 3, false, 5, 2, true, false, false, true, 3, true, 1, 4, {"HR"}, 250, 1, 55.f, 6},
    {17, false, true, 3, false, 5, 2, true, false, false, true, 3, true, 1, 4, {"HR"}, 250, 1, 55.f, 6},
};

}  // namespace

TEST_F(ProfileSaveFileTest, EveryOlderVersionReadsWithItsDefaults) {
    for (const VersionCase& c : VERSION_CASES) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        // The pass before left "de" behind. Without this reset the language check below would hold
        // even if the file's language were ignored.
        TranslationHandler::getInstance().SetLanguage("en");
        Profile::preliminaryLanguage.clear();
        WriteSaveFile(OldSaveFile{c.version}.File());

        Profile profile;
        ASSERT_TRUE(profile.IsSetup());
        EXPECT_FALSE(profile.restoreBackup);
        EXPECT_EQ(profile.loadedSaveVer, c.version);
        EXPECT_EQ(profile.startedFirstGame, c.startedFirstGame);
        EXPECT_EQ(profile.islandPurchaseTipShown, c.tipShown);
        EXPECT_EQ(TranslationHandler::getInstance().GetLanguage(), "de");

        const velmora::Settings& s = profile.settings;
        EXPECT_FLOAT_EQ(s.soundVolume, 0.25f);
        EXPECT_FLOAT_EQ(s.musicVolume, 0.75f);
        EXPECT_EQ(s.screenW, 1280);
        EXPECT_EQ(s.screenH, 720);
        EXPECT_TRUE(s.fullScreenMode);
        EXPECT_EQ(s.frameLimitIndex, c.frameLimitIndex);
        EXPECT_EQ(s.dockingAnimations, c.dockingAnimations);
        EXPECT_EQ(s.islandScrollSensitivity, c.islandScroll);
        EXPECT_EQ(s.mouseScrollwheelSensitivity, c.mouseWheel);
        EXPECT_EQ(s.hardwareCursor, c.hardwareCursor);
        EXPECT_EQ(s.showWeeklySummary, c.weeklySummary);
        EXPECT_EQ(s.showUpgradeCosts, c.upgradeCosts);
        EXPECT_EQ(s.fixedIslandScrollSpeed, c.fixedIslandScroll);

        // Slots in file order, each with the session's own defaults and fix-ups of the version.
        for (int slot = 0; slot < Profile::MAX_SESSIONS; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            const GameSession& session = *profile.sessions[static_cast<size_t>(slot)];
            EXPECT_TRUE(session.gameStarted);
            // Each slot has its own amount, 420, 421 and 422, so swapped or repeated slots are
            // noticed.
            EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD), 420 + slot);
            EXPECT_EQ(session.resources.GetValue(ResourceHolder::GUILD_TICKET), c.guildTickets);
            // Must stop the test on a wrong count, because the lines below index the first ship.
            ASSERT_EQ(session.ships.size(), 1u);
            EXPECT_EQ(session.ships[0]->mainShipContainer.CountAmount("res_battery"), 7);
            EXPECT_FLOAT_EQ(session.ships[0]->currentFuel, 12.5f);
            EXPECT_EQ(session.ships[0]->waterStored, c.water);
            EXPECT_EQ(session.currentMap->GetCapitalIslandId(), 14);
            EXPECT_EQ(session.timer.week, 3);
            EXPECT_EQ(session.preferences.bottomShipMenuOpen, c.shipMenuOpen);
            EXPECT_EQ(session.markedItems.size(), c.markedItems);
            EXPECT_EQ(session.tutorialStep, c.tutorialStep);
            EXPECT_EQ(session.flagList, c.flags);
            EXPECT_EQ(session.currentScreen, GameSession::ISLAND);
            EXPECT_EQ(session.sessionSettings.startingGold, c.startingGold);
            EXPECT_EQ(session.playerMail.size(), c.letters);
            EXPECT_FLOAT_EQ(session.nextOctoEncounter, c.nextOcto);
        }
        // Loading fills the slots but selects none; a session becomes active only by a later call.
        EXPECT_EQ(profile.activeSession, nullptr);
    }
}

TEST_F(ProfileSaveFileTest, WrittenFileIsTheCurrentLayoutByteForByte) {
    const OldSaveFile current{Profile::CURRENT_SAVE_FILE_VERSION};
    WriteSaveFile(current.File());
    Profile profile;
    ASSERT_EQ(profile.loadedSaveVer, 17);

    // Builds the bytes in memory without touching the file. Their size is checked before the first
    // bytes are indexed; 18 is the ten-byte gzip header plus the eight-byte trailer.
    const std::vector<uint8_t> written = profile.BuildSaveBytes();
    // A gzip member: magic, deflate, and the stream inside is exactly the hand-written one.
    ASSERT_GE(written.size(), 18u);
    EXPECT_EQ(written[0], 0x1f);
    EXPECT_EQ(written[1], 0x8b);
    EXPECT_EQ(written[2], 8);
    // Comparing the inflated streams first tells a changed field layout apart from a change in
    // compression, which only the comparison of the whole files would show.
    EXPECT_EQ(StreamOf(written), current.Stream());
    // Compressed the same way, so the file itself is the same bytes.
    EXPECT_EQ(written, current.File());
}

TEST_F(ProfileSaveFileTest, OlderFileIsWrittenBackAsTheCurrentVersion) {
    // Version 8 lacks several later fields and still gains flags on loading, so the new file has
    // to contain both the defaults and the fixed-up values.
    WriteSaveFile(OldSaveFile{8}.File());
    Profile old;
    old.Save(true);

    const std::vector<uint8_t> stream = StreamOf(SaveFileBytes());
    engine::BinaryReader reader(stream);
    // The version is the first field of the stream, so nothing else has to be read to check it.
    EXPECT_EQ(reader.ReadInt32(), 17);

    Profile upgraded;
    EXPECT_EQ(upgraded.loadedSaveVer, 17);
    EXPECT_EQ(upgraded.islandPurchaseTipShown, true);
    // Version 8 has no frame limit; its default of 1 was written out and is now read as a stored
    // value.
    EXPECT_EQ(upgraded.settings.frameLimitIndex, 1);
    EXPECT_EQ(upgraded.sessions[2]->resources.GetValue(ResourceHolder::GOLD), 422);
    EXPECT_EQ(upgraded.sessions[0]->flagList, GAINED);  // gained once, kept, not added again
    // Loading the upgraded file changes nothing more: what would be written next equals what is on
    // disk.
    EXPECT_EQ(upgraded.BuildSaveBytes(), SaveFileBytes());
}

TEST_F(ProfileSaveFileTest, SaveLoadSaveGivesTheSameBytes) {
    Profile first;
    first.startedFirstGame = true;
    first.islandPurchaseTipShown = true;
    first.settings.musicVolume = 0.3f;
    first.settings.fixedIslandScrollSpeed = true;
    // Also makes slot 1 the active session, which the next line dereferences. The 900 gold is
    // checked again after two loads.
    first.PrepareNewSession(1, false, GameSession::SessionSettings(ShipData::SHIP_TYPE::MEDIUM, 900, false, 2, true));
    GameSession& played = *first.activeSession;
    played.gameStarted = true;
    played.gameTime = 98.5f;
    played.AddFlag("SA");
    played.markedItems.push_back("res_wood");
    played.timer.Advance(31.f);
    first.Save(true);

    // A profile read from that file writes what it read, and so does the next one.
    Profile second;
    second.Save(true);
    // Waits for the save's worker, so the third profile below reads a finished file.
    const std::vector<uint8_t> again = SaveFileBytes();
    // (The first file may list fewer empty hold slots: a hold reads back with all its slots.)
    EXPECT_EQ(second.sessions[1]->ships[0]->mainShipContainer.CountAmount("res_battery"), 10);
    Profile third;
    // The comparison starts with the second file, not the first, since only from there on do the
    // holds list all their slots.
    EXPECT_EQ(third.BuildSaveBytes(), again);
    EXPECT_EQ(third.sessions[1]->flagList, second.sessions[1]->flagList);
    EXPECT_FLOAT_EQ(third.sessions[1]->gameTime, 98.5f);
    EXPECT_EQ(third.sessions[1]->sessionSettings.startingGold, 900);
    EXPECT_FLOAT_EQ(third.settings.musicVolume, 0.3f);
    EXPECT_TRUE(third.settings.fixedIslandScrollSpeed);
    EXPECT_TRUE(third.startedFirstGame);
}

TEST_F(ProfileSaveFileTest, VersionsOutsideZeroToSeventeenAreFailedLoads) {
    // -1 and 18 lie directly outside the accepted range; the extremes show that the check also
    // holds at the ends of int32.
    for (int32_t version : {-1, 18, 1000, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(version);
        std::vector<uint8_t> stream = OldSaveFile{17}.Stream();
        // Replaces the four version bytes, lowest first; -1 becomes four bytes of FF.
        for (int i = 0; i < 4; ++i) stream[static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(version) >> (8 * i));
        const Profile::ReadResult read = Profile::ReadSaveStream(stream);
        EXPECT_FALSE(read.contents.has_value());
        // The message has to carry the signed number, so -1 must not turn up as 4294967295.
        EXPECT_NE(read.error.find("unknown save file version " + std::to_string(version)), std::string::npos);
    }
}

TEST_F(ProfileSaveFileTest, BytesAfterTheLastSlotAreIgnoredWithAWarning) {
    std::vector<uint8_t> stream = OldSaveFile{17}.Stream();
    // One byte more is tolerated inside the stream, whereas one byte less is a failed load. A byte
    // added after the gzip member is refused.
    stream.push_back(0xAB);
    engine::LogCapture log;
    const Profile::ReadResult read = Profile::ReadSaveStream(stream);
    ASSERT_TRUE(read.contents.has_value()) << read.error;
    EXPECT_TRUE(log.Contains("1 bytes after the last slot ignored"));
}

TEST_F(ProfileSaveFileTest, GeneratedWorldsSurviveTheRoundTrip) {
    velmora::ResourceLoader goods(velmora::ResourceLoader::ReadCatalogueFile(velmora::ResourceLoader::DefaultCataloguePath()));
    // Comes before the first Profile, because a profile's sessions already have their maps once it
    // is constructed.
    velmora::WorldServices::Install();
    Profile first;
    first.SetSession(1);
    first.activeSession->gameStarted = true;
    first.activeSession->timer.Advance(500.f);
    first.Save(true);

    Profile second;
    ASSERT_FALSE(second.restoreBackup);
    // A failed load would quietly leave default slots, so the missing backup is checked before the
    // slots are compared.
    ASSERT_FALSE(engine::Files::Exists("session.sav1.bak")) << "the game's own file must read back";
    EXPECT_TRUE(second.sessions[1]->gameStarted);
    // The capital comes from the generated world, so it is compared with the first profile instead
    // of a fixed number.
    EXPECT_EQ(second.sessions[1]->currentMap->GetCapitalIslandId(), first.sessions[1]->currentMap->GetCapitalIslandId());
    second.Save(true);
    Profile third;
    // (The first file lists fewer empty container slots: containers read back with all of theirs.)
    EXPECT_EQ(third.BuildSaveBytes(), SaveFileBytes());
    // Compared exactly, not within a tolerance: the time has to pass through two saves and loads
    // without any rounding.
    EXPECT_EQ(third.sessions[1]->timer.currentDayTime, first.sessions[1]->timer.currentDayTime);
}
