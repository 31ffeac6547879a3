// The one-time review prompt: asked once per installation, remembered the moment it is asked,
// and the store's answers logged by name.
#include "frontend/platform/RateMeManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/LogCapture.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessHost.h"
#include "frontend/platform/RateMeCode.h"

namespace velmora {
namespace {

using Error = ReviewClient::ReviewErrorCode;

// What the store was asked, kept by the test: the review manager itself goes with its request.
struct StoreLog {
    int requests = 0;
    // Shared with the review manager, so the test can still complete an operation through these
    // pointers whatever has become of the client that made it.
    ReviewClient::OperationPtr request, launch;
    // Stays 0 as long as no launch was asked for; a launch puts in the token of the review info it
    // was given.
    int64_t launchedWith = 0;
};

// A store whose operations complete when the test says, with the errors the test gives.
class FakeReviewClient : public ReviewClient {
public:
    // The case table fills these by position, so {false, Error::NoError, false} sets
    // requestHasResult to false. Reordering the fields would silently change what the cases mean.
    struct Script {
        bool requestMissing = false;
        Error requestError = Error::NoError;
        bool requestHasResult = true;
        Error launchError = Error::NoError;
        // Read by RunStore, not by the client: the operations do not complete by themselves.
        int framesToComplete = 3;
    };
    // The script is copied, so later changes to the test's one do not reach this client. The log
    // is a reference and must outlive it.
    FakeReviewClient(Script script, StoreLog& log) : script_(script), log_(log) {}

    OperationPtr RequestReviewFlow() override {
        // Counted before the missing-request exit, so a request answered with null still counts as
        // one.
        ++log_.requests;
        if (script_.requestMissing) return nullptr;
        log_.request = std::make_shared<Operation>();
        log_.request->Error = script_.requestError;
        if (script_.requestHasResult) log_.request->Result = ReviewInfo{42};
        return log_.request;
    }
    OperationPtr LaunchReviewFlow(const ReviewInfo& info) override {
        // The token 42 set by the request has to come back here, which shows that the launch was
        // given the request's own result.
        log_.launchedWith = info.token;
        log_.launch = std::make_shared<Operation>();
        log_.launch->Error = script_.launchError;
        log_.launch->Result = info;
        return log_.launch;
    }

private:
    Script script_;
    StoreLog& log_;
};

class RateMeManagerTest : public ::testing::Test {
protected:
    RateMeManagerTest() {
        engine::Preferences::DeleteAll();
        engine::Preferences::Save();
        // Runs when a review manager is wanted, not now, so a test may change the script up to the
        // moment it shows the prompt.
        RateMeCode::makeReviewManager = [this]() -> std::unique_ptr<ReviewClient> {
            return std::make_unique<FakeReviewClient>(script, store);
        };
    }
    ~RateMeManagerTest() override {
        // The host goes first, by hand. Members are destroyed in reverse order of declaration, so
        // script and store would otherwise be gone before the objects that may still use them.
        host.reset();
        RateMeCode::makeReviewManager = nullptr;
        engine::Preferences::DeleteAll();
        engine::Preferences::Save();
    }

    RateMeManager* MakeManager() { return engine::GameObject::Create("RateMe")->AddComponent<RateMeManager>(); }

    // Completes the pending operations one at a time, a few frames apart, as the store would.
    void RunStore() {
        // The launch exists only after the request has been completed and handled, hence two
        // rounds: the first finishes the request, the second the launch. With 3 frames per round
        // and 2 at the end that is 8 frames. If nothing was asked, the frames simply pass.
        for (int round = 0; round < 2; ++round) {
            host->Step(script.framesToComplete);
            if (store.launch) {
                store.launch->IsDone = true;
            } else if (store.request) {
                store.request->IsDone = true;
            }
        }
        host->Step(2);
    }

    std::unique_ptr<engine::HeadlessHost> host = std::make_unique<engine::HeadlessHost>();
    FakeReviewClient::Script script;
    StoreLog store;
};

TEST_F(RateMeManagerTest, AskedOnceAndRememberedAtOnce) {
    RateMeManager* manager = MakeManager();
    EXPECT_TRUE(manager->ShouldShowRateMe());
    engine::LogCapture log;
    manager->ShowRatePopup();
    EXPECT_EQ(log.Count(RateMeCode::SHOW_LOG), 1);
    // Stored and written before the prompt has done anything.
    EXPECT_EQ(store.requests, 1);
    // Reloading drops what is merely in memory, so the key found next must have been written to
    // storage already.
    engine::Preferences::Reload();
    EXPECT_EQ(engine::Preferences::GetString(RateMeManager::PP_RATEME_REQUESTED), "true");
    EXPECT_FALSE(manager->ShouldShowRateMe());

    RunStore();
    manager->ShowRatePopup();
    RunStore();
    EXPECT_EQ(store.requests, 1) << "a second request must never reach the store";
    EXPECT_EQ(log.Count(RateMeCode::SHOW_LOG), 1);
}

TEST_F(RateMeManagerTest, ShouldShowTurnsFalseForGoodOnceTheKeyExists) {
    RateMeManager* manager = MakeManager();
    engine::Preferences::SetString(RateMeManager::PP_RATEME_REQUESTED, "true");
    EXPECT_FALSE(manager->ShouldShowRateMe());
    // The question itself lowers the flag, and the flag then answers later calls without the key.
    EXPECT_FALSE(manager->shouldShowRateMe);
    // The flag stays down for the run even if the key went away.
    engine::Preferences::DeleteKey(RateMeManager::PP_RATEME_REQUESTED);
    EXPECT_FALSE(manager->ShouldShowRateMe());
}

TEST_F(RateMeManagerTest, AnInstallationThatWasAskedBeforeIsNotAskedAgain) {
    engine::Preferences::SetString(RateMeManager::PP_RATEME_REQUESTED, "true");
    engine::Preferences::Save();
    RateMeManager* manager = MakeManager();
    // The manager is told to show the prompt without being asked first whether it should, so
    // ShowRatePopup has to make that check itself.
    manager->ShowRatePopup();
    RunStore();
    EXPECT_EQ(store.requests, 0);
}

TEST_F(RateMeManagerTest, TheStoreAnswersAreLoggedByName) {
    const std::string error = RateMeCode::ERROR_LOG;
    struct Case {
        const char* what;
        FakeReviewClient::Script script;
        std::string expected;
        // Whether the case gets as far as the launch; the failed launch does, although it ends in
        // an error.
        bool launches;
    };
    const Case cases[] = {
        {"rated", {}, RateMeCode::DONE_LOG, true},
        {"no store", {false, Error::PlayStoreNotFound}, error + "PlayStoreNotFound", false},
        {"request without result", {false, Error::NoError, false}, RateMeCode::NULL_LOG, false},
        {"no request at all", {true}, RateMeCode::NULL_LOG, false},
        {"launch failed", {false, Error::NoError, true, Error::ErrorLaunchingFlow}, error + "ErrorLaunchingFlow",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host = std::make_unique<engine::HeadlessHost>();
        // The previous case left the key behind; without clearing it the next manager would ask
        // nothing.
        engine::Preferences::DeleteAll();
        script = c.script;
        // A launch left from the previous case would be completed by RunStore in place of the new
        // request, which would then stay pending.
        store = StoreLog{};
        RateMeManager* manager = MakeManager();
        engine::LogCapture log;
        manager->ShowRatePopup();
        RunStore();
        EXPECT_EQ(log.Count(c.expected), 1);
        // An error or a null answer must not be followed by the success line as well.
        EXPECT_EQ(log.Count(RateMeCode::DONE_LOG), c.expected == RateMeCode::DONE_LOG ? 1 : 0);
        EXPECT_EQ(store.requests, 1);
        EXPECT_EQ(store.launchedWith, c.launches ? 42 : 0);
    }
}

TEST_F(RateMeManagerTest, TheDesktopStoreFailsAndStillCountsAsAsked) {
    // With no factory set the manager falls back to the desktop's own client, so the fake store
    // and RunStore play no part and a few frames are enough.
    RateMeCode::makeReviewManager = nullptr;
    RateMeManager* manager = MakeManager();
    engine::LogCapture log;
    manager->ShowRatePopup();
    host->Step(3);
    EXPECT_EQ(log.Count(std::string(RateMeCode::ERROR_LOG) + "PlayStoreNotFound"), 1);
    EXPECT_TRUE(engine::Preferences::HasKey(RateMeManager::PP_RATEME_REQUESTED));
}

}  // namespace
}  // namespace velmora
