// The profile's life: the save throttle and triggers, dropped saves, atomic writes, emergency
// backups and their restore, slots, and the language it settles on.
#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <future>
#include <thread>
#include <fstream>
#include <string>
#include <vector>

#include "core/ISaveService.h"
#include "core/Profile.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Platform.h"
#include "tests/core/ProfileFixtures.h"
#include "world/ActiveSession.h"

using velmora::GameSession;
using velmora::Profile;
using velmora::ResourceHolder;
using velmora::ShipData;
using velmora::TranslationHandler;
using velmora::testing::OldSaveFile;
using SaveTrigger = velmora::Profile::SaveTrigger;

namespace {

// Both volume helpers parse the stored bytes with Profile::ReadSaveBytes instead of building a
// second Profile, so looking at a file triggers none of the work a Profile does when it starts.
class ProfileTest : public velmora::testing::ProfileTestBase {
protected:
    // The music volume stored in the save file, as a marker of which save wrote it.
    static float StoredMusicVolume() {
        // A file that cannot be parsed gives -1, a value no test here stores, so a broken save
        // shows up as a failed comparison instead of a read through an empty result.
        const Profile::ReadResult read = Profile::ReadSaveBytes(SaveFileBytes());
        return read.contents ? read.contents->settings.musicVolume : -1.f;
    }
    static float MusicVolumeIn(const std::string& name) {
        const Profile::ReadResult read = Profile::ReadSaveBytes(SavedBytes(name));
        return read.contents ? read.contents->settings.musicVolume : -1.f;
    }
    // The argument is an absolute time since start-up, turned into the step still missing: with
    // the clock at 150, At(250) advances it by 100. Times within one test therefore have to rise.
    void At(double seconds) { clock->Advance(seconds - engine::Time::RealtimeSinceStartup()); }
};

}  // namespace

// With the last save counted at -100, 150 is 250 s later and is refused, while 250 is 350 s later
// and writes. That write restarts the count, so 350 is again too early.
TEST_F(ProfileTest, UnforcedSaveWaitsThreeHundredSecondsFromTheLastSave) {
    Profile profile;
    // The last save counts as 100 s before start-up.
    At(150);
    EXPECT_FALSE(profile.CanSave());
    profile.Save(false);
    EXPECT_FALSE(SaveFileExists());

    At(250);
    profile.settings.musicVolume = 0.2f;
    profile.Save(false);
    EXPECT_FLOAT_EQ(StoredMusicVolume(), 0.2f);

    At(350);
    profile.settings.musicVolume = 0.3f;
    profile.Save(false);
    EXPECT_FLOAT_EQ(StoredMusicVolume(), 0.2f);

    // This is 301 s after the write at 250. The volume is not set again: the refused save left 0.3
    // in the model, and this one picks it up.
    At(551);
    profile.Save(false);
    EXPECT_FLOAT_EQ(StoredMusicVolume(), 0.3f);
}

// Each case makes a forced save first, so a trigger that obeys the throttle must leave the file
// alone and a forcing one must replace it.
TEST_F(ProfileTest, EachTriggerSavesForcedOrUnderTheThrottle) {
    struct Case {
        SaveTrigger trigger;
        bool forced;
    };
    const Case cases[] = {
        {SaveTrigger::SEA_MAP_SCENE_ENDED, false}, {SaveTrigger::ISLAND_SCENE_ENDED, false},
        {SaveTrigger::QUIT, false},                {SaveTrigger::APPLICATION_PAUSED, true},
        {SaveTrigger::SETTINGS_CLOSED, true},      {SaveTrigger::SETTINGS_RESET, true},
        {SaveTrigger::LANGUAGE_CHOSEN, true},      {SaveTrigger::PAUSE_MENU_QUIT, true},
        {SaveTrigger::MAIN_MENU_EXIT, true},       {SaveTrigger::END_SCREEN_RETURN, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.trigger));
        // A clean folder per case keeps the file of the previous trigger from being read as the
        // result of this one.
        EmptyDataFolder();
        Profile profile;
        profile.Save(true);  // a save a moment ago: the throttle holds
        // Without this wait the trigger's save could meet a write still in progress and be
        // dropped, which would look like the throttle at work.
        profile.WaitForSave();
        profile.settings.musicVolume = 0.9f;
        profile.SaveOn(c.trigger);
        // The left side is true when the trigger's save reached the file. Comparing it with the
        // flag checks both directions: a forced trigger that did not write fails, and so does a
        // throttled one that did.
        EXPECT_EQ(StoredMusicVolume() == 0.9f, c.forced);
    }
}

// The write is held open by a future, which makes the overlap of two saves certain instead of a
// matter of timing. The counter in the indicator callback tells how many saves really began.
TEST_F(ProfileTest, SaveAskedForWhileOneIsWrittenIsDroppedAndTheNextOneWrites) {
    Profile profile;
    int indicatorShown = 0;
    Profile::showSavingIndicator = [&](const std::string& text, float seconds) {
        ++indicatorShown;
        EXPECT_EQ(text, TranslationHandler::Translate("saving"));
        EXPECT_FLOAT_EQ(seconds, 1.5f);
    };
    // The worker waits at its write until the test lets it go.
    std::promise<void> release;
    // A shared future can be copied into the hook and waited on again. The last save of this test
    // passes the same hook, and its wait returns at once because the value is already set.
    std::shared_future<void> released = release.get_future().share();
    engine::Files::SetFailureHook([released](engine::Files::Step step) {
        if (step == engine::Files::Step::CreateTemporary) released.wait();
        // Returning false lets the step go ahead; the hook is used here to delay the write, not to
        // make it fail.
        return false;
    });
    profile.settings.musicVolume = 0.1f;
    profile.Save(true);
    // The main thread is back while the file is still being written.
    EXPECT_TRUE(profile.saveInProgress);
    // The worker is held before the temporary file is made, so nothing can have reached the final
    // name yet.
    EXPECT_FALSE(engine::Files::Exists(Profile::SAVE_FILE));
    // The model changes after the save took it; the save writes what it took.
    profile.settings.musicVolume = 0.2f;
    // This request comes while the first write is held. It is dropped, not queued: the indicator
    // count stays at 1 and the file ends up with 0.1, not 0.2.
    profile.Save(true);
    EXPECT_EQ(indicatorShown, 1);
    release.set_value();
    profile.WaitForSave();
    EXPECT_FALSE(profile.saveInProgress);
    EXPECT_FLOAT_EQ(StoredMusicVolume(), 0.1f);

    // The dropped request lost no data, because 0.2 is still in the model and goes out with this
    // save, which also raises the indicator count to 2.
    profile.Save(true);
    EXPECT_FLOAT_EQ(StoredMusicVolume(), 0.2f);
    EXPECT_EQ(indicatorShown, 2);
}

// The writer is held at the rename, the step that gives the file its final name. If the destructor
// returned without waiting, the check right after the inner scope would find no file.
TEST_F(ProfileTest, TheEndOfTheProfileWaitsForTheFileBeingWritten) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    engine::Files::SetFailureHook([released](engine::Files::Step step) {
        if (step == engine::Files::Step::Rename) released.wait();
        return false;
    });
    // Let go a while after the profile began to end; ending sooner would leave no file yet.
    std::thread releaser([&] {
        // The pause gives the main thread time to reach the destructor, so that the rename is
        // still held when the waiting begins.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release.set_value();
    });
    {
        // The inner scope ends the profile while its save is pending, and its closing brace is
        // where the wait under test happens.
        Profile profile;
        profile.settings.musicVolume = 0.35f;
        profile.Save(true);
    }
    EXPECT_TRUE(engine::Files::Exists(Profile::SAVE_FILE));
    // The thread must be joined before it goes out of scope, since destroying a joinable
    // std::thread ends the program. It also uses the promise by reference, so it has to finish
    // before that is gone.
    releaser.join();
    EXPECT_FLOAT_EQ(StoredMusicVolume(), 0.35f);
}

// Each stage of the write is made to fail in turn. The old file must stay byte for byte the same,
// and the profile must be ready to save again afterwards.
TEST_F(ProfileTest, FailedWriteLeavesThePreviousSaveReadable) {
    Profile profile;
    profile.settings.musicVolume = 0.4f;
    profile.Save(true);
    const std::vector<uint8_t> before = SaveFileBytes();

    for (auto step : {engine::Files::Step::CreateTemporary, engine::Files::Step::Write, engine::Files::Step::Sync,
                      engine::Files::Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        // The hook fails just the chosen step, so the ones before it really run: in the Rename
        // case a complete temporary file has been written by the time the failure comes.
        engine::Files::SetFailureHook([step](engine::Files::Step s) { return s == step; });
        engine::LogCapture log;
        // The new value differs from the stored 0.4, so a save that got through in spite of the
        // failure would change the bytes compared below.
        profile.settings.musicVolume = 0.8f;
        profile.Save(true);
        // The log line and the cleared flag are results of the background write, so they are
        // checked after it has ended.
        profile.WaitForSave();
        EXPECT_TRUE(log.Contains("SAVE FAILED: "));
        EXPECT_FALSE(profile.saveInProgress);
        EXPECT_EQ(SaveFileBytes(), before);
    }
    engine::Files::SetFailureHook(nullptr);
    // With the hook gone the same model saves normally, which shows that four failures in a row
    // left no state behind that blocks later saves.
    profile.Save(true);
    EXPECT_FLOAT_EQ(StoredMusicVolume(), 0.8f);
}

// Clean-up has to go by name. A leftover is one of the profile's own file names followed by
// ".tmp-" and six characters; a foreign base name, a shorter tail or extra text after it protects
// a file.
TEST_F(ProfileTest, StartUpRemovesWhatKilledSavesLeftBehindAndNothingElse) {
    Profile first;
    first.settings.musicVolume = 0.6f;
    first.Save(true);
    ASSERT_TRUE(engine::Files::WriteAll(Profile::NumberedBackupName(1), SaveFileBytes()));
    // Writes killed midway: of the save, of an emergency copy, of the next numbered backup.
    const std::vector<std::string> leftovers = {
        std::string(Profile::SAVE_FILE) + ".tmp-k1LLed", Profile::EmergencyBackupName(0) + ".tmp-000001",
        Profile::EmergencyBackupName(3) + ".tmp-zzzzzz", Profile::NumberedBackupName(2) + ".tmp-Bak2Ab"};
    // The player's own files, and names that only look like ours.
    const std::vector<std::string> kept = {"notes.txt", "notes.txt.tmp-ABCDEF", std::string(Profile::SAVE_FILE) + ".tmp-12",
                                           "session.sav.tmp-ABCDEF.old", Profile::NumberedBackupName(1)};
    // The leftovers hold a complete, readable save, so good content does not protect them from
    // removal.
    for (const std::string& name : leftovers) ASSERT_TRUE(engine::Files::WriteAll(name, SaveFileBytes()));
    const std::vector<uint8_t> mark = {'x'};
    for (const std::string& name : kept) {
        // The numbered backup made above is already there and keeps its real content; the other
        // names get a single marker byte.
        if (!engine::Files::Exists(name)) {
            ASSERT_TRUE(engine::Files::WriteAll(name, mark));
        }
    }

    // The capture starts before the second profile is built, because the removal happens and is
    // logged during construction.
    engine::LogCapture log;
    Profile second;
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(engine::Files::Exists(name)) << name;
        EXPECT_TRUE(log.Contains("Profile.RemoveStaleTemporaryFiles - Removed " + name)) << name;
    }
    for (const std::string& name : kept) EXPECT_TRUE(engine::Files::Exists(name)) << name;
    // The clean-up must not disturb loading: the new profile still reads 0.6 from the real save
    // file.
    EXPECT_FLOAT_EQ(second.settings.musicVolume, 0.6f);
    EXPECT_FLOAT_EQ(StoredMusicVolume(), 0.6f);
}

// One slot that cannot be serialised stops the save as a whole. Nothing is written for the other
// slots either, so the file never holds a mix of new and missing slots.
TEST_F(ProfileTest, SlotThatCannotBeWrittenFailsTheWholeSaveAndKeepsTheFile) {
    Profile profile;
    profile.Save(true);
    const std::vector<uint8_t> before = SaveFileBytes();
    // A slot without a map (the first game before its map is made) has no block to write.
    profile.PrepareNewSession(2, true, GameSession::SessionSettings());
    engine::LogCapture log;
    profile.Save(true);
    EXPECT_TRUE(log.Contains("SAVE FAILED: GameSession.Save - The session has no map"));
    EXPECT_EQ(SaveFileBytes(), before);
}

// The rounds run at 1100, 2100, 3100, 4100 and 5100, each 1000 s apart and so past the 900 s
// interval. Every one of them rotates before it writes.
TEST_F(ProfileTest, EmergencyBackupsRotateEveryFifteenMinutesOfSaving) {
    Profile profile;  // no file yet: nothing to back up
    At(100);
    profile.settings.musicVolume = 0.05f;
    // This save finds no earlier file to keep, so it must create no backup. Its 0.05 becomes the
    // first backup in round 1.
    profile.Save(true);
    profile.WaitForSave();
    EXPECT_FALSE(engine::Files::Exists("session.sav.bkp"));
    for (int round = 1; round <= 5; ++round) {
        At(100 + round * 1000.0);
        // Round n stores n / 10. After round 5 the save holds 0.5 and the backups 0.4, 0.3, 0.2
        // and 0.1, while the 0.05 from before the loop has been pushed out.
        profile.settings.musicVolume = static_cast<float>(round) / 10.f;
        profile.Save(true);
        // A save requested during a write is dropped, so without this wait a round could go
        // missing and shift the expected values.
        profile.WaitForSave();
    }
    // Each rotation keeps the file as it was before that save; three older copies shift along
    // and the oldest falls off.
    EXPECT_FLOAT_EQ(StoredMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(MusicVolumeIn("session.sav.bkp"), 0.4f);
    EXPECT_FLOAT_EQ(MusicVolumeIn("session.sav.bk1"), 0.3f);
    EXPECT_FLOAT_EQ(MusicVolumeIn("session.sav.bk2"), 0.2f);
    EXPECT_FLOAT_EQ(MusicVolumeIn("session.sav.bk3"), 0.1f);
    EXPECT_FALSE(engine::Files::Exists("session.sav.bk4"));

    // Within the interval a save writes but does not rotate.
    At(5200);
    // The clock stands at 5200, 100 s after the last rotation, so the newest backup must still
    // hold 0.4 and not the 0.5 that this save replaces.
    profile.settings.musicVolume = 0.7f;
    profile.Save(true);
    EXPECT_FLOAT_EQ(StoredMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(MusicVolumeIn("session.sav.bkp"), 0.4f);
}

// Rotating here would push the good backup down and put the broken file in its place. The missing
// bk1 shows that no shift took place at all.
TEST_F(ProfileTest, UnreadableFileNeverBecomesAnEmergencyBackup) {
    const std::vector<uint8_t> good = OldSaveFile{17}.File();
    ASSERT_TRUE(engine::Files::WriteAll("session.sav.bkp", good));
    WriteSaveFile({9, 9, 9});
    Profile profile;
    ASSERT_TRUE(profile.restoreBackup);
    // At 2000 s the fifteen minutes have passed, so the interval cannot be what holds the rotation
    // back.
    At(2000);
    profile.Save(true);
    EXPECT_EQ(SavedBytes("session.sav.bkp"), good);
    EXPECT_FALSE(engine::Files::Exists("session.sav.bk1"));
}

TEST_F(ProfileTest, RestoredBackupIsReadAtOnceAndKeptByTheNextSave) {
    std::vector<uint8_t> backup = OldSaveFile{17}.File();
    ASSERT_TRUE(engine::Files::WriteAll("session.sav.bkp", backup));
    // These bytes begin like a gzip file and then stop, so the load fails inside the compressed
    // data and the profile offers the backup.
    WriteSaveFile({0x1f, 0x8b, 0});
    Profile profile;
    ASSERT_TRUE(profile.restoreBackup);
    // After the failed load the slot has the starting gold of a fresh session. The 420 read later
    // can therefore have come from the backup alone.
    ASSERT_EQ(profile.sessions[0]->resources.GetValue(ResourceHolder::GOLD), 150);

    EXPECT_TRUE(profile.RestoreEmergencyBackup());
    EXPECT_FALSE(profile.restoreBackup);
    // Restoring puts the backup's bytes in place of the save file unchanged; the explicit Load
    // after it brings them into the model.
    EXPECT_EQ(SaveFileBytes(), backup);
    ASSERT_TRUE(profile.Load());
    EXPECT_EQ(profile.sessions[0]->resources.GetValue(ResourceHolder::GOLD), 420);
    EXPECT_EQ(profile.activeSession, nullptr);

    profile.Save(true);
    // A second profile reads the file from scratch, which proves that the save wrote the restored
    // data, here 422 gold in slot 2, and not the starting values.
    Profile next;
    EXPECT_EQ(next.sessions[2]->resources.GetValue(ResourceHolder::GOLD), 422);
    EXPECT_FLOAT_EQ(next.settings.soundVolume, 0.25f);
}

TEST_F(ProfileTest, LoadOfAnUnreadableFileChangesNothing) {
    Profile profile;
    profile.settings.musicVolume = 0.35f;
    profile.SetSession(1);
    // The address is kept to show that a failed load does not replace the session objects, which
    // would leave other holders of this pointer dangling.
    GameSession* active = profile.activeSession;
    WriteSaveFile({1, 2, 3, 4});
    engine::LogCapture log;
    EXPECT_FALSE(profile.Load());
    EXPECT_TRUE(log.Contains("LOAD FAILED: "));
    EXPECT_FLOAT_EQ(profile.settings.musicVolume, 0.35f);
    EXPECT_EQ(profile.activeSession, active);
    // A load that fails must not make a numbered backup of the unreadable file.
    EXPECT_FALSE(engine::Files::Exists("session.sav1.bak"));
}

TEST_F(ProfileTest, RestoreWithoutBackupFails) {
    Profile profile;
    // The flag is set by hand to offer a restore with no backup on disk. The attempt has to clear
    // it even though it fails, and must not create a save file.
    profile.restoreBackup = true;
    EXPECT_FALSE(profile.RestoreEmergencyBackup());
    EXPECT_FALSE(profile.restoreBackup);
    EXPECT_FALSE(SaveFileExists());
}

TEST_F(ProfileTest, SlotsAreChosenPreparedAndReset) {
    Profile profile;
    engine::LogCapture log;
    profile.SetSession(2);
    // The profile owns its sessions through smart pointers. The active session is a plain pointer
    // to one of them, mirrored in ActiveSession for other code, and the two must always agree.
    EXPECT_EQ(profile.activeSession, profile.sessions[2].get());
    EXPECT_EQ(log.Count("setting active session to 2"), 1);
    EXPECT_TRUE(profile.HasActiveSession());
    EXPECT_EQ(velmora::ActiveSession::Get(), profile.sessions[2].get());

    profile.PrepareNewSession(0, false, GameSession::SessionSettings(ShipData::SHIP_TYPE::MEDIUM, 700, false, 2, true));
    ASSERT_EQ(profile.activeSession, profile.sessions[0].get());
    EXPECT_EQ(velmora::ActiveSession::Get(), profile.activeSession);
    EXPECT_EQ(profile.activeSession->resources.GetValue(ResourceHolder::GOLD), 700);
    EXPECT_EQ(profile.activeSession->sessionSettings.maintenanceCostMultiplier, 2);

    // The slots are 0 to 2, so -1 and 3 are the nearest indices outside. Both calls ignore them
    // and leave slot 0 active.
    for (int32_t bad : {-1, 3}) {
        profile.SetSession(bad);
        profile.PrepareNewSession(bad, false, GameSession::SessionSettings());
        EXPECT_EQ(profile.activeSession, profile.sessions[0].get());
    }

    profile.settings.soundVolume = 0.f;
    profile.sessions[1]->gameStarted = true;
    // Reset covers settings, slots and selection together: slot 0 drops from 700 gold to the
    // starting 150, slot 1 is no longer started, and both active pointers become null.
    profile.Reset();
    EXPECT_FLOAT_EQ(profile.settings.soundVolume, 1.f);
    EXPECT_FALSE(profile.sessions[1]->gameStarted);
    EXPECT_EQ(profile.sessions[0]->resources.GetValue(ResourceHolder::GOLD), 150);
    EXPECT_FALSE(profile.HasActiveSession());
    EXPECT_EQ(velmora::ActiveSession::Get(), nullptr);
}

TEST_F(ProfileTest, StoredLanguageIsUsedAndEmptyMeansEnglish) {
    WriteSaveFile(OldSaveFile{17, "pt_br"}.File());
    {
        Profile profile;
        EXPECT_EQ(TranslationHandler::getInstance().GetLanguage(), "pt_br");
        EXPECT_EQ(Profile::preliminaryLanguage, "pt_br");
    }
    // This field is static and outlives the profile. Left at "pt_br", it would count as a language
    // chosen before the load and win over the file.
    Profile::preliminaryLanguage.clear();
    // French is set so that the "en" expected below must come from the load and not from an
    // earlier state.
    TranslationHandler::getInstance().SetLanguage("fr");
    WriteSaveFile(OldSaveFile{17, ""}.File());
    Profile profile;
    EXPECT_EQ(TranslationHandler::getInstance().GetLanguage(), "en");
    EXPECT_EQ(Profile::preliminaryLanguage, "en");
}

TEST_F(ProfileTest, LanguageChosenBeforeTheLoadWinsAndIsWrittenBack) {
    WriteSaveFile(OldSaveFile{17, "de"}.File());
    Profile::preliminaryLanguage = "fr";
    Profile profile;
    EXPECT_EQ(TranslationHandler::getInstance().GetLanguage(), "fr");
    profile.Save(true);
    // Clearing the field removes the fallback, so the "fr" returned next has to come from the
    // file, where the save replaced "de".
    Profile::preliminaryLanguage.clear();
    EXPECT_EQ(Profile::PreloadLanguage(), "fr");
}

TEST_F(ProfileTest, LanguageMenuChoiceIsShownAndSavedAtOnce) {
    Profile profile;
    profile.Save(true);  // the throttle would hold an unforced save
    profile.WaitForSave();
    // A moment after another save the throttle still holds, so the choice reaches the file only if
    // it forces its own save.
    profile.ChooseLanguage("de");
    EXPECT_EQ(TranslationHandler::getInstance().GetLanguage(), "de");
    EXPECT_EQ(Profile::preliminaryLanguage, "de");
    Profile::preliminaryLanguage.clear();
    EXPECT_EQ(Profile::PreloadLanguage(), "de");
}

TEST_F(ProfileTest, ExperimentalTranslationFileReplacesEnglish) {
    WriteSaveFile(OldSaveFile{17, "de"}.File());
    {
        // The stream is a temporary that is destroyed at the end of the statement, so the file is
        // flushed and closed before the profile looks for it.
        std::ofstream(engine::DataFolder::Path() / "experimental.xml")
            << "<lang><line key=\"saving\">Trial saving text</line></lang>";
    }
    engine::LogCapture log;
    Profile profile;
    EXPECT_EQ(log.Count("Setting experimental file"), 1);
    // The experimental texts take the place of English, so the handler reports "en", while the
    // player's own "de" stays in preliminaryLanguage.
    EXPECT_EQ(TranslationHandler::getInstance().GetLanguage(), "en");
    EXPECT_EQ(TranslationHandler::Translate("saving"), "Trial saving text");
    EXPECT_EQ(Profile::preliminaryLanguage, "de");
}

TEST_F(ProfileTest, MissingExperimentalFileIsLoggedWithItsPath) {
    WriteSaveFile(OldSaveFile{17, "de"}.File());
    engine::LogCapture log;
    Profile profile;
    // The expected path is built from the data folder in the same way as above, so the message
    // must name the full path and not just the file name.
    const std::string path = (engine::DataFolder::Path() / "experimental.xml").string();
    EXPECT_EQ(log.Count("Experimental translation file " + path + " not found, loading default one"), 1);
}

TEST_F(ProfileTest, PreloadLanguageReadsOnlyTheHeader) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        std::string expected;
    };
    // A file whose slots are cut off still gives its language: the preload reads no further.
    std::vector<uint8_t> headerOnly = OldSaveFile{17, "it"}.Stream();
    // The cut is made in the uncompressed stream, which is compressed afterwards. The gzip data
    // itself is intact; it is the content that ends early.
    headerOnly.resize(12);
    const Case cases[] = {
        {"current version", OldSaveFile{17, "es"}.File(), "es"},
        {"version 0 has no marker before the language", OldSaveFile{0, "nl"}.File(), "nl"},
        {"header only", OldSaveFile::Gzip(headerOnly), "it"},
        {"empty stored language", OldSaveFile{17, ""}.File(), "sv"},
        {"unreadable file", {1, 2, 3}, "sv"},
        {"unknown version", OldSaveFile{18, "es"}.File(), "sv"},
    };
    // No file in the table stores "sv", so that answer means the fallback was used. Cases that
    // expect it come after ones that return another language, so the call must not overwrite this
    // field.
    Profile::preliminaryLanguage = "sv";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSaveFile(c.file);
        EXPECT_EQ(Profile::PreloadLanguage(), c.expected);
    }
    engine::LogCapture log;
    WriteSaveFile({1, 2, 3});
    Profile::PreloadLanguage();
    EXPECT_TRUE(log.Contains("Game language loading error!"));

    // With no file at all the fallback is returned as well.
    EmptyDataFolder();
    EXPECT_EQ(Profile::PreloadLanguage(), "sv");
}

TEST_F(ProfileTest, SingleProfileWaitsForTheGoodsCatalogueAndServesTheBus) {
    // An instance left from earlier would be returned as it is, so it is destroyed to make the
    // next call start from nothing.
    Profile::DestroyInstance();
    {
        // The loader pointer is global. It is set to null for one call, which must create no
        // profile, and is put back before anything else needs the catalogue.
        velmora::ResourceLoader* loaded = velmora::ResourceLoader::activeLoader;
        velmora::ResourceLoader::activeLoader = nullptr;
        EXPECT_EQ(Profile::getInstance(), nullptr);
        velmora::ResourceLoader::activeLoader = loaded;
    }
    Profile* profile = Profile::getInstance();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(Profile::getInstance(), profile);
    EXPECT_TRUE(profile->IsSetup());
    EXPECT_EQ(velmora::ISaveService::Active(), profile);

    // The bus's background save goes through the same throttle-free save.
    profile->SetSession(0);
    EXPECT_TRUE(velmora::ISaveService::Active()->HasActiveSession());
    velmora::ISaveService::Active()->Save(true);
    EXPECT_TRUE(SaveFileExists());

    Profile::DestroyInstance();
    // Destroying the profile must also withdraw it as the save service, or the bus would keep a
    // dangling pointer.
    EXPECT_EQ(velmora::ISaveService::Active(), nullptr);
}

TEST_F(ProfileTest, QuitSavesUnderTheThrottleAndAsksToEnd) {
    Profile::DestroyInstance();
    Profile* profile = Profile::getInstance();
    ASSERT_NE(profile, nullptr);
    // 400 is 500 s after the assumed last save at -100, so the unforced save on quitting passes
    // the throttle.
    At(400);
    Profile::Quit();
    EXPECT_TRUE(engine::Platform::QuitRequested());
    EXPECT_TRUE(SaveFileExists());
    // The quit request is global state and would otherwise still be set for the tests that run
    // after this one.
    engine::Platform::ClearQuitRequest();
    Profile::DestroyInstance();
}
