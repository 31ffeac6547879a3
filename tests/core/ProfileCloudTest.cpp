// The profile with the store's cloud saved game: set up only once the cloud copy was read or
// failed, saves through the opened slot, and never a save over a cloud copy it could not read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Profile.h"
#include "engine/platform/LogCapture.h"
#include "tests/core/ProfileFixtures.h"

using velmora::GameServiceWrapper;
using velmora::Profile;
using velmora::ResourceHolder;
using velmora::testing::OldSaveFile;
using velmora::testing::TestGameService;

namespace {

// Drives a Profile against a store service that answers only when the test tells it to, so each
// moment between question and answer can be checked. A profile first opens the slot, then reads
// it, and is set up once the read has ended; a save opens the slot again and commits when that
// opening succeeds. The tests break this chain at its different points and look at where the data
// ends up: in the service's commits, in the save file or in a numbered backup.
class ProfileCloudTest : public velmora::testing::ProfileTestBase {
protected:
    ProfileCloudTest() { GameServiceWrapper::SetInstance(&service); }

    // Returns -1 for bytes that do not read as a save, so an empty or broken commit fails the
    // comparison with a gold amount instead of dereferencing missing contents.
    static int GoldOfFirstSlot(const std::vector<uint8_t>& file) {
        const Profile::ReadResult read = Profile::ReadSaveBytes(file);
        return read.contents ? read.contents->sessions[0]->resources.GetValue(ResourceHolder::GOLD) : -1;
    }
    // A save file whose first slot holds that much gold.
    std::vector<uint8_t> FileWithGold(int gold) {
        // With no service registered the source profile sets itself up from the data folder alone,
        // at 150 gold when that is empty, so 640 is reached by adding 490. The call therefore has
        // to come before a save file is written: a file already there would be loaded and its gold
        // used as the base.
        GameServiceWrapper::SetInstance(nullptr);
        Profile source;
        GameServiceWrapper::SetInstance(&service);
        source.sessions[0]->resources.ChangeMoneyBy(gold - 150);
        return source.BuildSaveBytes();
    }

    // Registered by address, so a test resets it by assigning a new value to it; the pointer held
    // by GameServiceWrapper stays valid. The base destructor clears that pointer.
    TestGameService service;
};

}  // namespace

TEST_F(ProfileCloudTest, SetUpOnlyOnceTheCloudBytesWereRead) {
    const std::vector<uint8_t> cloud = OldSaveFile{17}.File();
    Profile profile;
    // The constructor itself asks for the slot, and the answer is still held back here.
    ASSERT_EQ(service.openedNames, std::vector<std::string>{"main_save"});
    EXPECT_FALSE(profile.IsSetup());

    service.AnswerOpen(true);
    EXPECT_EQ(service.reads, 1);
    EXPECT_FALSE(profile.IsSetup()) << "the front end would show default slots over the stored ones";

    service.AnswerRead(cloud);
    EXPECT_TRUE(profile.IsSetup());
    // The fixture's slots hold 420, 421 and 422 gold, so 421 in slot 1 shows the cloud bytes were
    // read and kept in slot order.
    EXPECT_EQ(profile.sessions[1]->resources.GetValue(ResourceHolder::GOLD), 421);
    EXPECT_FALSE(SaveFileExists());
}

TEST_F(ProfileCloudTest, SavesGoThroughTheReopenedSlot) {
    Profile profile;
    service.AnswerOpen(true);
    service.AnswerRead(OldSaveFile{17}.File());
    ASSERT_TRUE(profile.IsSetup());

    // Slot 0 comes from the cloud with 420 gold, so the commit has to show 1420.
    profile.sessions[0]->resources.ChangeMoneyBy(1000);
    profile.Save(true);
    EXPECT_EQ(service.openedNames.size(), 2u);
    EXPECT_EQ(service.openedNames.back(), "main_save");
    EXPECT_TRUE(profile.saveInProgress);
    EXPECT_TRUE(service.commits.empty());

    // A second save while the slot is being opened is dropped, not queued.
    profile.Save(true);
    EXPECT_EQ(service.openedNames.size(), 2u);

    // Capturing starts before the answer because the bytes are built and committed inside that
    // callback.
    engine::LogCapture log;
    service.AnswerOpen(true);
    EXPECT_FALSE(profile.saveInProgress);
    ASSERT_EQ(service.commits.size(), 1u);
    EXPECT_EQ(GoldOfFirstSlot(service.commits[0]), 1420);
    EXPECT_EQ(service.commits[0], profile.BuildSaveBytes());
    // Counted after the direct BuildSaveBytes call above, so the single line belongs to the commit
    // alone.
    EXPECT_EQ(log.Count("GetByteToSaveAndroid..."), 1);
    EXPECT_FALSE(SaveFileExists());
}

TEST_F(ProfileCloudTest, SlotThatCannotBeReopenedEndsTheSaveUnwritten) {
    Profile profile;
    service.AnswerOpen(true);
    service.AnswerRead(OldSaveFile{17}.File());

    profile.Save(true);
    // The failed opening has to clear saveInProgress; as a save is dropped while that flag is set,
    // a flag left standing would block each later save of the run. Nothing goes to the save file
    // in its place.
    service.AnswerOpen(false);
    EXPECT_FALSE(profile.saveInProgress);
    EXPECT_TRUE(service.commits.empty());
    EXPECT_FALSE(SaveFileExists());

    // The next save runs again.
    profile.Save(true);
    service.AnswerOpen(true);
    EXPECT_EQ(service.commits.size(), 1u);
}

TEST_F(ProfileCloudTest, UnopenedSlotAtStartUpFallsBackToTheSaveFile) {
    WriteSaveFile(FileWithGold(640));
    Profile profile;
    service.AnswerOpen(false);
    EXPECT_TRUE(profile.IsSetup());
    // Without an opened slot no read is asked for; the profile goes straight to the file.
    EXPECT_EQ(service.reads, 0);
    EXPECT_EQ(profile.sessions[0]->resources.GetValue(ResourceHolder::GOLD), 640);

    profile.sessions[0]->resources.ChangeMoneyBy(10);
    profile.Save(true);
    // Still the one opening from start-up: the save does not try the slot again but writes 640 +
    // 10 to the file.
    EXPECT_EQ(service.openedNames.size(), 1u);
    EXPECT_EQ(GoldOfFirstSlot(SaveFileBytes()), 650);
}

TEST_F(ProfileCloudTest, CloudCopyThatCouldNotBeReadIsNeverSavedOver) {
    struct Case {
        const char* what;
        std::optional<std::vector<uint8_t>> answer;
        bool keptAsBackup;
    };
    const Case cases[] = {
        {"the read failed", std::nullopt, false},
        {"the bytes do not read", std::vector<uint8_t>{0x1f, 0x8b, 8, 0, 9, 9}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come before FileWithGold. The first case leaves a file with 885 gold, and the
        // source profile would load it and add 730, giving 1615 instead of 880. It also frees
        // backup number 1 again.
        EmptyDataFolder();
        // Drops the counts, the opened state and held callbacks of the case before.
        service = TestGameService{};
        WriteSaveFile(FileWithGold(880));

        engine::LogCapture log;
        Profile profile;
        service.AnswerOpen(true);
        service.AnswerRead(c.answer);
        EXPECT_TRUE(profile.IsSetup());
        EXPECT_TRUE(log.Contains("LOAD FAILED: "));
        // The local file is the best copy there is.
        EXPECT_EQ(profile.sessions[0]->resources.GetValue(ResourceHolder::GOLD), 880);
        EXPECT_EQ(engine::Files::Exists("session.sav1.bak"), c.keptAsBackup);
        if (c.keptAsBackup) {
            EXPECT_EQ(SavedBytes("session.sav1.bak"), c.answer);
        }

        profile.sessions[0]->resources.ChangeMoneyBy(5);
        profile.Save(true);
        EXPECT_EQ(service.openedNames.size(), 1u) << "no save may reach the cloud slot";
        EXPECT_TRUE(service.commits.empty());
        EXPECT_EQ(GoldOfFirstSlot(SaveFileBytes()), 885);
    }
}

TEST_F(ProfileCloudTest, UnreadableCloudCopyWithoutFileStartsFromDefaults) {
    // A readable emergency backup is only offered through restoreBackup, not loaded: slot 0 stays
    // at 150 gold although the backup holds 420.
    ASSERT_TRUE(engine::Files::WriteAll("session.sav.bkp", OldSaveFile{17}.File()));
    engine::LogCapture log;
    Profile profile;
    service.AnswerOpen(true);
    service.AnswerRead(std::vector<uint8_t>{1, 2, 3});
    EXPECT_TRUE(profile.IsSetup());
    EXPECT_EQ(log.Count("Failed to load save file properly"), 1);
    EXPECT_TRUE(profile.restoreBackup);
    EXPECT_EQ(profile.sessions[0]->resources.GetValue(ResourceHolder::GOLD), 150);
}

TEST_F(ProfileCloudTest, EmptyCloudSlotOfANewInstallationIsUsedForSaves) {
    Profile profile;
    service.AnswerOpen(true);
    // An answer with zero bytes means a slot nobody has saved to yet, unlike nullopt, which means
    // a failed read. So nothing is backed up and saves may use the slot.
    service.AnswerRead(std::vector<uint8_t>{});
    EXPECT_TRUE(profile.IsSetup());
    EXPECT_FALSE(engine::Files::Exists("session.sav1.bak"));

    profile.Save(true);
    service.AnswerOpen(true);
    ASSERT_EQ(service.commits.size(), 1u);
    EXPECT_EQ(GoldOfFirstSlot(service.commits[0]), 150);
}

TEST_F(ProfileCloudTest, ServiceAnsweringAtOnceStillSetsUpAfterTheRead) {
    // The callback now runs inside OpenSavedGame, while the Profile constructor is still at work.
    service.answerOpenAtOnce = true;
    service.openSucceeds = false;
    Profile failedOpen;
    EXPECT_TRUE(failedOpen.IsSetup());

    service = TestGameService{};
    service.answerOpenAtOnce = true;
    Profile opened;
    // Only the opening is answered at once; the read is still held, so the profile has to wait for
    // it.
    EXPECT_FALSE(opened.IsSetup());
    service.AnswerRead(OldSaveFile{17}.File());
    EXPECT_TRUE(opened.IsSetup());
}

TEST_F(ProfileCloudTest, AnswersForAProfileThatIsGoneAreIgnored) {
    {
        Profile profile;
    }
    // The service still holds the callback of the destroyed profile. Running it must not touch
    // that object, and the read count shows that it did not carry on to the next step.
    service.AnswerOpen(true);
    EXPECT_EQ(service.reads, 0);
}

TEST_F(ProfileCloudTest, GivingUpOnASilentCloudReadsTheSaveFileAndIgnoresALateAnswer) {
    WriteSaveFile(FileWithGold(777));
    Profile profile;
    ASSERT_FALSE(profile.IsSetup());

    engine::LogCapture log;
    profile.GiveUpWaitingForCloud("no answer from the cloud save");
    EXPECT_TRUE(profile.IsSetup());
    EXPECT_EQ(profile.sessions[0]->resources.GetValue(ResourceHolder::GOLD), 777);
    EXPECT_TRUE(log.Contains("no answer from the cloud save"));

    // The slot opens after all and hands over other bytes: the file's slots stay.
    service.AnswerOpen(true);
    // The fixture ignores this call if no read is pending, so the check holds whether or not the
    // late opening asked for one.
    service.AnswerRead(OldSaveFile{17}.File());
    EXPECT_EQ(profile.sessions[0]->resources.GetValue(ResourceHolder::GOLD), 777);
    // And this run keeps saving to the file, not over a cloud copy it never read.
    profile.Save(true);
    profile.WaitForSave();  // the file is written on the save's worker
    EXPECT_EQ(GoldOfFirstSlot(SaveFileBytes()), 777);
    EXPECT_TRUE(service.commits.empty());
}
