// The cloud game service wrapper: sign-in making the profile, the cloud slot the profile opens,
// reads and commits (or the save file when the slot is missing), and achievement unlocks.
#include "frontend/platform/GooglePlayServices_Util.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AchievementWrapper.h"
#include "core/Profile.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessHost.h"
#include "tests/core/ProfileFixtures.h"
#include "tests/frontend/FakeCloudGameClient.h"

namespace velmora {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using Status = CloudGameClient::Status;
using testing::FakeCloudGameClient;
using testing::OldSaveFile;

// Indexes the sessions without a range check, so the caller must pass a valid slot of a profile
// that has been set up.
int GoldOfSlot(const Profile& profile, int slot) {
    return profile.sessions[slot]->resources.GetValue(ResourceHolder::GOLD);
}

// The client is shared between fixture and wrapper, so a test can change the fake's answers after
// handing it over and read back what was asked. Without held answers the fake calls back inside
// the request, which is why many tests need no frame between a call and its check.
class GooglePlayServicesUtilTest : public testing::ProfileTestBase {
protected:
    GooglePlayServicesUtilTest() {
        // The clock is a static hook, so the wrapper's idea of now follows wallClock and a test
        // moves time by adding to it.
        GooglePlayServices_Util::clock = [this] { return wallClock; };
    }
    ~GooglePlayServicesUtilTest() override {
        // The profile goes first, while the host and the wrapper on it still exist, then the host.
        // The clock hook is cleared last because it captures this fixture.
        Profile::DestroyInstance();
        host.reset();
        GooglePlayServices_Util::clock = nullptr;
    }

    // The wrapper on its own object; it signs in on the next frame.
    GooglePlayServices_Util* MakeWrapper(std::shared_ptr<CloudGameClient> withClient) {
        // The scene owns the component; the returned pointer is good until its object is destroyed
        // or the host is replaced. A null client is allowed and stands for the desktop.
        return engine::GameObject::Create("PlayServices")->AddComponent<GooglePlayServices_Util>(std::move(withClient));
    }

    std::unique_ptr<engine::HeadlessHost> host = std::make_unique<engine::HeadlessHost>();
    std::shared_ptr<FakeCloudGameClient> client = std::make_shared<FakeCloudGameClient>();
    GooglePlayServices_Util::TimePoint wallClock = GooglePlayServices_Util::TimePoint{} + std::chrono::hours(500000);
};

TEST_F(GooglePlayServicesUtilTest, SignInMakesTheProfileWhichLoadsTheCloudSlot) {
    // The cloud copy and the save file differ in language, so the language loaded at the end tells
    // which of the two was used.
    client->AddCopy("main_save", milliseconds{60000}, OldSaveFile{17}.File());
    WriteSaveFile(OldSaveFile{17, "fr"}.File());
    GooglePlayServices_Util* wrapper = MakeWrapper(client);
    ASSERT_EQ(GameServiceWrapper::Instance(), wrapper);

    // This one frame carries the whole chain, since the fake answers at once: sign-in, making the
    // profile, opening the slot and reading it. The checks on opened and reads come before the
    // first getInstance call, so that call cannot have caused them.
    host->Step();
    EXPECT_EQ(client->signIns, 1);
    EXPECT_TRUE(wrapper->isSignedIn);
    ASSERT_EQ(client->opened, std::vector<std::string>{"main_save"});
    EXPECT_EQ(client->resolutions[0], CloudGameClient::ConflictResolution::UseLongestPlaytime);
    EXPECT_TRUE(wrapper->CanUseCloudSave());
    EXPECT_EQ(client->reads, 1);

    Profile* profile = Profile::getInstance();
    ASSERT_TRUE(profile->IsSetup());
    EXPECT_EQ(GoldOfSlot(*profile, 2), 422);
    EXPECT_EQ(Profile::preliminaryLanguage, "de") << "the cloud copy, not the save file, was loaded";
}

// Without a slot to open the profile keeps to the save file and start-up goes on.
TEST_F(GooglePlayServicesUtilTest, ProfileLoadsTheSaveFileWhenTheSlotCannotBeOpened) {
    struct Case {
        const char* what;
        Status signIn;
        bool hasSavedGames;
        Status open;
        bool logsMissingClient;
    };
    // Only the first row has no saved-game client and is expected to log it; in the other two the
    // client exists but the open itself fails.
    const Case cases[] = {
        {"no saved-game client", Status::NotAvailable, false, Status::Success, true},
        {"signed out, open refused", Status::NotAuthenticated, true, Status::NotAuthenticated, false},
        {"network down", Status::NetworkError, true, Status::Timeout, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs its own profile, host and client, otherwise a profile loaded by the row
        // before would hide what this one does.
        Profile::DestroyInstance();
        host = std::make_unique<engine::HeadlessHost>();
        client = std::make_shared<FakeCloudGameClient>();
        client->signInStatus = c.signIn;
        client->hasSavedGames = c.hasSavedGames;
        client->openStatus = c.open;
        WriteSaveFile(OldSaveFile{17, "fr"}.File());
        GooglePlayServices_Util* wrapper = MakeWrapper(client);
        host->Step();
        EXPECT_FALSE(wrapper->isSignedIn);
        // Checked before getInstance, because that call makes the profile on demand.
        EXPECT_EQ(ISaveService::Active(), nullptr) << "a failed sign-in makes no profile";

        // The capture starts before the profile is made, since the attempt to open the slot, and
        // with it the log line, happens while the profile loads.
        engine::LogCapture log;
        Profile* profile = Profile::getInstance();
        ASSERT_NE(profile, nullptr);
        EXPECT_TRUE(profile->IsSetup());
        EXPECT_EQ(Profile::preliminaryLanguage, "fr");
        EXPECT_FALSE(wrapper->CanUseCloudSave());
        EXPECT_EQ(client->reads, 0);
        EXPECT_EQ(log.Count(GooglePlayServices_Util::NO_SAVED_GAME_CLIENT_LOG), c.logsMissingClient ? 1 : 0);

        // Saving goes to the file too.
        profile->Save(true);
        EXPECT_TRUE(client->commits.empty());
        EXPECT_FALSE(SaveFileBytes().empty());
    }
}

TEST_F(GooglePlayServicesUtilTest, TheDesktopClientLeavesEverythingToTheSaveFile) {
    WriteSaveFile(OldSaveFile{17, "fr"}.File());
    // With no client at all sign-in cannot succeed, yet the profile must still finish its setup
    // from the file.
    GooglePlayServices_Util* wrapper = MakeWrapper(nullptr);
    host->Step();
    EXPECT_FALSE(wrapper->isSignedIn);
    Profile* profile = Profile::getInstance();
    ASSERT_TRUE(profile->IsSetup());
    EXPECT_EQ(Profile::preliminaryLanguage, "fr");
    EXPECT_FALSE(wrapper->CanUseCloudSave());
}

TEST_F(GooglePlayServicesUtilTest, AConflictKeepsTheLongestPlayedCopy) {
    OldSaveFile shorter{17, "fr"};
    OldSaveFile longer{17, "it"};
    // The shorter copy is added first, so keeping the first one found would fail the test. One
    // hour loses to two, and the language shows that the bytes of the longer copy were read as
    // well.
    client->AddCopy("main_save", milliseconds{3600000}, shorter.File());
    client->AddCopy("main_save", milliseconds{7200000}, longer.File());
    MakeWrapper(client);
    host->Step();
    ASSERT_TRUE(Profile::getInstance()->IsSetup());
    EXPECT_EQ(Profile::preliminaryLanguage, "it");
    EXPECT_EQ(GooglePlayServices_Util::Instance()->GameMetadata->totalTimePlayed, milliseconds{7200000});
}

TEST_F(GooglePlayServicesUtilTest, ConflictRuleTable) {
    using Meta = CloudGameClient::SavedGameMetadata;
    struct Case {
        long originalMs, unmergedMs;
        bool keepsOriginal;
    };
    // On a tie, as in 15 against 15, the original stays; the unmerged copy wins only with strictly
    // more play time.
    const Case cases[] = {{10, 20, false}, {20, 10, true}, {15, 15, true}, {0, 1, false}};
    for (const Case& c : cases) {
        // Resolve returns a reference to one of its arguments, so both must be named objects that
        // outlive the call; the check then compares addresses.
        const Meta original{"main_save", milliseconds{c.originalMs}, "", 1};
        const Meta unmerged{"main_save", milliseconds{c.unmergedMs}, "", 2};
        const Meta& kept =
            CloudGameClient::Resolve(CloudGameClient::ConflictResolution::UseLongestPlaytime, original, unmerged);
        EXPECT_EQ(&kept == &original, c.keepsOriginal) << c.originalMs << " vs " << c.unmergedMs;
    }
}

TEST_F(GooglePlayServicesUtilTest, CommittedPlayTimeGrowsByTheRealTimeSinceTheSlotWasOpened) {
    client->AddCopy("main_save", milliseconds{600000}, {});
    GooglePlayServices_Util* wrapper = MakeWrapper(client);
    // Opens the slot directly, without a frame having run, so neither sign-in nor a profile takes
    // part in this test.
    wrapper->OpenSavedGame("main_save", nullptr);
    ASSERT_TRUE(wrapper->CanUseCloudSave());

    wallClock += seconds{90};
    const std::vector<uint8_t> bytes{1, 2, 3};
    wrapper->SaveGame(bytes);
    ASSERT_EQ(client->commits.size(), 1u);
    // 600000 ms from the opened slot plus 90 s since the open make 690000 ms.
    EXPECT_EQ(client->commits[0].update.playedTime, milliseconds{690000});
    EXPECT_EQ(client->commits[0].bytes, bytes);
    EXPECT_EQ(client->commits[0].update.description, GooglePlayServices_Util::Description(wallClock));
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(client->commits[0].update.description.rfind("Saved game at ", 0), 0u);
    EXPECT_TRUE(client->commits[0].update.coverImagePng.empty()) << "no cover picture was set";

    // The next save reopens the slot, which now holds the committed time: only the time since
    // that open is added, not the first 90 s again.
    wallClock += seconds{30};
    // The fake stored the committed 690000 ms in its copy, so this open returns that figure and
    // restarts the count. The 30 s that passed before it are not added; the 10 s after it give
    // 700000 ms.
    wrapper->OpenSavedGame("main_save", nullptr);
    wallClock += seconds{10};
    wrapper->SaveGame(bytes);
    ASSERT_EQ(client->commits.size(), 2u);
    EXPECT_EQ(client->commits[1].update.playedTime, milliseconds{700000});
}

TEST_F(GooglePlayServicesUtilTest, TheCoverPictureIsSentAsPng) {
    engine::NullRenderDevice device;
    GooglePlayServices_Util* wrapper = MakeWrapper(client);
    wrapper->SaveTexture = device.CreateTexture(4, 2);
    // The fake has no copy under this name and makes an empty one on opening, so the save has a
    // slot to go to.
    wrapper->OpenSavedGame("main_save", nullptr);
    wrapper->SaveGame({9});
    ASSERT_EQ(client->commits.size(), 1u);
    const std::vector<uint8_t>& png = client->commits[0].update.coverImagePng;
    const std::vector<uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The size is asserted first because the comparison below reads as many bytes as the signature
    // has. What follows the signature is not checked.
    ASSERT_GE(png.size(), signature.size());
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
}

TEST_F(GooglePlayServicesUtilTest, NothingIsCommittedWithoutBytesOrAnOpenedSlot) {
    GooglePlayServices_Util* wrapper = MakeWrapper(client);
    // Each of the two saves lacks exactly one condition: this one has bytes but no slot, the later
    // one has a slot but no bytes.
    wrapper->SaveGame({1, 2});
    EXPECT_TRUE(client->commits.empty()) << "no slot opened yet";
    wrapper->OpenSavedGame("main_save", nullptr);
    wrapper->SaveGame({});
    EXPECT_TRUE(client->commits.empty()) << "no bytes";
}

TEST_F(GooglePlayServicesUtilTest, AFailedOpenRunsTheCallbackAndKeepsTheSlotOpenedBefore) {
    client->AddCopy("main_save", milliseconds{5000}, {7});
    GooglePlayServices_Util* wrapper = MakeWrapper(client);
    wrapper->OpenSavedGame("main_save", nullptr);
    // Remembered for the check at the end: the fake's failed answer carries handle 0 while its
    // stored copies count from 1, so metadata taken from the failed answer would be noticed.
    const int64_t handle = wrapper->GameMetadata->handle;

    client->openStatus = Status::Timeout;
    std::vector<bool> answers;
    wrapper->OpenSavedGame("main_save", [&answers](bool opened) { answers.push_back(opened); });
    // Comparing the whole list checks both the value and that the callback ran exactly once.
    EXPECT_EQ(answers, std::vector<bool>{false});
    ASSERT_TRUE(wrapper->CanUseCloudSave());
    EXPECT_EQ(wrapper->GameMetadata->handle, handle);
}

// One open is pending at a time: a second open replaces the first one's callback, and an answer
// runs the stored callback once, never twice.
TEST_F(GooglePlayServicesUtilTest, ASecondOpenReplacesTheCallback) {
    // Holding the answers keeps the first open unanswered while the second is made. Release then
    // delivers both answers: the first one uses up the stored callback and the second finds none
    // left, so the count stays at 1.
    client->holdAnswers = true;
    GooglePlayServices_Util* wrapper = MakeWrapper(client);
    int first = 0;
    int second = 0;
    wrapper->OpenSavedGame("main_save", [&first](bool) { ++first; });
    wrapper->OpenSavedGame("main_save", [&second](bool) { ++second; });
    client->Release();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(GooglePlayServicesUtilTest, AFailedReadAnswersWithNoBytes) {
    client->AddCopy("main_save", milliseconds{5000}, {4, 5});
    GooglePlayServices_Util* wrapper = MakeWrapper(client);
    // An optional keeps a failed read apart from a successful read of an empty slot.
    std::vector<std::optional<std::vector<uint8_t>>> reads;
    auto record = [&reads](std::optional<std::vector<uint8_t>> bytes) { reads.push_back(std::move(bytes)); };

    wrapper->LoadGameData(record);  // nothing opened yet
    wrapper->OpenSavedGame("main_save", nullptr);
    wrapper->LoadGameData(record);
    // The fake takes the status at the time of the call, so the read before this line succeeds and
    // the next one fails. It still passes the stored bytes along with the error, so the empty
    // result shows that the wrapper goes by the status.
    client->readStatus = Status::NetworkError;
    wrapper->LoadGameData(record);

    ASSERT_EQ(reads.size(), 3u);
    EXPECT_FALSE(reads[0].has_value());
    EXPECT_EQ(reads[1], std::vector<uint8_t>({4, 5}));
    EXPECT_FALSE(reads[2].has_value());
}

// A cloud read that fails at start-up leaves the profile with the save file, not stuck unset.
TEST_F(GooglePlayServicesUtilTest, AFailedStartUpReadFallsBackToTheSaveFile) {
    client->AddCopy("main_save", milliseconds{5000}, OldSaveFile{17}.File());
    // The slot opens normally and only the read fails, so the profile has already chosen the cloud
    // when it must turn back to the file.
    client->readStatus = Status::NetworkError;
    WriteSaveFile(OldSaveFile{17, "fr"}.File());
    MakeWrapper(client);
    host->Step();
    Profile* profile = Profile::getInstance();
    ASSERT_TRUE(profile->IsSetup());
    EXPECT_EQ(Profile::preliminaryLanguage, "fr");
}

TEST_F(GooglePlayServicesUtilTest, AnswersForADestroyedWrapperAreDropped) {
    client->holdAnswers = true;
    GooglePlayServices_Util* wrapper = MakeWrapper(client);
    int answered = 0;
    wrapper->OpenSavedGame("main_save", [&answered](bool) { ++answered; });
    // The client keeps the held answer and outlives the wrapper, so the answer arrives for an
    // object that is gone. It must notice that and drop the caller's callback instead of touching
    // the wrapper.
    engine::Object::Destroy(wrapper->GetGameObject());
    host->Step();
    EXPECT_EQ(GameServiceWrapper::Instance(), nullptr);
    EXPECT_EQ(GooglePlayServices_Util::Instance(), nullptr);
    client->Release();
    EXPECT_EQ(answered, 0);
}

TEST_F(GooglePlayServicesUtilTest, AnAchievementIsUnlockedOnceThroughTheService) {
    // No frame is stepped, so the unlock goes through the wrapper without waiting for sign-in.
    MakeWrapper(client);
    engine::LogCapture log;
    AchievementWrapper::Complete(AchievementWrapper::AType::BOUGHT_A_SHIP);
    ASSERT_EQ(client->progress.size(), 1u);
    EXPECT_EQ(client->progress[0].first, AchievementWrapper::Id(AchievementWrapper::AType::BOUGHT_A_SHIP));
    EXPECT_EQ(client->progress[0].second, 100.0);

    // Neither number belongs to an achievement. Each must give one warning that shows the bare
    // number and must send nothing, so progress still holds the single earlier entry.
    for (int outside : {-1, 12}) {
        AchievementWrapper::Complete(static_cast<AchievementWrapper::AType>(outside));
        EXPECT_EQ(log.Count("AchievementWrapper.Complete - GPGS, no code for achievement : " + std::to_string(outside)),
                  1);
    }
    EXPECT_EQ(client->progress.size(), 1u);
}

TEST_F(GooglePlayServicesUtilTest, WithoutTheWrapperAchievementsOnlyWarn) {
    // The fixture's client exists but was never given to a wrapper, so there is no service to
    // report to. The warning names the achievement because its value is a known one, unlike the
    // bare numbers above.
    engine::LogCapture log;
    AchievementWrapper::Complete(AchievementWrapper::AType::BOTANICAL);
    EXPECT_EQ(log.Count("AchievementWrapper.Complete - GPGS, no code for achievement : BOTANICAL"), 1);
    EXPECT_TRUE(client->progress.empty());
}

}  // namespace
}  // namespace velmora
