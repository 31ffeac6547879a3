/*
 * Checks where a reported achievement goes: to the installed game service if there is one,
 * otherwise only to the log. A recording service is installed through the global
 * GameServiceWrapper instance, and its list of ids or its thrown error shows what Complete did.
 * Preferences and that instance outlive a single test, so the fixture resets both. Kinds are
 * walked as integers from 0 up to KIND_COUNT.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/AchievementWrapper.h"
#include "core/GameServiceWrapper.h"
#include "engine/platform/Files.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Preferences.h"

using velmora::AchievementWrapper;
using velmora::GameServiceWrapper;
using AType = velmora::AchievementWrapper::AType;

namespace {

// Only UnlockSuccess matters to these tests. The saved-game calls answer at once with a failure or
// no data, so no callback is left pending.
class RecordingService : public GameServiceWrapper {
public:
    bool CanUseCloudSave() const override { return false; }
    void OpenSavedGame(const std::string&, OpenCallback callback) override { callback(false); }
    void LoadGameData(ReadCallback callback) override { callback(std::nullopt); }
    void SaveGame(const std::vector<uint8_t>&) override {}
    void UnlockSuccess(const std::string& id) override {
        // Throws before the id is stored, so a failed unlock leaves no entry in the list.
        if (fail) throw std::runtime_error("service down");
        unlocked.push_back(id);
    }
    // Keeps one entry per call, in order and with duplicates, which is how a repeated unlock
    // becomes visible.
    std::vector<std::string> unlocked;
    bool fail = false;
};

class AchievementWrapperTest : public ::testing::Test {
protected:
    AchievementWrapperTest() { engine::Preferences::DeleteAll(); }
    ~AchievementWrapperTest() override {
        // The service is a local of the test body and is already destroyed when this runs, so the
        // global pointer must be dropped before the next test reports anything.
        GameServiceWrapper::SetInstance(nullptr);
        engine::Preferences::DeleteAll();
        engine::Preferences::Save();
    }
};

}  // namespace

TEST_F(AchievementWrapperTest, TwelveKindsWithTheirNames) {
    // The position in this list is the enum's value, so a new kind needs its name at the matching
    // index.
    const std::vector<std::string> names{"FEED_FISH_GOD",   "GET_RICH",          "FIND_GIANT_ISLAND",
                                         "BOUGHT_AN_ISLAND", "INVESTED_INTO_BANK", "BOUGHT_A_SHIP",
                                         "FUELED_A_SHIP",   "COMPLETED_A_QUEST", "TOO_BIG_TO_FAIL",
                                         "SUPPLIER",        "LIGHTHOUSE_BUILDER", "BOTANICAL"};
    std::vector<std::string> ids;
    for (int32_t kind = 0; kind < AchievementWrapper::KIND_COUNT; ++kind) {
        EXPECT_EQ(AchievementWrapper::Name(static_cast<AType>(kind)), names[static_cast<size_t>(kind)]);
        const std::string id = AchievementWrapper::Id(static_cast<AType>(kind));
        EXPECT_FALSE(id.empty());
        // Counted before the id is added; afterwards each id would find itself and the count would
        // be 1.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0) << "ids are unique";
        ids.push_back(id);
    }
}

TEST_F(AchievementWrapperTest, WithoutTheServiceTheKindIsLoggedAndNothingIsStored) {
    // Puts a known value in the file, so there is real content to compare with afterwards.
    engine::Preferences::SetInt("volume", 3);
    ASSERT_TRUE(engine::Preferences::Save());
    const auto before = engine::Files::ReadAll(engine::Preferences::kFileName);
    ASSERT_TRUE(before.has_value());
    engine::LogCapture log;
    for (int32_t kind = 0; kind < AchievementWrapper::KIND_COUNT; ++kind)
        AchievementWrapper::Complete(static_cast<AType>(kind));
    // The loop has already reported this kind once, which makes the two log lines expected below.
    AchievementWrapper::Complete(AType::BOUGHT_A_SHIP);
    // Reported each time it happens, and kept nowhere on this machine.
    EXPECT_EQ(log.Count("AchievementWrapper.Complete - GPGS, no code for achievement : BOUGHT_A_SHIP"), 2);
    EXPECT_EQ(engine::Files::ReadAll(engine::Preferences::kFileName), before);
    engine::Preferences::Save();  // whatever was changed in memory would reach the file now
    EXPECT_EQ(engine::Files::ReadAll(engine::Preferences::kFileName), before);
}

TEST_F(AchievementWrapperTest, WithTheServiceEveryReportUnlocksAgain) {
    RecordingService service;
    GameServiceWrapper::SetInstance(&service);
    AchievementWrapper::Complete(AType::BOTANICAL);
    AchievementWrapper::Complete(AType::BOTANICAL);
    // Expects the same id twice: the wrapper does not remember what it has already unlocked.
    EXPECT_EQ(service.unlocked, (std::vector<std::string>(2, AchievementWrapper::Id(AType::BOTANICAL))));
}

TEST_F(AchievementWrapperTest, UnknownKindsAndServiceErrorsNeverReachTheCaller) {
    RecordingService service;
    GameServiceWrapper::SetInstance(&service);
    engine::LogCapture log;
    // Valid kinds are 0 to 11, so 12 is the first value past the end and -1 the one just below the
    // start. Having no name, they are logged by number.
    for (int32_t kind : {-1, 12, 99}) AchievementWrapper::Complete(static_cast<AType>(kind));
    EXPECT_TRUE(service.unlocked.empty());
    EXPECT_EQ(log.Count("AchievementWrapper.Complete - GPGS, no code for achievement : 12"), 1);

    service.fail = true;
    // The service throws a runtime_error here; the wrapper has to catch it and pass its text,
    // "service down", to the log.
    EXPECT_NO_THROW(AchievementWrapper::Complete(AType::GET_RICH));
    EXPECT_EQ(log.Count("Could not complete achievement GET_RICHdue to error:service down"), 1);
}
